// The guide on a screen of twice the density (this executable runs with
// QT_SCALE_FACTOR=2 on the offscreen platform, whose 800 x 600 screen is then
// 400 x 300 in the window's own pixels, smaller than the window): pictures
// with a twin at twice the size are drawn from it at full resolution, every
// other picture keeps the rules it has at 96 dpi, the window icon and the
// Info window's logo come at twice the size too, and the window's top-left
// corner stays on the screen.
#include "fixtures.h"

#include "media/picturebox.h"
#include "shell/Unit2.h"
#include "shell/palette.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QRgb panelBlue = qRgb(16, 32, 104);

// A picture whose every pixel tells its own coordinates, on a background of
// one colour in its bottom-left corner and bottom row.
QImage patterned(int width, int height, QRgb background)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, y == height - 1 ? background : qRgb(x % 256, y % 256, 90 + (x + y) % 2));
    return image;
}

class ScaleTwo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    }
};

// The picture box alone on a panel-blue parent, grabbed at the screen's
// full resolution.
class BoxAtScaleTwo : public ScaleTwo {
protected:
    BoxAtScaleTwo()
    {
        panel_.resize(239, 149);
        panel_.setAutoFillBackground(true);
        QPalette palette = panel_.palette();
        palette.setColor(QPalette::Window, QColor(panelBlue));
        panel_.setPalette(palette);
        box_ = new media::PictureBox(&panel_);
        box_->setGeometry(0, 0, 239, 149);
    }

    QImage shown()
    {
        const QImage image = panel_.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(image.size(), QSize(478, 298)) << "not grabbed at the device's resolution";
        return image;
    }

    // What should be shown: source drawn with its top-left at device pixel
    // origin, each of its pixels scale x scale device pixels, key unpainted.
    static QImage expected(const QImage& source, QPoint origin, int scale, std::optional<QRgb> key)
    {
        QImage out(478, 298, QImage::Format_RGB32);
        out.fill(panelBlue);
        for (int y = 0; y < source.height() * scale; ++y)
            for (int x = 0; x < source.width() * scale; ++x) {
                const QRgb colour = source.pixel(x / scale, y / scale) | 0xff000000u;
                if (!key || colour != *key)
                    out.setPixel(origin.x() + x, origin.y() + y, colour);
            }
        return out;
    }

    static int wrongPixels(const QImage& actual, const QImage& wanted)
    {
        int wrong = 0;
        for (int y = 0; y < wanted.height(); ++y)
            for (int x = 0; x < wanted.width(); ++x)
                wrong += actual.pixel(x, y) != wanted.pixel(x, y);
        return wrong;
    }

    QWidget panel_;
    media::PictureBox* box_;
};

TEST_F(BoxAtScaleTwo, DrawsTheTwinAtFullResolutionWhereThePictureWouldBe)
{
    const QImage picture = patterned(41, 20, qRgb(0, 200, 0));
    const QImage twin = patterned(82, 40, qRgb(0, 200, 0));
    box_->setTransparent(false);
    box_->setPicture({picture, false}, twin);
    // The 1x picture's corner is at ((239 - 41) / 2, (149 - 20) / 2) = (99, 64).
    EXPECT_EQ(wrongPixels(shown(), expected(twin, {198, 128}, 1, std::nullopt)), 0);
}

TEST_F(BoxAtScaleTwo, WithoutATwinThePictureIsDrawnAsBefore)
{
    const QImage picture = patterned(41, 20, qRgb(0, 200, 0));
    box_->setTransparent(false);
    box_->setPicture({picture, false});
    EXPECT_EQ(wrongPixels(shown(), expected(picture, {198, 128}, 2, std::nullopt)), 0);
}

TEST_F(BoxAtScaleTwo, ATwinOfAnotherSizeIsDropped)
{
    const QImage picture = patterned(41, 20, qRgb(0, 200, 0));
    for (const QSize size : {QSize(82, 41), QSize(123, 60), QSize(41, 20)}) {
        box_->setPicture({picture, false}, patterned(size.width(), size.height(), qRgb(0, 200, 0)));
        EXPECT_TRUE(box_->twice().isNull()) << size.width() << " x " << size.height();
    }
    box_->setTransparent(false);
    EXPECT_EQ(wrongPixels(shown(), expected(picture, {198, 128}, 2, std::nullopt)), 0);
}

// The twin is keyed with the picture's own transparent colour: the 1x file's
// bottom-left pixel, or white for a 1-bit picture, whatever the twin's own
// corner holds.
TEST_F(BoxAtScaleTwo, TheTwinIsKeyedOnThePicturesOwnColour)
{
    const QRgb green = qRgb(0, 200, 0);
    const QImage picture = patterned(40, 21, green);
    QImage twin = patterned(80, 42, green);
    twin.setPixel(0, 41, qRgb(255, 255, 255));  // the twin's own corner is no key
    twin.setPixel(10, 10, green);               // a key pixel inside the figure
    box_->setPicture({picture, false}, twin);
    ASSERT_TRUE(box_->transparent());
    EXPECT_EQ(wrongPixels(shown(), expected(twin, {198, 128}, 1, green)), 0);

    QImage mono(40, 21, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mono.fill(0);  // black everywhere, the bottom-left corner too
    mono.setPixel(5, 5, 1);
    QImage monoTwin(80, 42, QImage::Format_RGB32);
    monoTwin.fill(qRgb(0, 0, 0));
    monoTwin.setPixel(10, 10, qRgb(255, 255, 255));
    monoTwin.setPixel(11, 11, qRgb(255, 255, 255));
    box_->setPicture({mono, true}, monoTwin);
    EXPECT_EQ(wrongPixels(shown(), expected(monoTwin, {198, 128}, 1, qRgb(255, 255, 255))), 0);
}

// The main window over a folder of its own, whose portraits are 3 x 2.
class WindowAtScaleTwo : public ScaleTwo {
protected:
    QString portrait(const char* name) const { return f.folder() + "pics/portrets/" + name; }
    void put(const char* name, const QByteArray& bytes) const { writeFile(portrait(name), bytes); }

    WindowFixture f;
    const QImage vorn = patterned(3, 2, qRgb(0, 0, 255));
    const QImage vornTwin = patterned(6, 4, qRgb(0, 0, 255));
};

TEST_F(WindowAtScaleTwo, UsesTheTwinBesideAPortraitThatLoads)
{
    put("Vorn.bmp", bitmapBytes(vorn));
    put("Vorn@2x.bmp", bitmapBytes(vornTwin));
    f.chooseEntry("Vorn");
    EXPECT_TRUE(f.messages.shown.isEmpty());
    EXPECT_EQ(f.form().Image1->picture().image.convertToFormat(QImage::Format_RGB32), vorn);
    EXPECT_EQ(f.form().Image1->twice().convertToFormat(QImage::Format_RGB32), vornTwin);
}

struct TwinFault {
    const char* name;
    std::function<QByteArray(const QImage& twin)> bytes;  // null: no file
    friend void PrintTo(const TwinFault& c, std::ostream* os) { *os << c.name; }
};

class BadTwin : public WindowAtScaleTwo, public ::testing::WithParamInterface<TwinFault> {};

// A twin that does not load is passed over without a word: the portrait
// itself is shown as at 96 dpi.
TEST_P(BadTwin, IsIgnoredSilently)
{
    put("Vorn.bmp", bitmapBytes(vorn));
    if (const QByteArray bytes = GetParam().bytes(vornTwin); !bytes.isNull())
        put("Vorn@2x.bmp", bytes);
    f.chooseEntry("Vorn");
    EXPECT_TRUE(f.messages.shown.isEmpty()) << f.messages.shown.join(", ").toStdString();
    EXPECT_EQ(f.form().Image1->picture().image.convertToFormat(QImage::Format_RGB32), vorn);
    EXPECT_TRUE(f.form().Image1->twice().isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadTwin,
    ::testing::Values(
        TwinFault{"Missing", [](const QImage&) { return QByteArray(); }},
        TwinFault{"Truncated", [](const QImage& twin) { return bitmapBytes(twin).left(60); }},
        TwinFault{"NotABitmap", [](const QImage&) { return QByteArray("GIF89a not a bitmap at all"); }},
        TwinFault{"ZeroBytes", [](const QImage&) { return QByteArray(""); }},
        TwinFault{"NotTwiceTheSize", [](const QImage&) { return bitmapBytes(patterned(9, 6, qRgb(0, 0, 255))); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The portrait's own rules hold whatever its twin: a portrait that does not
// load gives its message and the previous picture stays, with its twin.
TEST_F(WindowAtScaleTwo, APortraitThatDoesNotLoadKeepsThePreviousPictureWhateverItsTwin)
{
    put("Vorn.bmp", bitmapBytes(vorn));
    put("Vorn@2x.bmp", bitmapBytes(vornTwin));
    f.chooseEntry("Vorn");
    ASSERT_FALSE(f.form().Image1->twice().isNull());

    QFile::remove(portrait("Aldrek.bmp"));
    put("Aldrek@2x.bmp", bitmapBytes(patterned(6, 4, qRgb(255, 0, 0))));
    f.chooseEntry("Aldrek");
    put("Brunmar.bmp", bitmapBytes(vorn).left(60));
    put("Brunmar@2x.bmp", bitmapBytes(patterned(6, 4, qRgb(255, 0, 0))));
    f.chooseEntry("Brunmar");

    EXPECT_EQ(f.messages.shown, (QStringList{"Couldn't find Aldrek.bmp", "Couldn't find Brunmar.bmp"}));
    EXPECT_EQ(f.form().Image1->picture().image.convertToFormat(QImage::Format_RGB32), vorn);
    EXPECT_EQ(f.form().Image1->twice().convertToFormat(QImage::Format_RGB32), vornTwin);
}

TEST_F(WindowAtScaleTwo, OpensWithItsTopLeftCornerOnAScreenSmallerThanItself)
{
    f.form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form()));
    const QRect area = f.form().screen()->availableGeometry();
    ASSERT_LT(area.height(), 417) << "the screen is not smaller than the window";
    ASSERT_GT(area.width(), 258);
    EXPECT_EQ(f.form().x(), area.x() + (area.width() - 258) / 2) << "still centred across";
    EXPECT_EQ(f.form().y(), area.y());
}

TEST_F(WindowAtScaleTwo, TheWindowIconComesAt32And64Pixels)
{
    f.form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form()));
    for (int i = 0; i < 100 && QGuiApplication::windowIcon().isNull(); ++i)
        QTest::qWait(10);
    const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(64, 64)));
}

// The logo's twin (64 x 60) drawn at full resolution in the logo's 32 x 30
// place, its black left out so that the window's blue shows.
TEST_F(ScaleTwo, TheInfoWindowDrawsItsLogoAtFullResolution)
{
    QWidget main;
    TForm2 info(&main);
    const QImage twin = info.Image1->twice().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(twin.size(), QSize(64, 60));
    EXPECT_EQ(info.Image1->geometry(), QRect(8, 128, 32, 30));
    const QImage window = info.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(window.size(), QSize(398, 336));
    const QRgb leftOut = info.Image1->picture().image.pixel(0, 29) | 0xff000000u;
    int wrong = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb source = twin.pixel(x, y);
            wrong += window.pixel(16 + x, 256 + y) != (source == leftOut ? guide::windowBlue.rgb() : source);
        }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
