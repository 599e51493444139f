// Delay from a choice's play() to its first audible sample on a real sound
// server. Reads the server's output as raw 16-bit mono 44100 Hz samples on
// stdin (parec of a null sink's monitor; run-latency.sh sets that up), plays
// sel1/sel2 through the audio module the way the guide does, and prints per
// play the delay, peak and audible length, then the spread.
#include "media/audio/wavfile.h"
#include "media/sound.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 44100;
constexpr int kAudible = 330;  // about -40 dBFS

// Every sample read from stdin with the time it was (about) rendered: the
// arrival time of its chunk less the samples behind it in the chunk.
class Monitor {
public:
    void start()
    {
        std::thread([this] {
            std::vector<qint16> chunk(256);
            for (;;) {
                const ssize_t n = ::read(STDIN_FILENO, chunk.data(), chunk.size() * sizeof(qint16));
                if (n <= 0)
                    return;
                const Clock::time_point arrived = Clock::now();
                const std::size_t count = std::size_t(n) / sizeof(qint16);
                std::lock_guard lock(mutex_);
                for (std::size_t i = 0; i < count; ++i) {
                    const auto behind = std::chrono::microseconds((count - 1 - i) * 1'000'000 / kRate);
                    samples_.push_back({arrived - behind, chunk[i]});
                }
            }
        }).detach();
    }

    bool receiving()
    {
        std::lock_guard lock(mutex_);
        return !samples_.empty();
    }

    struct Onset {
        bool heard = false;
        double delayMs = 0, lengthMs = 0;
        int peak = 0;
    };

    // The first audible sample after `from` and before `to`, and the span of
    // audible samples in that window.
    Onset onset(Clock::time_point from, Clock::time_point to)
    {
        std::lock_guard lock(mutex_);
        Onset o;
        Clock::time_point first{}, last{};
        for (const Sample& s : samples_) {
            if (s.at < from || s.at > to)
                continue;
            const int level = std::abs(int(s.value));
            o.peak = std::max(o.peak, level);
            if (level < kAudible)
                continue;
            if (!o.heard)
                first = s.at;
            o.heard = true;
            last = s.at;
        }
        using Ms = std::chrono::duration<double, std::milli>;
        o.delayMs = Ms(first - from).count();
        o.lengthMs = Ms(last - first).count();
        return o;
    }

    // The audible stretches after `from` and before `to`, in ms after
    // `from`; silences shorter than 5 ms are bridged.
    std::vector<std::pair<double, double>> stretches(Clock::time_point from, Clock::time_point to)
    {
        using Ms = std::chrono::duration<double, std::milli>;
        std::lock_guard lock(mutex_);
        std::vector<std::pair<double, double>> out;
        for (const Sample& s : samples_) {
            if (s.at < from || s.at > to || std::abs(int(s.value)) < kAudible)
                continue;
            const double ms = Ms(s.at - from).count();
            if (out.empty() || ms - out.back().second > 5.0)
                out.push_back({ms, ms});
            else
                out.back().second = ms;
        }
        return out;
    }

private:
    struct Sample {
        Clock::time_point at;
        qint16 value;
    };
    std::mutex mutex_;
    std::vector<Sample> samples_;
};

void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void summary(const char* what, std::vector<double> delays, int plays)
{
    if (delays.empty()) {
        std::printf("%s: no play was heard (0 of %d)\n", what, plays);
        return;
    }
    std::sort(delays.begin(), delays.end());
    std::printf("%s: heard %zu of %d; delay min %.1f ms, median %.1f ms, max %.1f ms\n", what,
                delays.size(), plays, delays.front(), delays[delays.size() / 2], delays.back());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int plays = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const QString sounds[] = {QStringLiteral(GUIDE_AUDIO_DIR "/sel1.wav"),
                              QStringLiteral(GUIDE_AUDIO_DIR "/sel2.wav")};

    // Left to the end of the process: its reader thread never stops.
    Monitor& monitor = *new Monitor;
    monitor.start();
    const Clock::time_point waitStart = Clock::now();
    while (!monitor.receiving() && msSince(waitStart) < 5000)
        runEventLoop(20);
    if (!monitor.receiving()) {
        std::fprintf(stderr, "sound_latency: nothing arrives on stdin (is parec running?)\n");
        return 1;
    }

    const Clock::time_point loadStart = Clock::now();
    std::unique_ptr<media::AudioEngine> engine = media::loadAudioEngine(QStringLiteral(GUIDE_BIN_DIR "/libguide_audio.so"));
    const double loadMs = msSince(loadStart);
    if (!engine) {
        std::fprintf(stderr, "sound_latency: the audio module does not load\n");
        return 1;
    }
    std::printf("module load and engine set-up: %.1f ms\n", loadMs);
    media::MediaPlayer player([&engine] { return engine.get(); });

    std::vector<double> delays;
    Monitor::Onset sel2Alone;
    std::printf("%-5s %-9s %8s %8s %9s %7s %9s\n", "play", "sound", "open ms", "play ms", "delay ms", "peak", "length ms");
    for (int i = 0; i < plays; ++i) {
        const QString& file = sounds[i % 2];
        player.setFileName(file);
        const Clock::time_point openStart = Clock::now();
        if (!player.open()) {
            std::fprintf(stderr, "sound_latency: cannot open %s\n", qPrintable(file));
            return 1;
        }
        const double openMs = msSince(openStart);
        const Clock::time_point playStart = Clock::now();
        player.play();
        const double playMs = msSince(playStart);
        runEventLoop(700);
        const Monitor::Onset o = monitor.onset(playStart, playStart + std::chrono::milliseconds(650));
        if (i % 2 == 1)
            sel2Alone = o;
        if (o.heard) {
            delays.push_back(o.delayMs);
            std::printf("%-5d %-9s %8.2f %8.2f %9.1f %7d %9.1f\n", i + 1, qPrintable(file.section('/', -1)),
                        openMs, playMs, o.delayMs, o.peak, o.lengthMs);
        } else {
            std::printf("%-5d %-9s %8.2f %8.2f %9s %7d\n", i + 1, qPrintable(file.section('/', -1)),
                        openMs, playMs, "silent", o.peak);
        }
    }
    summary("guide engine", delays, plays);

    // Two quick choices: sel1, then sel2 40 ms later. sel1 must stop (what
    // still sounds just after sel2's play() is sel1 already rendered) and sel2
    // start from its beginning.
    player.setFileName(sounds[0]);
    player.open();
    player.play();
    runEventLoop(40);
    player.setFileName(sounds[1]);
    player.open();
    const Clock::time_point secondStart = Clock::now();
    player.play();
    runEventLoop(700);
    std::printf("two quick choices, sel1 then sel2 40 ms later; sound after sel2's play():");
    for (const auto& [begin, end] : monitor.stretches(secondStart, secondStart + std::chrono::milliseconds(650)))
        std::printf(" %.1f-%.1f ms", begin, end);
    std::printf(" (sel2 alone lasts %.1f ms)\n", sel2Alone.lengthMs);

    engine.reset();
    return 0;
}
