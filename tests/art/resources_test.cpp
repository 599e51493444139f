// The artwork compiled into the program: the application icon (32 x 32,
// a palette of at most 256 colours, compiled in as pixels) and the Info
// window's logo (32 x 30, 24 bits, an orange-and-yellow figure on black with a
// black bottom-left pixel), and their twins at twice the size, the same
// drawings in finer pixels.
#include "bmp_header.h"
#include "twin_likeness.h"
#include "tools/artgen/art.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QByteArray resource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The icon as artgen also writes it, a palette PNG, read by Qt's own PNG
// reader: what the compiled-in pixels must show.
QImage iconPng(const QString& name)
{
    const QString path = QStringLiteral(GUIDE_ART_DIR "/") + name;
    const QByteArray png = resource(path);
    EXPECT_GT(png.size(), 33) << path.toStdString();
    if (png.size() <= 33)
        return {};
    EXPECT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.mid(12, 4), QByteArray("IHDR"));
    EXPECT_EQ(int(png[24]), 8) << "bit depth";
    EXPECT_EQ(int(png[25]), 3) << "colour type: palette";
    return QImage::fromData(png, "PNG");
}

// The compiled-in image beside the PNG's: same size, palette and pixels.
void expectSameIcon(const QImage& compiled, const QImage& png)
{
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(compiled.format(), QImage::Format_Indexed8);
    EXPECT_EQ(png.format(), QImage::Format_Indexed8);
    ASSERT_EQ(compiled.size(), png.size());
    EXPECT_EQ(compiled.colorTable(), png.colorTable());
    int different = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            different += compiled.pixel(x, y) != png.pixel(x, y);
    EXPECT_EQ(different, 0) << "pixels unlike the PNG's";
}

TEST(ArtResources, IconIs32By32WithAPaletteOf256Colours)
{
    const QImage icon = art::icon();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    ASSERT_EQ(icon.format(), QImage::Format_Indexed8);
    const QList<QRgb> palette = icon.colorTable();
    EXPECT_GT(palette.size(), 16);
    EXPECT_LE(palette.size(), 256);
    ASSERT_FALSE(palette.isEmpty());
    EXPECT_EQ(qAlpha(palette[0]), 0) << "index 0 is the clear entry";
    for (qsizetype i = 1; i < palette.size(); ++i)
        EXPECT_EQ(qAlpha(palette[i]), 255) << "entry " << i;

    // A shield on a clear ground: clear corners, an opaque middle.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 12)), 255);
    int clear = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            clear += qAlpha(icon.pixel(x, y)) == 0;
    EXPECT_GT(clear, 32 * 32 / 10);
    EXPECT_LT(clear, 32 * 32 / 2);
}

TEST(ArtResources, CompiledInIconsArePixelForPixelTheIconPngs)
{
    expectSameIcon(art::icon(), iconPng(QStringLiteral("icon.png")));
    expectSameIcon(art::iconTwice(), iconPng(QStringLiteral("icon@2x.png")));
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
    const art_test::TwinLikeness likeness = art_test::twinLikeness(
        a.width(), a.height(), [&a](int x, int y) { return a.pixel(x, y); },
        [&b](int x, int y) { return b.pixel(x, y); }, {0, 8, 16, 24});  // blue, green, red, alpha
    EXPECT_LT(likeness.meanDifference, 12.0) << "not the same drawing";
    EXPECT_GT(likeness.mixedShare, 0.1) << "pixel-doubled";
}

TEST(ArtResources, IconTwinIs64By64WithAPaletteOfTheSameDrawing)
{
    const QImage icon = art::icon();
    const QImage twin = art::iconTwice();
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
