// artgen's bitmap writer: 24 bits, bottom-up rows padded to four bytes, for
// widths that need every amount of padding; Qt's own reader must agree.
#include "bmp_header.h"
#include "tools/artgen/bmpfile.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Builds an image of known colours for each size, encodes it with artgen::encodeBmp24 and reads
// the bytes back in two independent ways. The header parser comes first and shows the stored rows
// and padding byte by byte, which a library reader would hide; then QImage decodes the same bytes.
// A separate test feeds the encoder an ARGB32 image instead of RGB32.
struct WriterCase {
    const char* name;
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in WriterCase's namespace;
// failures then show the case name.
void PrintTo(const WriterCase& c, std::ostream* out) { *out << c.name; }

class BmpWriter : public ::testing::TestWithParam<WriterCase> {};

// qRgb keeps the low 8 bits of each channel, so wide images wrap: at x = 7 red is 290, stored as
// 34. Blue steps by 17, which repeats only after 256 columns, so no two pixels of a 239-wide row
// are alike and a shifted column shows.
QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(10 + x * 40, 20 + y * 60, 5 + (x + y) * 17));
    return image;
}

TEST_P(BmpWriter, WritesBottomUpRowsPaddedToFourBytes)
{
    const WriterCase& c = GetParam();
    const QImage image = pattern(c.width, c.height);
    const QByteArray bytes = artgen::encodeBmp24(image);

    const art_test::Parsed parsed = art_test::parseBmp24(bytes);
    ASSERT_TRUE(parsed.bmp) << parsed.fault.toStdString();
    const art_test::Bmp24& bmp = *parsed.bmp;
    ASSERT_EQ(bmp.width, c.width);
    ASSERT_EQ(bmp.height, c.height);
    EXPECT_EQ(bmp.stride % 4, 0);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x)
            EXPECT_EQ(bmp.pixel(x, y), image.pixel(x, y)) << "at " << x << ", " << y;
        // Padding runs from the end of the pixel bytes to the stride: for width 2 these are bytes
        // 6 and 7 of an 8-byte row.
        for (int pad = c.width * 3; pad < bmp.stride; ++pad)
            EXPECT_EQ(bmp.pixels[y * bmp.stride + pad], '\0') << "padding of stored row " << y;
    }
    // The first stored pixel is the bottom-left one.
    EXPECT_EQ(qRgb(quint8(bmp.pixels[2]), quint8(bmp.pixels[1]), quint8(bmp.pixels[0])), image.pixel(0, c.height - 1));

    // QImage's comparison also looks at the format, hence the conversion. A failed decode gives a
    // null image, which the size check catches.
    const QImage read = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(read.size(), image.size());
    EXPECT_EQ(read, image);
}

// Row bytes 3, 6, 9, 12 and 717 round up to 4, 8, 12, 12 and 720, so the padding is 1, 2, 3, 0 and
// 3 bytes.
INSTANTIATE_TEST_SUITE_P(Widths, BmpWriter,
                         ::testing::Values(WriterCase{"OnePixelPadsThree", 1, 3}, WriterCase{"TwoPixelsPadTwo", 2, 2},
                                           WriterCase{"ThreePixelsPadOne", 3, 2}, WriterCase{"FourPixelsNoPad", 4, 1},
                                           WriterCase{"BoxWidthPadsThree", 239, 2}),
                         [](const ::testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

TEST(BmpWriterAlpha, DropsAlphaAndKeepsTheColour)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(200, 100, 50, 255));
    image.setPixel(1, 0, qRgba(10, 20, 30, 255));
    const art_test::Parsed parsed = art_test::parseBmp24(artgen::encodeBmp24(image));
    ASSERT_TRUE(parsed.bmp) << parsed.fault.toStdString();
    EXPECT_EQ(parsed.bmp->pixel(0, 0), qRgb(200, 100, 50));
    EXPECT_EQ(parsed.bmp->pixel(1, 0), qRgb(10, 20, 30));
}

}  // namespace
