// Writes the two selection sounds: sel1.wav, a rising two-note chime for a
// roster choice, and sel2.wav, a single short high blip for a topic choice.
// 16-bit PCM, mono, 44100 Hz; every note fades in and out, so no click.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

struct Note {
    double startMs;
    double lengthMs;
    double hz;
    double level;     // peak, of full scale
    double decayMs;   // time constant of the exponential decay
};

// A sine with a little second harmonic, a raised-cosine attack, an
// exponential decay and a raised-cosine release into silence at its end.
void addNote(std::vector<double>& out, const Note& note)
{
    constexpr double attackMs = 4.0;
    constexpr double releaseMs = 12.0;
    const int first = int(note.startMs * kRate / 1000);
    const int count = int(note.lengthMs * kRate / 1000);
    out.resize(std::max<std::size_t>(out.size(), std::size_t(first + count)));
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        const double ms = t * 1000;
        const double tailMs = note.lengthMs - ms;
        double envelope = std::exp(-ms / note.decayMs);
        if (ms < attackMs)
            envelope *= 0.5 - 0.5 * std::cos(std::numbers::pi * ms / attackMs);
        if (tailMs < releaseMs)
            envelope *= 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(tailMs, 0.0) / releaseMs);
        const double phase = 2 * std::numbers::pi * note.hz * t;
        out[first + i] += note.level * envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase)) / 1.25;
    }
}

bool writeWav(const std::string& path, const std::vector<double>& signal)
{
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "wavgen: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    std::vector<short> samples(signal.size());
    std::transform(signal.begin(), signal.end(), samples.begin(), [](double x) {
        return short(std::lround(std::clamp(x, -1.0, 1.0) * 32767));
    });
    const bool ok = sf_write_short(file, samples.data(), sf_count_t(samples.size())) == sf_count_t(samples.size());
    sf_close(file);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: wavgen <output folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";

    // Roster choice: E5 then B5, 130 ms in all.
    std::vector<double> sel1;
    addNote(sel1, {.startMs = 0, .lengthMs = 70, .hz = 659.26, .level = 0.30, .decayMs = 60});
    addNote(sel1, {.startMs = 50, .lengthMs = 80, .hz = 987.77, .level = 0.32, .decayMs = 45});

    // Topic choice: one E6, 60 ms, quicker to fade.
    std::vector<double> sel2;
    addNote(sel2, {.startMs = 0, .lengthMs = 60, .hz = 1318.51, .level = 0.28, .decayMs = 22});

    return writeWav(folder + "sel1.wav", sel1) && writeWav(folder + "sel2.wav", sel2) ? 0 : 1;
}
