// Writes the seed corpus of fuzz_sound_open: small WAV files of every
// encoding and layout the decoder accepts (8/16/24/32-bit PCM, 32/64-bit
// float, plain and extensible, mono and stereo, with LIST/INFO chunks before
// and after the data, odd-sized and unknown chunks) and a few it refuses
// (ADPCM, the looping LIST). Usage: wavseeds FOLDER
#include "tests/sound/wav_writer.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Bytes = QByteArray;
using wavtest::chunk;
using wavtest::extensibleBody;
using wavtest::fmtBody;
using wavtest::le;
using wavtest::riff;

// frames of a quiet sine in the encoding (1 PCM, 3 float) and width.
Bytes samples(int tag, int bits, int channels, int frames)
{
    Bytes out;
    // The index runs over single samples, not frames, so in stereo the two channels take alternate
    // points of one sine.
    for (int i = 0; i < frames * channels; ++i) {
        const double x = 0.5 * std::sin(i * 0.3);
        // Float bytes are copied in the machine's own order, which matches WAV on a little-endian
        // machine.
        if (tag == 3 && bits == 32) {
            const float f = float(x);
            out += Bytes(reinterpret_cast<const char*>(&f), 4);
        } else if (tag == 3) {
            out += Bytes(reinterpret_cast<const char*>(&x), 8);
        } else if (bits == 8) {
            // Eight-bit WAV is unsigned with silence at 128: i = 5 gives x = 0.4987, rounded to 63
            // steps, so the byte is 191.
            out += char(std::uint8_t(128 + std::lrint(x * 127)));
        } else {
            // The shift is done in 64 bits so that 32-bit samples reach the full scale 2147483647
            // without overflow. At 16 bits, i = 5 gives 0.4987 * 32767, rounded to 16342.
            const auto v = std::int64_t(std::llround(x * double((std::int64_t(1) << (bits - 1)) - 1)));
            out += le(std::uint32_t(v), bits / 8);
        }
    }
    return out;
}

// The last entry has three bytes of text, an odd size that RIFF pads to an even one.
const Bytes kInfo = chunk("LIST", "INFO" + chunk("INAM", "seed") + chunk("ISFT", "wavseeds") + chunk("ICMT", "odd"));

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: wavseeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int written = 0;
    auto write = [&](const std::string& name, const Bytes& bytes) {
        std::ofstream(folder / (name + ".wav"), std::ios::binary).write(bytes.constData(), bytes.size());
        ++written;
    };

    struct Encoding { const char* name; int tag, bits; };
    const Encoding encodings[] = {{"pcm8", 1, 8}, {"pcm16", 1, 16}, {"pcm24", 1, 24}, {"pcm32", 1, 32},
                                  {"float32", 3, 32}, {"float64", 3, 64}};
    // Six encodings, mono and stereo, in three layouts make 36 files; the six after the loop bring
    // the count to 42.
    for (const Encoding& e : encodings) {
        for (int channels : {1, 2}) {
            const std::string name = std::string(e.name) + (channels == 1 ? "-mono" : "-stereo");
            const Bytes data = chunk("data", samples(e.tag, e.bits, channels, 24));
            write(name, riff({chunk("fmt ", fmtBody(e.tag, channels, 22050, e.bits)), data}));
            write(name + "-info", riff({chunk("fmt ", fmtBody(e.tag, channels, 44100, e.bits)), kInfo, data}));
            write(name + "-extensible", riff({chunk("fmt ", extensibleBody(e.tag, channels, 48000, e.bits)), data, kInfo}));
        }
    }
    const Bytes fmt16 = chunk("fmt ", fmtBody(1, 1, 44100, 16));
    const Bytes data16 = chunk("data", samples(1, 16, 1, 16));
    write("fact-odd-chunk", riff({fmt16, chunk("fact", le(16, 4)), chunk("abcd", "xyz"), data16}));
    write("cue-adtl", riff({fmt16, data16, chunk("cue ", le(1, 4) + Bytes(24, '\0')),
                            chunk("LIST", "adtl" + chunk("labl", le(1, 4) + "mark"))}));
    // The data header is spelt out by hand because its size must disagree with the contents: it
    // claims 1000 bytes and 16 follow.
    write("data-cut-off", riff({fmt16, "data" + le(1000, 4) + samples(1, 16, 1, 8)}));
    write("zero-padded", riff({fmt16, data16}) + Bytes(64, '\0'));
    // A mono block of 256 bytes holds 505 samples: one in its four-byte header and two in each of
    // the other 252 bytes.
    write("ima-adpcm", riff({chunk("fmt ", fmtBody(0x11, 1, 8000, 4) + le(2, 2) + le(505, 2)), chunk("data", Bytes(256, '\x11'))}));
    // Adding the eight header bytes to this size gives 2^32, which is 0 in 32-bit arithmetic, so a
    // reader that steps that way never leaves the entry.
    write("looping-list", riff({fmt16, chunk("LIST", "INFO" + Bytes("XXXX") + le(0xFFFFFFF8u, 4)), chunk("data", Bytes(8, '\0'))}));
    std::printf("wavseeds: %d files in %s\n", written, folder.c_str());
    return 0;
}
