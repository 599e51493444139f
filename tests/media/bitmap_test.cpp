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
        palette << qRgb(i * 255 / (n - 1), 255 - i * 255 / (n - 1), 7);
    return palette;
}

// A 3 x 2 picture of 24 bits, bottom row first, the base of most damaged files.
QByteArray rgb24(int headerSize = 40)
{
    Dib d;
    d.headerSize = headerSize;
    d.width = 3;
    d.height = 2;
    d.pixels = packRows(3, 2, 24, colourAt);
    return encode(d);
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

// 4 x 2 in run-length code: a run of colour 1 on the bottom row; on the top
// row three literal pixels 2, 3, 4 and a run of colour 5. The truncated one
// ends after the bottom row, between two codes, which Qt's decoder accepts.
QByteArray rle8(bool complete = true)
{
    Dib d;
    d.width = 4;
    d.height = 2;
    d.bitCount = 8;
    d.compression = 1;
    d.palette = greyRamp(6);
    d.pixels = QByteArray::fromHex("0401" "0000" "0003020304" "00" "0105" "0001");
    if (!complete)
        d.pixels.truncate(4);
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
        Accepted{"RunLength8", [] { return rle8(); }, {4, 2}, false, ramp6[1], ramp6[5]}),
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

TEST_F(BitmapFiles, UnreadableFileIsRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    const QString path = write(rgb24());
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    EXPECT_FALSE(media::readBitmap(path).has_value());
}

}  // namespace
