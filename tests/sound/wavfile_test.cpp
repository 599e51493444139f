// Decoding WAV files with libsndfile: well-formed files of several sample
// encodings, and files the player must refuse. Also checks the two sounds
// that the build writes beside the program.
#include "media/audio/wavfile.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <sndfile.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <optional>
#include <cstring>
#include <random>

namespace {

using media::decodeWav;

void putLe(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// A canonical RIFF/WAVE file: "fmt " chunk then "data" chunk. dataSize
// overrides the size written in the data chunk's header.
QByteArray wavFile(int formatTag, int channels, int rate, int bits, const QByteArray& data,
                   std::optional<quint32> dataSize = std::nullopt)
{
    QByteArray out("RIFF");
    putLe(out, quint32(36 + data.size()), 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, quint32(formatTag), 2);
    putLe(out, quint32(channels), 2);
    putLe(out, quint32(rate), 4);
    putLe(out, quint32(rate * channels * bits / 8), 4);
    putLe(out, quint32(channels * bits / 8), 2);
    putLe(out, quint32(bits), 2);
    out += "data";
    putLe(out, dataSize.value_or(quint32(data.size())), 4);
    return out + data;
}

template <typename T>
QByteArray rawSamples(std::initializer_list<T> values)
{
    QByteArray out;
    for (T v : values) {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));  // little-endian host, as WAV
        out.append(bytes, sizeof(T));
    }
    return out;
}

constexpr int kPcm = 1, kFloat = 3;

const QByteArray kPcm16Mono = wavFile(kPcm, 1, 44100, 16, rawSamples<qint16>({0, 1000, -1000, 32767, -32768}));

// Sun/NeXT audio: a sound file libsndfile reads, but not a WAV file.
QByteArray auFile()
{
    QByteArray out(".snd");
    for (quint32 v : {24u, 8u, 3u, 44100u, 1u}) {
        const quint32 be = qToBigEndian(v);
        out.append(reinterpret_cast<const char*>(&be), 4);
    }
    return out + QByteArray(8, '\x10');
}

QByteArray randomBytes()
{
    std::mt19937 gen(20240229);
    QByteArray out(4096, '\0');
    for (char& c : out)
        c = char(gen() & 0xFF);
    return out;
}

struct DecodeCase {
    const char* name;
    QByteArray content{};
    std::vector<qint16> samples{};  // expected, interleaved; empty: decoding fails
    int channels = 1;
    int rate = 44100;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class WavDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(WavDecode, DecodesOrRefuses)
{
    const DecodeCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sel1.wav"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.content);
    file.close();

    const auto sound = decodeWav(path);
    if (c.samples.empty()) {
        EXPECT_FALSE(sound.has_value());
        return;
    }
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->channels, c.channels);
    EXPECT_EQ(sound->sampleRate, c.rate);
    ASSERT_EQ(sound->samples.size(), c.samples.size());
    for (std::size_t i = 0; i < c.samples.size(); ++i)
        EXPECT_NEAR(sound->samples[i], c.samples[i], 1) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(Sound, WavDecode, testing::Values(
    DecodeCase{"Pcm16Mono", kPcm16Mono, {0, 1000, -1000, 32767, -32768}},
    DecodeCase{"Pcm16Stereo22050", wavFile(kPcm, 2, 22050, 16, rawSamples<qint16>({100, -100, 200, -200})),
               {100, -100, 200, -200}, 2, 22050},
    DecodeCase{"Pcm8UnsignedIsCentredAndScaled", wavFile(kPcm, 1, 8000, 8, QByteArray("\x80\xff\x00", 3)),
               {0, 32512, -32768}, 1, 8000},
    DecodeCase{"FloatIsScaledAndClipped", wavFile(kFloat, 1, 44100, 32, rawSamples<float>({0.0f, 0.5f, -1.0f, 2.0f})),
               {0, 16384, -32768, 32767}},
    DecodeCase{"DataChunkLongerThanTheFileGivesWhatIsThere",
               wavFile(kPcm, 1, 44100, 16, rawSamples<qint16>({7, 8, 9}), 2'000'000'000u), {7, 8, 9}},
    DecodeCase{.name = "ZeroBytes", .content = QByteArray()},
    DecodeCase{.name = "RandomBytes", .content = randomBytes()},
    DecodeCase{.name = "TruncatedHeader", .content = kPcm16Mono.left(30)},
    DecodeCase{.name = "NoFrames", .content = wavFile(kPcm, 1, 44100, 16, QByteArray())},
    DecodeCase{.name = "ThreeChannels", .content = wavFile(kPcm, 3, 44100, 16, rawSamples<qint16>({1, 2, 3}))},
    DecodeCase{.name = "SampleRateTooLow", .content = wavFile(kPcm, 1, 1000, 16, rawSamples<qint16>({1, 2, 3}))},
    DecodeCase{.name = "NotAWavFile", .content = auFile()}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(Sound, DecodingRefusesWhatIsNotARegularFile)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder.wav"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_FALSE(decodeWav(dir.filePath(QStringLiteral("missing.wav"))).has_value());
    EXPECT_FALSE(decodeWav(folder).has_value());

    // A pipe carrying a whole valid file: reading one could wait for ever for
    // a writer, so it is refused unread. The test holds the pipe open for
    // writing, so that a decoder that did read it would not block.
    const QString fifo = dir.filePath(QStringLiteral("fifo.wav"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, kPcm16Mono.constData(), kPcm16Mono.size()), kPcm16Mono.size());
    EXPECT_FALSE(decodeWav(fifo).has_value());
    ::close(writer);
}

int zeroCrossings(const std::vector<qint16>& s)
{
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

class SelectionSound : public testing::TestWithParam<const char*> {};

TEST_P(SelectionSound, IsShortSoft16BitMonoPcm)
{
    const QString path = QStringLiteral(GUIDE_AUDIO_DIR "/") + QLatin1String(GetParam());
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << path.toStdString();
    sf_close(file);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, 44100);

    const auto sound = decodeWav(path);
    ASSERT_TRUE(sound.has_value());
    EXPECT_GT(sound->frames(), 0);
    EXPECT_LE(sound->frames(), 44100 * 150 / 1000);
    int peak = 0;
    for (qint16 v : sound->samples)
        peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 32767 / 10) << "audible";
    EXPECT_LT(peak, 32767 * 9 / 10) << "headroom, no clipping";
    // Starts and ends at silence: no click.
    EXPECT_LT(std::abs(sound->samples.front()), 100);
    EXPECT_LT(std::abs(sound->samples.back()), 100);
}

INSTANTIATE_TEST_SUITE_P(Sound, SelectionSound, testing::Values("sel1.wav", "sel2.wav"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 4);
                         });

TEST(Sound, RosterAndTopicSoundsHaveDifferentPitch)
{
    const auto sel1 = decodeWav(QStringLiteral(GUIDE_AUDIO_DIR "/sel1.wav"));
    const auto sel2 = decodeWav(QStringLiteral(GUIDE_AUDIO_DIR "/sel2.wav"));
    ASSERT_TRUE(sel1 && sel2);
    const double rate1 = double(zeroCrossings(sel1->samples)) / sel1->frames();
    const double rate2 = double(zeroCrossings(sel2->samples)) / sel2->frames();
    EXPECT_GT(std::abs(rate1 - rate2), 0.25 * std::max(rate1, rate2))
        << "crossings per sample: " << rate1 << " and " << rate2;
}

}  // namespace
