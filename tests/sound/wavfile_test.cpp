// Decoding WAV files: well-formed files of every encoding we accept, files
// the player must refuse (each limit, damaged chunk lists, the WAV that makes
// libsndfile loop), and the two sounds that the build writes beside the
// program.
#include "media/audio/wavfile.h"
#include "wav_writer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <sndfile.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <cmath>
#include <optional>
#include <cstring>
#include <random>

namespace {

using media::decodeWav;
using wavtest::chunk;
using wavtest::extensibleBody;
using wavtest::fmtBody;
using wavtest::le;
using wavtest::riff;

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

// A canonical RIFF/WAVE file: "fmt " chunk then "data" chunk, with no pad
// byte after odd data. dataSize overrides the size written in the data
// chunk's header.
QByteArray wavFile(int formatTag, int channels, int rate, int bits, const QByteArray& data,
                   std::optional<quint32> dataSize = std::nullopt)
{
    return riff({chunk("fmt ", fmtBody(formatTag, channels, rate, bits)),
                 "data" + le(dataSize.value_or(quint32(data.size())), 4) + data});
}

const QByteArray kPcm16Mono = wavFile(kPcm, 1, 44100, 16, rawSamples<qint16>({0, 1000, -1000, 32767, -32768}));

const QByteArray kThreeSamples = rawSamples<qint16>({7, 8, 9});
const QByteArray kFmt16 = chunk("fmt ", fmtBody(1, 1, 44100, 16));
const QByteArray kInfo = chunk("LIST", "INFO" + chunk("INAM", "sel1") + chunk("ISFT", "artgen"));

// The file from the bug report: a LIST chunk of size 12 holding INFO and a
// sub-chunk whose size, 0xFFFFFFF8, wraps libsndfile 1.2.0's running count
// so that it loops for ever inside sf_open.
QByteArray loopingWav()
{
    return riff({kFmt16, chunk("LIST", "INFO" + QByteArray("XXXX") + le(0xFFFFFFF8u, 4)),
                 chunk("data", QByteArray(8, '\0'))});
}

// 24-bit little-endian samples.
QByteArray pcm24(std::initializer_list<qint32> values)
{
    QByteArray out;
    for (qint32 v : values)
        out += le(quint32(v) & 0xFFFFFF, 3);
    return out;
}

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
    DecodeCase{.name = "NotAWavFile", .content = auFile()},
    // Every encoding a selection sound may come in.
    DecodeCase{"Pcm24", riff({chunk("fmt ", fmtBody(kPcm, 1, 48000, 24)), chunk("data", pcm24({0, 0x400000, -0x800000}))}),
               {0, 16384, -32768}, 1, 48000},
    DecodeCase{"Pcm32", riff({chunk("fmt ", fmtBody(kPcm, 1, 44100, 32)), chunk("data", rawSamples<qint32>({0, 0x40000000}))}),
               {0, 16384}},
    DecodeCase{"Double", riff({chunk("fmt ", fmtBody(kFloat, 1, 44100, 64)), chunk("data", rawSamples<double>({0.25, -0.5}))}),
               {8192, -16384}},
    DecodeCase{"ExtensiblePcm16Stereo", riff({chunk("fmt ", extensibleBody(kPcm, 2, 44100, 16)), chunk("data", rawSamples<qint16>({5, -5}))}),
               {5, -5}, 2},
    DecodeCase{"ExtensibleFloat", riff({chunk("fmt ", extensibleBody(kFloat, 1, 44100, 32)), chunk("data", rawSamples<float>({0.5f}))}),
               {16384}},
    DecodeCase{"InfoListBeforeAndAfterTheData", riff({kFmt16, kInfo, chunk("data", kThreeSamples), kInfo}), {7, 8, 9}},
    DecodeCase{"OddSizedChunkWithItsPadByte", riff({kFmt16, chunk("abcd", "xyz"), chunk("data", kThreeSamples)}), {7, 8, 9}},
    DecodeCase{"FactChunk", riff({kFmt16, chunk("fact", le(3, 4)), chunk("data", kThreeSamples)}), {7, 8, 9}},
    // A cue chunk whose count promises more points than it holds: libsndfile
    // is shown it as JUNK and never parses it.
    DecodeCase{"CueChunkIsSkippedUnparsed", riff({kFmt16, chunk("cue ", le(0x7FFFFFFF, 4) + QByteArray(4, 'x')), chunk("data", kThreeSamples)}),
               {7, 8, 9}},
    DecodeCase{"FiveSecondsAtTheHighestRate",
               riff({chunk("fmt ", fmtBody(kPcm, 1, 192000, 8)), chunk("data", QByteArray(192000 * 5, '\x80'))}),
               std::vector<qint16>(192000 * 5, 0), 1, 192000},
    // Encodings and layouts refused.
    DecodeCase{.name = "ImaAdpcm", .content = riff({chunk("fmt ", fmtBody(0x11, 1, 44100, 4) + le(2, 2) + le(505, 2)), chunk("data", QByteArray(256, '\x11'))})},
    DecodeCase{.name = "MsAdpcm", .content = riff({chunk("fmt ", fmtBody(0x02, 1, 44100, 4)), chunk("data", QByteArray(256, '\x11'))})},
    DecodeCase{.name = "NmsAdpcm", .content = riff({chunk("fmt ", fmtBody(0x97, 1, 8000, 2)), chunk("data", QByteArray(256, '\x11'))})},
    DecodeCase{.name = "ALaw", .content = riff({chunk("fmt ", fmtBody(0x06, 1, 8000, 8)), chunk("data", kThreeSamples)})},
    DecodeCase{.name = "ExtensibleAdpcm", .content = riff({chunk("fmt ", extensibleBody(0x02, 1, 44100, 16)), chunk("data", kThreeSamples)})},
    DecodeCase{.name = "Pcm12Bits", .content = riff({chunk("fmt ", fmtBody(kPcm, 1, 44100, 12)), chunk("data", kThreeSamples)})},
    DecodeCase{.name = "Float16Bits", .content = riff({chunk("fmt ", fmtBody(kFloat, 1, 44100, 16)), chunk("data", kThreeSamples)})},
    DecodeCase{.name = "BlockAlignWrong", .content = riff({chunk("fmt ", fmtBody(kPcm, 1, 44100, 16).left(12) + le(4, 2) + le(16, 2)), chunk("data", kThreeSamples)})},
    DecodeCase{.name = "SampleRateTooHigh", .content = riff({chunk("fmt ", fmtBody(kPcm, 1, 384000, 16)), chunk("data", kThreeSamples)})},
    DecodeCase{.name = "LongerThanFiveSeconds",
               .content = riff({chunk("fmt ", fmtBody(kPcm, 1, 8000, 8)), chunk("data", QByteArray(8000 * 5 + 1, '\x80'))})},
    DecodeCase{.name = "ListSubChunkPastTheList",
               .content = riff({kFmt16, chunk("LIST", "INFO" + chunk("INAM", "abcdefgh").left(12)), chunk("data", kThreeSamples)})},
    DecodeCase{.name = "ListHoldingData", .content = riff({kFmt16, chunk("LIST", "INFO" + chunk("data", kThreeSamples)), chunk("data", kThreeSamples)})},
    DecodeCase{.name = "ListTooShortForItsType", .content = riff({kFmt16, chunk("LIST", "IN"), chunk("data", kThreeSamples)})},
    DecodeCase{.name = "ChunkPastTheEndOfTheFile", .content = riff({kFmt16, chunk("abcd", "xy", 0xFFFFFFF0u), chunk("data", kThreeSamples)})},
    DecodeCase{.name = "DataBeforeFmt", .content = riff({chunk("data", kThreeSamples), kFmt16})},
    DecodeCase{.name = "TwoFmtChunks", .content = riff({kFmt16, chunk("fmt ", fmtBody(kPcm, 2, 8000, 8)), chunk("data", kThreeSamples)})},
    DecodeCase{.name = "TwoDataChunks", .content = riff({kFmt16, chunk("data", kThreeSamples), chunk("data", kThreeSamples)})},
    DecodeCase{.name = "NoDataChunk", .content = riff({kFmt16})},
    DecodeCase{.name = "FmtTooShort", .content = riff({chunk("fmt ", fmtBody(kPcm, 1, 44100, 16).left(14)), chunk("data", kThreeSamples)})},
    DecodeCase{.name = "RiffOfAnotherKind", .content = "RIFF" + le(4 + 8 + 16, 4) + "AVI " + kFmt16}),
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

    // A link to a device that never ends, and a valid sound linked to.
    const QString zero = dir.filePath(QStringLiteral("zero.wav"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    EXPECT_FALSE(decodeWav(zero).has_value());
    const QString real = dir.filePath(QStringLiteral("real.wav"));
    QFile file(real);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kPcm16Mono);
    file.close();
    const QString link = dir.filePath(QStringLiteral("link.wav"));
    ASSERT_TRUE(QFile::link(real, link));
    EXPECT_TRUE(decodeWav(link).has_value());
}

// What decodeWav(path) does, run in a child process so that a decoder that
// hangs is killed rather than waited for.
enum class Outcome { Accepted, Refused, Hung, Crashed };

std::ostream& operator<<(std::ostream& os, Outcome o)
{
    const char* names[] = {"accepted", "refused", "hung", "crashed"};
    return os << names[int(o)];
}

Outcome decodeInChild(const QString& path, std::chrono::milliseconds bound)
{
    const pid_t child = ::fork();
    if (child < 0)
        return Outcome::Crashed;
    if (child == 0)
        ::_exit(decodeWav(path).has_value() ? 1 : 0);
    const auto deadline = std::chrono::steady_clock::now() + bound;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return Outcome::Hung;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!WIFEXITED(status))
        return Outcome::Crashed;
    return WEXITSTATUS(status) == 0 ? Outcome::Refused : Outcome::Accepted;
}

QString writeTemp(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("sel1.wav"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}

// A generous bound: the answer takes microseconds, the faults for ever.
constexpr std::chrono::seconds kDecodeBound{10};

// The bug report's file, byte for byte as described: 72 bytes.
TEST(Sound, LoopingWavIsRefusedAtOnce)
{
    const QByteArray bytes = loopingWav();
    ASSERT_EQ(bytes.size(), 72);
    EXPECT_EQ(bytes.left(8), QByteArray("RIFF\x40\x00\x00\x00", 8));
    QTemporaryDir dir;
    EXPECT_EQ(decodeInChild(writeTemp(dir, bytes), kDecodeBound), Outcome::Refused);
}

// Found by fuzzing: an odd-sized data chunk that the file cuts off, whose
// bytes hold the looping LIST. libsndfile seeks one byte past the end to skip
// the chunk's pad; a view that refused that seek left its parser reading the
// samples as chunks.
TEST(Sound, LoopingListHiddenInACutOffDataChunkIsNeverParsed)
{
    const QByteArray hidden = "LIST" + le(12, 4) + "INFO" + "XXXX" + le(0xFFFFFFF8u, 4);
    QTemporaryDir dir;
    EXPECT_EQ(decodeInChild(writeTemp(dir, riff({kFmt16, "data" + le(0x7FFFFFFF, 4) + hidden})), kDecodeBound),
              Outcome::Accepted);
}

TEST(Sound, FileLargerThanTheCapIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.wav"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A valid header, then a hole up to one byte past the cap: a sparse
    // file, so the test writes next to nothing.
    file.write(riff({chunk("fmt ", fmtBody(kPcm, 1, 8000, 8)), chunk("data", QByteArray(8, '\x80'))}));
    ASSERT_TRUE(file.resize(media::kMaxFileBytes + 1));
    file.close();
    EXPECT_EQ(decodeInChild(path, kDecodeBound), Outcome::Refused);
    ASSERT_TRUE(QFile::resize(path, media::kMaxFileBytes));
    EXPECT_TRUE(decodeWav(path).has_value()) << "at the cap itself the file is read";
}

TEST(Sound, BytesAndFileDecodeAlike)
{
    const QByteArray bytes = riff({kFmt16, kInfo, chunk("data", kThreeSamples)});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sel1.wav"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const auto fromFile = decodeWav(path);
    const auto fromBytes = media::decodeWavBytes(bytes.constData(), std::size_t(bytes.size()));
    ASSERT_TRUE(fromFile && fromBytes);
    EXPECT_EQ(fromFile->samples, fromBytes->samples);
    EXPECT_EQ(fromBytes->samples, (std::vector<qint16>{7, 8, 9}));
}

// A 16-bit mono sound file of exactly size bytes (even, at least 46), whose
// samples count up from first.
QByteArray soundOfSize(qsizetype size, qint16 first)
{
    QByteArray data;
    data.reserve(size - 44);
    for (qint16 v = first; data.size() < size - 44; ++v)
        data.append(reinterpret_cast<const char*>(&v), 2);
    return riff({chunk("fmt ", fmtBody(kPcm, 1, 192000, 16)), chunk("data", data)});
}

// Every decode reads the file as it is then, whether it is read whole or
// piece by piece: rewritten in place with another sound of the same size, the
// new sound; replaced by a damaged file of the same size, nothing; mended,
// the sound again.
class ReadAnew : public testing::TestWithParam<qsizetype> {};

TEST_P(ReadAnew, EachDecodeIsOfTheFileAsItIsThen)
{
    const qsizetype size = GetParam();
    const QByteArray first = soundOfSize(size, 0), second = soundOfSize(size, 1000);
    const QByteArray damaged = QByteArray(first).replace(0, 4, "RIFX");
    ASSERT_EQ(first.size(), size);
    ASSERT_EQ(second.size(), size);
    QTemporaryDir dir;
    const auto expectSound = [](const QString& path, const QByteArray& bytes, qint16 firstSample) {
        const auto fromFile = decodeWav(path);
        const auto fromBytes = media::decodeWavBytes(bytes.constData(), std::size_t(bytes.size()));
        ASSERT_TRUE(fromFile.has_value());
        ASSERT_TRUE(fromBytes.has_value());
        ASSERT_EQ(fromFile->samples.size(), std::size_t(bytes.size() - 44) / 2);
        EXPECT_EQ(fromFile->samples.front(), firstSample);
        EXPECT_TRUE(fromFile->samples == fromBytes->samples) << "the samples differ from the file's";
    };

    const QString path = writeTemp(dir, first);
    expectSound(path, first, 0);
    writeTemp(dir, second);  // the same file, truncated and rewritten
    expectSound(path, second, 1000);
    const QString other = dir.filePath(QStringLiteral("new.wav"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(damaged), size);
    file.close();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(other, path));
    EXPECT_FALSE(decodeWav(path).has_value()) << "replaced by a damaged file of the same size";
    writeTemp(dir, first);
    expectSound(path, first, 0);
}

// A small file, and the largest read whole beside one read piece by piece.
const char* const kReadAnewNames[] = {"Small", "AtTheWholeReadLimit", "PastTheWholeReadLimit"};

INSTANTIATE_TEST_SUITE_P(Sound, ReadAnew,
    testing::Values(qsizetype(4096), qsizetype(media::kWholeReadBytes), qsizetype(media::kWholeReadBytes + 2)),
    [](const testing::TestParamInfo<qsizetype>& info) { return std::string(kReadAnewNames[info.index]); });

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
