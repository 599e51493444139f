// The artwork compiled into the program: the application icon (32 x 32,
// a palette of at most 256 colours) and the Info window's logo (32 x 30, 24
// bits, an orange-and-yellow figure on black with a black bottom-left pixel),
// and their twins at twice the size, the same drawings in finer pixels.
#include "bmp_header.h"
#include "tools/artgen/art.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::uint32_t be32(const QByteArray& b, int at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

QByteArray resource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ArtResources, IconIs32By32WithAPaletteOf256Colours)
{
    ASSERT_TRUE(QFile(art::iconResource()).exists());
    const QByteArray png = resource(art::iconResource());
    ASSERT_GT(png.size(), 33);
    ASSERT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    ASSERT_EQ(png.mid(12, 4), QByteArray("IHDR"));
    EXPECT_EQ(be32(png, 16), 32u);
    EXPECT_EQ(be32(png, 20), 32u);
    EXPECT_EQ(int(png[24]), 8) << "bit depth";
    EXPECT_EQ(int(png[25]), 3) << "colour type: palette";

    int paletteColours = -1;
    for (int at = 8; at + 8 <= png.size(); at += 12 + int(be32(png, at)))
        if (png.mid(at + 4, 4) == "PLTE")
            paletteColours = int(be32(png, at)) / 3;
    EXPECT_GT(paletteColours, 16);
    EXPECT_LE(paletteColours, 256);

    const QImage icon = QImage::fromData(png);
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
}

TEST(ArtResources, LogoIsAnOrangeAndYellowFigureOnBlack)
{
    ASSERT_TRUE(QFile(art::logoResource()).exists());
    const art_test::Parsed parsed = art_test::parseBmp24(resource(art::logoResource()));
    ASSERT_TRUE(parsed.bmp) << parsed.fault.toStdString();
    const art_test::Bmp24& logo = *parsed.bmp;
    EXPECT_EQ(logo.width, 32);
    EXPECT_EQ(logo.height, 30);
    EXPECT_EQ(logo.pixel(0, logo.height - 1), qRgb(0, 0, 0)) << "the transparent colour is the bottom-left pixel's";

    int figure = 0;
    int yellow = 0;
    int orange = 0;
    int cold = 0;
    for (int y = 0; y < logo.height; ++y)
        for (int x = 0; x < logo.width; ++x) {
            const QRgb px = logo.pixel(x, y);
            if (px == qRgb(0, 0, 0))
                continue;
            ++figure;
            cold += !(qRed(px) >= qGreen(px) && qGreen(px) >= qBlue(px) && qRed(px) > 150);
            yellow += qGreen(px) >= 200;
            orange += qGreen(px) < 160;
        }
    EXPECT_GT(figure, logo.width * logo.height / 5);
    EXPECT_LT(figure, logo.width * logo.height * 4 / 5) << "too little black ground left";
    EXPECT_EQ(cold, 0) << "figure pixels that are neither orange nor yellow";
    EXPECT_GT(yellow, 0);
    EXPECT_GT(orange, 0);
}

// Each 2 x 2 block of the twin averages to about the pixel of the 1x image
// (colour and coverage), and many blocks are not of one colour: the same
// drawing on twice as many pixels, not the pixels doubled.
void expectTwinOf(const QImage& single, const QImage& twin)
{
    ASSERT_EQ(twin.size(), single.size() * 2);
    const QImage a = single.convertToFormat(QImage::Format_ARGB32);
    const QImage b = twin.convertToFormat(QImage::Format_ARGB32);
    double difference = 0;
    int mixed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb block[] = {b.pixel(2 * x, 2 * y), b.pixel(2 * x + 1, 2 * y), b.pixel(2 * x, 2 * y + 1),
                                  b.pixel(2 * x + 1, 2 * y + 1)};
            mixed += !(block[0] == block[1] && block[0] == block[2] && block[0] == block[3]);
            for (const int shift : {0, 8, 16, 24}) {  // blue, green, red, alpha
                const auto channel = [shift](QRgb px) { return int((px >> shift) & 0xff); };
                const int sum = channel(block[0]) + channel(block[1]) + channel(block[2]) + channel(block[3]);
                difference += std::abs(sum / 4.0 - channel(a.pixel(x, y)));
            }
        }
    const double pixels = double(a.width()) * a.height();
    EXPECT_LT(difference / (4 * pixels), 12.0) << "not the same drawing";
    EXPECT_GT(mixed / pixels, 0.1) << "pixel-doubled";
}

TEST(ArtResources, IconTwinIs64By64WithAPaletteOfTheSameDrawing)
{
    const QImage icon(QStringLiteral(":/art/icon.png"));
    const QImage twin(QStringLiteral(":/art/icon@2x.png"));
    ASSERT_FALSE(twin.isNull()) << "no :/art/icon@2x.png";
    EXPECT_EQ(twin.size(), QSize(64, 64));
    EXPECT_EQ(twin.format(), QImage::Format_Indexed8);
    EXPECT_LE(twin.colorCount(), 256);
    expectTwinOf(icon, twin);
}

TEST(ArtResources, LogoTwinIs64By60OnBlackOfTheSameDrawing)
{
    const art_test::Parsed single = art_test::parseBmp24(resource(":/art/logo.bmp"));
    const art_test::Parsed parsed = art_test::parseBmp24(resource(":/art/logo@2x.bmp"));
    ASSERT_TRUE(single.bmp) << single.fault.toStdString();
    ASSERT_TRUE(parsed.bmp) << parsed.fault.toStdString();
    EXPECT_EQ(parsed.bmp->width, 64);
    EXPECT_EQ(parsed.bmp->height, 60);
    EXPECT_EQ(parsed.bmp->pixel(0, 59), qRgb(0, 0, 0)) << "the transparent colour is the bottom-left pixel's";
    expectTwinOf(QImage(QStringLiteral(":/art/logo.bmp")), QImage(QStringLiteral(":/art/logo@2x.bmp")));
}

}  // namespace
