// readBitmap: which files give a picture, with which pixels, and which are
// refused, from fixtures written byte by byte.
#include "bmp_writer.h"
#include "media/bitmap.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using bmptest::Dib;
using bmptest::encode;
using bmptest::packRows;

namespace {

QRgb colourAt(int x, int y) { return qRgb(10 + 40 * x, 20 + 50 * y, 200); }

QList<QRgb> greyRamp(int n)
{
    QList<QRgb> palette;
    for (int i = 0; i < n; ++i)
        palette << qRgb(n > 1 ? i * 255 / (n - 1) : 90, n > 1 ? 255 - i * 255 / (n - 1) : 90, 7);
    return palette;
}

// A picture of `width` x `height` at 24 bits, pixels included.
QByteArray rgb24Sized(int width, int height, int headerSize = 40)
{
    Dib d;
    d.headerSize = headerSize;
    d.width = width;
    d.height = height;
    d.pixels = packRows(width, height, 24, colourAt);
    return encode(d);
}

// A 3 x 2 picture of 24 bits, bottom row first, the base of most damaged files.
QByteArray rgb24(int headerSize = 40)
{
    return rgb24Sized(3, 2, headerSize);
}

QByteArray rgb24TopDown()
{
    Dib d;
    d.width = 3;
    d.height = -2;
    d.pixels = packRows(3, 2, 24, [](int x, int y) { return colourAt(x, 1 - y); });
    return encode(d);
}

QByteArray bitfields32(int headerSize, QList<quint32> masks)
{
    Dib d;
    d.headerSize = headerSize;
    d.width = 3;
    d.height = 2;
    d.bitCount = 32;
    d.compression = 3;
    d.masks = std::move(masks);
    d.pixels = packRows(3, 2, 32, [](int x, int y) { return colourAt(x, y) & 0xffffffu; });
    return encode(d);
}

// 9 x 3, so that a row spills into a second byte: white on the left, black
// on the right.
QByteArray oneBit()
{
    Dib d;
    d.width = 9;
    d.height = 3;
    d.bitCount = 1;
    d.palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    d.pixels = packRows(9, 3, 1, [](int x, int) { return x < 4 ? 1u : 0u; });
    return encode(d);
}

QByteArray indexed(int headerSize, int bitCount)
{
    Dib d;
    d.headerSize = headerSize;
    d.width = 5;
    d.height = 3;
    d.bitCount = bitCount;
    d.palette = greyRamp(1 << bitCount);
    d.pixels = packRows(5, 3, bitCount, [bitCount](int x, int y) {
        return quint32(x * 3 + y) % (1u << bitCount);
    });
    return encode(d);
}

QByteArray patched(QByteArray bytes, int at, quint32 value, int width = 4)
{
    if (width == 2)
        qToLittleEndian<quint16>(quint16(value), bytes.data() + at);
    else
        qToLittleEndian<quint32>(value, bytes.data() + at);
    return bytes;
}

// Run-length code of `width` x `height` with a colour table of `colours`
// entries; `stream` is the code in hex, bottom row first.
QByteArray runLength(int bitCount, int width, int height, int colours, const char* stream)
{
    Dib d;
    d.width = width;
    d.height = height;
    d.bitCount = bitCount;
    d.compression = bitCount == 8 ? 1 : 2;
    d.palette = greyRamp(colours);
    d.pixels = QByteArray::fromHex(stream);
    return encode(d);
}

// 4 x 2 in run-length code: a run of colour 1 on the bottom row; on the top
// row three literal pixels 2, 3, 4 and a run of colour 5. The truncated one
// ends after the bottom row, between two codes, which Qt's decoder accepts.
QByteArray rle8(bool complete = true)
{
    return runLength(8, 4, 2, 6, complete ? "0401" "0000" "0003020304" "00" "0105" "0001" : "0401" "0000");
}

// Uncompressed indexed pixels of `width` x `height`, value(x, y) counted from
// the top, with a colour table of `colours` entries.
QByteArray indexedWith(int bitCount, int width, int height, int colours,
                       const std::function<quint32(int, int)>& value)
{
    Dib d;
    d.width = width;
    d.height = height;
    d.bitCount = bitCount;
    d.palette = greyRamp(colours);
    d.pixels = packRows(width, height, bitCount, value);
    return encode(d);
}

class BitmapFiles : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("pic.bmp"))
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir_;
};

struct Accepted {
    const char* name;
    std::function<QByteArray()> bytes;
    QSize size;
    bool oneBit;
    QRgb bottomLeft;
    QRgb topRight;
    friend void PrintTo(const Accepted& c, std::ostream* os) { *os << c.name; }
};

class AcceptedBitmap : public BitmapFiles, public ::testing::WithParamInterface<Accepted> {};

TEST_P(AcceptedBitmap, GivesThePictureInTheFile)
{
    const Accepted& c = GetParam();
    const std::optional<media::Picture> picture = media::readBitmap(write(c.bytes()));
    ASSERT_TRUE(picture.has_value());
    const QImage& image = picture->image;
    ASSERT_EQ(image.size(), c.size);
    EXPECT_EQ(picture->oneBit, c.oneBit);
    EXPECT_EQ(image.pixel(0, image.height() - 1) | 0xff000000u, c.bottomLeft);
    EXPECT_EQ(image.pixel(image.width() - 1, 0) | 0xff000000u, c.topRight);
}

const QList<QRgb> ramp16 = greyRamp(16);
const QList<QRgb> ramp256 = greyRamp(256);
const QList<QRgb> ramp6 = greyRamp(6);
const QList<QRgb> ramp7 = greyRamp(7);

INSTANTIATE_TEST_SUITE_P(
    Readable, AcceptedBitmap,
    ::testing::Values(
        Accepted{"Rgb24BottomUp", [] { return rgb24(); }, {3, 2}, false, colourAt(0, 1), colourAt(2, 0)},
        Accepted{"Rgb24TopDown", rgb24TopDown, {3, 2}, false, colourAt(0, 1), colourAt(2, 0)},
        Accepted{"Rgb24Header108", [] { return rgb24(108); }, {3, 2}, false, colourAt(0, 1), colourAt(2, 0)},
        Accepted{"Rgb24Header124", [] { return rgb24(124); }, {3, 2}, false, colourAt(0, 1), colourAt(2, 0)},
        Accepted{"Bitfields32Header40", [] { return bitfields32(40, {0xff0000, 0xff00, 0xff}); },
                 {3, 2}, false, colourAt(0, 1), colourAt(2, 0)},
        Accepted{"Bitfields32Header52", [] { return bitfields32(52, {0xff0000, 0xff00, 0xff}); },
                 {3, 2}, false, colourAt(0, 1), colourAt(2, 0)},
        Accepted{"Bitfields32Header56", [] { return bitfields32(56, {0xff0000, 0xff00, 0xff, 0}); },
                 {3, 2}, false, colourAt(0, 1), colourAt(2, 0)},
        Accepted{"OneBit", oneBit, {9, 3}, true, qRgb(255, 255, 255), qRgb(0, 0, 0)},
        Accepted{"FourBitPalette", [] { return indexed(40, 4); }, {5, 3}, false, ramp16[2], ramp16[12]},
        Accepted{"EightBitPalette", [] { return indexed(40, 8); }, {5, 3}, false, ramp256[2], ramp256[12]},
        Accepted{"EightBitHeader52", [] { return indexed(52, 8); }, {5, 3}, false, ramp256[2], ramp256[12]},
        Accepted{"EightBitCoreHeader", [] { return indexed(12, 8); }, {5, 3}, false, ramp256[2], ramp256[12]},
        Accepted{"RunLength8", [] { return rle8(); }, {4, 2}, false, ramp6[1], ramp6[5]},
        // A run of five alternating nibbles fills the bottom row; on top,
        // three literal pixels and a run of two.
        Accepted{"RunLength4", [] { return runLength(4, 5, 2, 7, "0512" "0000" "00033450" "0206" "0001"); },
                 {5, 2}, false, ramp7[1], ramp7[6]},
        Accepted{"ShortColourTableUpToItsLastEntry",
                 [] { return indexedWith(8, 5, 3, 6, [](int x, int y) { return quint32(x + y) % 6; }); },
                 {5, 3}, false, ramp6[2], ramp6[4]},
        // The box's picture at twice the size, and the largest picture allowed.
        Accepted{"TwiceTheBox", [] { return rgb24Sized(478, 298); }, {478, 298}, false,
                 colourAt(0, 297), colourAt(477, 0)},
        Accepted{"FourMebipixels",
                 [] { return indexedWith(8, 4096, 1024, 256, [](int x, int y) { return quint32(3 * x + y) % 256; }); },
                 {4096, 1024}, false, ramp256[1023 % 256], ramp256[3 * 4095 % 256]}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refused {
    const char* name;
    std::function<QByteArray()> bytes;
    friend void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }
};

class RefusedBitmap : public BitmapFiles, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedBitmap, GivesNothing)
{
    EXPECT_FALSE(media::readBitmap(write(GetParam().bytes())).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, RefusedBitmap,
    ::testing::Values(
        Refused{"NoSignature", [] { return QByteArray("MB") + rgb24().mid(2); }},
        Refused{"OnlyTheSignature", [] { return QByteArray("BM"); }},
        Refused{"FileHeaderOnly", [] { return rgb24().left(14); }},
        Refused{"Truncated24Bit", [] { return rgb24().chopped(1); }},
        Refused{"UnknownHeaderSize", [] { return patched(rgb24(), 14, 41); }},
        Refused{"ZeroWidth", [] { return patched(rgb24(), 18, 0); }},
        Refused{"NegativeWidth", [] { return patched(rgb24(), 18, quint32(-3)); }},
        Refused{"ZeroHeight", [] { return patched(rgb24(), 22, 0); }},
        Refused{"TwoPlanes", [] { return patched(rgb24(), 26, 2, 2); }},
        Refused{"TwoBitsPerPixel", [] { return patched(rgb24(), 28, 2, 2); }},
        Refused{"JpegCompression", [] { return patched(rgb24(), 30, 4); }},
        Refused{"RunLengthOn24Bits", [] { return patched(rgb24(), 30, 1); }},
        Refused{"MissingColourTable",
                [] {
                    Dib d;
                    d.width = 4;
                    d.bitCount = 8;
                    d.pixels = QByteArray(4, '\1');
                    return encode(d);
                }},
        Refused{"PixelOffsetBeyondEnd", [] { return patched(rgb24(), 10, 4000); }},
        Refused{"TruncatedRunLength", [] { return rle8(false); }},
        // 72 megapixels that a two-byte run-length stream claims to fill.
        Refused{"HugeDimensions",
                [] {
                    Dib d;
                    d.width = 9000;
                    d.height = 8000;
                    d.bitCount = 8;
                    d.compression = 1;
                    d.palette = greyRamp(2);
                    d.pixels = QByteArray::fromHex("0001");
                    return encode(d);
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// Files that claim more than the box could ever need, each with all the
// pixel data its header promises: refused for their size alone.
INSTANTIATE_TEST_SUITE_P(
    TooLarge, RefusedBitmap,
    ::testing::Values(
        Refused{"WiderThan4096", [] { return rgb24Sized(4097, 1); }},
        Refused{"TallerThan4096",
                [] { return indexedWith(8, 1, 4097, 2, [](int, int) { return 0u; }); }},
        Refused{"MoreThanFourMebipixels",
                [] { return indexedWith(8, 2049, 2048, 2, [](int, int) { return 0u; }); }},
        Refused{"OneKilobyteOfRunLengthFor8192Squared",
                [] {
                    QByteArray stream;
                    for (int i = 0; i < 500; ++i)
                        stream += QByteArray::fromHex("ff01");
                    stream += QByteArray::fromHex("0001");
                    return runLength(8, 8192, 8192, 2, stream.toHex().constData());
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// Run-length code and colour indexes that Qt's decoder would show anyway,
// clipped or in a colour of its choosing: damaged data.
INSTANTIATE_TEST_SUITE_P(
    DamagedPixels, RefusedBitmap,
    ::testing::Values(
        Refused{"RunPastTheRowEnd", [] { return runLength(8, 4, 2, 6, "0501" "0000" "0401" "0001"); }},
        Refused{"LiteralPastTheRowEnd",
                [] { return runLength(8, 4, 2, 6, "0401" "0000" "00050102030405" "00" "0001"); }},
        Refused{"RowsPastThePicture",
                [] { return runLength(8, 4, 2, 6, "0401" "0000" "0401" "0000" "0401" "0001"); }},
        Refused{"RowEndPastTheTopRow",
                [] { return runLength(8, 4, 2, 6, "0401" "0000" "0401" "0000" "0000" "0001"); }},
        Refused{"JumpPastTheRowEnd", [] { return runLength(8, 4, 2, 6, "00020500" "0001"); }},
        Refused{"JumpPastTheTopRow", [] { return runLength(8, 4, 2, 6, "00020003" "0001"); }},
        Refused{"NoEndOfBitmapCode", [] { return runLength(8, 4, 2, 6, "0401" "0000" "0401" "0000"); }},
        Refused{"RunLength4PastTheRowEnd", [] { return runLength(4, 5, 2, 7, "0612" "0000" "0001"); }},
        Refused{"RunLength4LiteralPastTheRowEnd",
                [] { return runLength(4, 5, 2, 7, "0006123456" "00" "0001"); }},
        Refused{"RunLength8RunIndexPastTheTable", [] { return runLength(8, 4, 2, 6, "0406" "0001"); }},
        Refused{"RunLength8LiteralIndexPastTheTable",
                [] { return runLength(8, 4, 2, 6, "000401020309" "0001"); }},
        Refused{"RunLength4NibblePastTheTable", [] { return runLength(4, 5, 2, 7, "0217" "0001"); }},
        Refused{"EightBitIndexPastTheTable",
                [] { return indexedWith(8, 5, 3, 6, [](int x, int y) { return x == 4 && y == 1 ? 6u : 1u; }); }},
        Refused{"FourBitIndexPastTheTable",
                [] { return indexedWith(4, 5, 3, 6, [](int x, int) { return x == 3 ? 9u : 0u; }); }},
        Refused{"OneBitIndexPastAOneColourTable",
                [] { return indexedWith(1, 9, 2, 1, [](int x, int) { return x == 8 ? 1u : 0u; }); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of `size` bytes that begins with `head` and holds zeros after it,
// without the memory: it counts the bytes the reader asks for.
class CountingFile : public QIODevice {
public:
    CountingFile(QByteArray head, qint64 size) : head_(std::move(head)), size_(size)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }
    bool seek(qint64 pos) override
    {
        at_ = pos;
        return QIODevice::seek(pos);
    }
    qint64 bytesRead = 0;

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 n = std::max<qint64>(0, std::min(max, size_ - at_));
        for (qint64 i = 0; i < n; ++i)
            data[i] = at_ + i < head_.size() ? head_[at_ + i] : '\0';
        at_ += n;
        bytesRead += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray head_;
    qint64 size_;
    qint64 at_ = 0;
};

struct ReadBudget {
    const char* name;
    std::function<QByteArray()> head;
    qint64 size;
    qint64 mostBytesRead;
    bool accepted;
    friend void PrintTo(const ReadBudget& c, std::ostream* os) { *os << c.name; }
};

class BitmapReadBudget : public ::testing::TestWithParam<ReadBudget> {};

// However large the file, the reader takes the headers first and then no
// more than the picture they describe needs.
TEST_P(BitmapReadBudget, ReadsNoMoreThanThePictureNeeds)
{
    const ReadBudget& c = GetParam();
    CountingFile file(c.head(), c.size);
    EXPECT_EQ(media::readBitmap(file).has_value(), c.accepted);
    EXPECT_LE(file.bytesRead, c.mostBytesRead);
}

constexpr qint64 kMiB = 1024 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Large, BitmapReadBudget,
    ::testing::Values(
        ReadBudget{"NoSignatureIn270MiB", [] { return QByteArray("MZ") + rgb24().mid(2); }, 270 * kMiB, 18, false},
        ReadBudget{"UnknownHeaderIn270MiB", [] { return patched(rgb24(), 14, 64); }, 270 * kMiB, 18, false},
        ReadBudget{"HeaderDeclaring60000Squared", [] { return patched(patched(rgb24(), 18, 60000), 22, 60000); },
                   54, 54, false},
        ReadBudget{"PictureFollowedBy1GiB", [] { return rgb24(); }, 1024 * kMiB, rgb24().size(), true},
        // Row ends from the file's end onwards: refused after at most the
        // reader's own cap (16 MiB of pixels and 1 MiB of the rest).
        ReadBudget{"RunLengthIn1GiBOfZeros", [] { return runLength(8, 4, 2, 6, ""); }, 1024 * kMiB,
                   17 * kMiB, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Qt's decoder leaves whatever the memory held where run-length code jumps
// over pixels or ends early; the reader gives them the first colour. A
// picture of the same size read just before leaves its pixels in memory
// that the next one may get.
TEST_F(BitmapFiles, PixelsRunLengthCodeSkipsGetTheFirstColour)
{
    ASSERT_TRUE(media::readBitmap(write(indexedWith(8, 64, 64, 6, [](int, int) { return 5u; }),
                                        QStringLiteral("before.bmp"))).has_value());
    // The bottom row in colour 1; a row end; a jump of 10 right and 2 up;
    // four pixels of colour 2; the end.
    const std::optional<media::Picture> picture =
        media::readBitmap(write(runLength(8, 64, 64, 6, "4001" "0000" "0002" "0a02" "0402" "0001")));
    ASSERT_TRUE(picture.has_value());
    const QImage& image = picture->image;
    int wrong = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb expected = y == 63 ? ramp6[1] : y == 60 && x >= 10 && x < 14 ? ramp6[2] : ramp6[0];
            if ((image.pixel(x, y) | 0xff000000u) != expected && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << ", " << y;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Uncompressed 24-bit files are read without Qt's decoder; the picture must
// be exactly the one the decoder gives: format, size and every pixel, rows in
// either order, whatever the padding bytes hold.
struct Rgb24Layout {
    const char* name;
    int headerSize;
    int width;
    int height;
    int tableEntries;  // a colour table, which 24-bit pixels do not use
    friend void PrintTo(const Rgb24Layout& c, std::ostream* os) { *os << c.name; }
};

class Rgb24AsQtDecodes : public BitmapFiles, public ::testing::WithParamInterface<Rgb24Layout> {};

TEST_P(Rgb24AsQtDecodes, SamePicture)
{
    const Rgb24Layout& c = GetParam();
    Dib d;
    d.headerSize = c.headerSize;
    d.width = c.width;
    d.height = c.height;
    d.palette = greyRamp(c.tableEntries);
    const int rows = std::abs(c.height);
    d.pixels = packRows(c.width, rows, 24, [](int x, int y) {
        return (quint32(x) * 2654435761u ^ quint32(y) * 40503u ^ quint32(x * y)) & 0xffffffu;
    });
    const int stride = (c.width * 24 + 31) / 32 * 4;
    for (int row = 0; row < rows; ++row)
        for (int at = c.width * 3; at < stride; ++at)
            d.pixels[row * stride + at] = char(0xab);
    const QByteArray bytes = encode(d);

    const QImage qt = QImage::fromData(bytes, "BMP");
    ASSERT_FALSE(qt.isNull());
    const std::optional<media::Picture> picture = media::readBitmap(write(bytes));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->image.format(), qt.format());
    EXPECT_EQ(picture->image.size(), qt.size());
    EXPECT_TRUE(picture->image == qt);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Rgb24AsQtDecodes,
    ::testing::Values(Rgb24Layout{"OnePixel", 40, 1, 1, 0},
                      Rgb24Layout{"PaddedByOne", 40, 3, 4, 0},
                      Rgb24Layout{"PaddedByTwo", 40, 2, 3, 0},
                      Rgb24Layout{"PaddedByThree", 40, 5, 2, 0},
                      Rgb24Layout{"Unpadded", 40, 4, 3, 0},
                      Rgb24Layout{"TopDown", 40, 5, -3, 0},
                      Rgb24Layout{"CoreHeader", 12, 5, 3, 0},
                      Rgb24Layout{"Header108", 108, 5, 3, 0},
                      Rgb24Layout{"Header124TopDown", 124, 6, -2, 0},
                      Rgb24Layout{"UnusedColourTable", 40, 5, 3, 4},
                      Rgb24Layout{"TheBox", 40, 239, 149, 0},
                      Rgb24Layout{"TwiceTheBox", 40, 478, 298, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Files are read into memory kept from one to the next: what an earlier,
// larger file left there must never fill in for bytes a later file lacks.
TEST_F(BitmapFiles, EachFileIsReadOnItsOwnBytes)
{
    const QByteArray large = rgb24Sized(64, 64);
    QByteArray cut = rgb24Sized(64, 60);
    cut.chop(5);
    ASSERT_TRUE(media::readBitmap(write(large, QStringLiteral("large.bmp"))).has_value());
    EXPECT_FALSE(media::readBitmap(write(cut, QStringLiteral("cut.bmp"))).has_value());
    const std::optional<media::Picture> small = media::readBitmap(write(rgb24(), QStringLiteral("small.bmp")));
    ASSERT_TRUE(small.has_value());
    EXPECT_TRUE(small->image == QImage::fromData(rgb24(), "BMP"));
}

TEST_F(BitmapFiles, ZeroBytesGiveAnEmptyPicture)
{
    const std::optional<media::Picture> picture = media::readBitmap(write({}));
    ASSERT_TRUE(picture.has_value());
    EXPECT_TRUE(picture->image.isNull());
    EXPECT_FALSE(picture->oneBit);
}

TEST_F(BitmapFiles, RandomBytesAfterTheSignatureAreRefused)
{
    for (quint32 seed = 1; seed <= 20; ++seed) {
        QRandomGenerator random(seed);
        QByteArray bytes("BM");
        for (int i = 0; i < 2048; ++i)
            bytes.append(char(random.bounded(256)));
        EXPECT_FALSE(media::readBitmap(write(bytes)).has_value()) << "seed " << seed;
    }
}

TEST_F(BitmapFiles, MissingFileFolderAndPipeAreRefused)
{
    EXPECT_FALSE(media::readBitmap(dir_.filePath(QStringLiteral("none.bmp"))).has_value());
    EXPECT_FALSE(media::readBitmap(QString()).has_value());

    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("About.bmp")));
    EXPECT_FALSE(media::readBitmap(dir_.filePath(QStringLiteral("About.bmp"))).has_value());

    // Opening a pipe for reading would wait for a writer for ever.
    const QString pipe = dir_.filePath(QStringLiteral("pipe.bmp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_FALSE(media::readBitmap(pipe).has_value());
}

// Links to devices, a link loop and a large sparse file without the
// signature are refused at once; a link to a bitmap is read.
TEST_F(BitmapFiles, OnlyRegularFilesAreRead)
{
    write(rgb24());
    const auto link = [this](const char* target, const char* name) {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(QFile::link(QString::fromLatin1(target), path));
        return path;
    };
    EXPECT_FALSE(media::readBitmap(link("/dev/zero", "zero.bmp")).has_value());
    EXPECT_FALSE(media::readBitmap(link("/dev/urandom", "urandom.bmp")).has_value());
    link("loop-b.bmp", "loop-a.bmp");
    EXPECT_FALSE(media::readBitmap(link("loop-a.bmp", "loop-b.bmp")).has_value());
    EXPECT_TRUE(media::readBitmap(link("pic.bmp", "link.bmp")).has_value());

    QFile sparse(dir_.filePath(QStringLiteral("sparse.bmp")));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sparse.resize(qint64(1) << 30));
    sparse.close();
    EXPECT_FALSE(media::readBitmap(sparse.fileName()).has_value());
}

TEST_F(BitmapFiles, UnreadableFileIsRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    const QString path = write(rgb24());
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    EXPECT_FALSE(media::readBitmap(path).has_value());
}

}  // namespace
