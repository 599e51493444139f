// The picture box on a panel-blue parent: centring, clipping, the keyed
// transparent colour, and when it repaints. Checked on a grab of the parent.
#include "bmp_writer.h"
#include "media/picturebox.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QRgb panelBlue = qRgb(16, 32, 104);

// A picture whose every pixel tells its own coordinates.
QImage coordinatePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 100 + x / 256));
    return image;
}

class PictureBoxOnPanel : public ::testing::Test {
protected:
    PictureBoxOnPanel()
    {
        const QSize box(239, 149);
        panel_.resize(box);
        panel_.setAutoFillBackground(true);
        QPalette palette = panel_.palette();
        palette.setColor(QPalette::Window, QColor(panelBlue));
        panel_.setPalette(palette);
        box_ = new media::PictureBox(&panel_);
        box_->setGeometry(0, 0, box.width(), box.height());
    }

    QImage shown() { return panel_.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Compares what is shown with what should be, pixel by pixel; reports the
    // number of wrong pixels and the first of them.
    static ::testing::AssertionResult sameImage(const QImage& actual, const QImage& expected)
    {
        if (actual.size() != expected.size())
            return ::testing::AssertionFailure() << "size differs";
        int wrong = 0;
        QString first;
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x)
                if (actual.pixel(x, y) != expected.pixel(x, y) && wrong++ == 0)
                    first = QStringLiteral("(%1,%2): %3 instead of %4")
                                .arg(x).arg(y)
                                .arg(actual.pixel(x, y), 8, 16)
                                .arg(expected.pixel(x, y), 8, 16);
        if (wrong == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << wrong << " wrong pixels, first " << first.toStdString();
    }

    QWidget panel_;
    media::PictureBox* box_;
};

TEST_F(PictureBoxOnPanel, StartsEmptyTransparentAndShowsOnlyThePanel)
{
    EXPECT_TRUE(box_->transparent());
    EXPECT_TRUE(box_->picture().image.isNull());
    QImage expected(239, 149, QImage::Format_RGB32);
    expected.fill(panelBlue);
    EXPECT_TRUE(sameImage(shown(), expected));
}

TEST_F(PictureBoxOnPanel, IsAnAccessibleGraphicNamedPicture)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box_);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Graphic);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Picture"));
}

struct Placement {
    const char* name;
    QSize picture;
    QPoint origin;  // where the picture's top-left corner lands in the 239 x 149 box
    friend void PrintTo(const Placement& c, std::ostream* os) { *os << c.name; }
};

class PictureBoxCentring : public PictureBoxOnPanel, public ::testing::WithParamInterface<Placement> {};

TEST_P(PictureBoxCentring, DrawsUnscaledCentredAndClipped)
{
    const Placement& c = GetParam();
    const QImage picture = coordinatePicture(c.picture.width(), c.picture.height());
    box_->setTransparent(false);
    box_->setPicture({picture, false});

    QImage expected(239, 149, QImage::Format_RGB32);
    expected.fill(panelBlue);
    for (int y = 0; y < 149; ++y)
        for (int x = 0; x < 239; ++x) {
            const QPoint at = QPoint(x, y) - c.origin;
            if (picture.rect().contains(at))
                expected.setPixel(x, y, picture.pixel(at));
        }
    EXPECT_TRUE(sameImage(shown(), expected));
}

// An odd difference leaves the extra pixel of margin or of cut-off on the
// right and at the bottom.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PictureBoxCentring,
    ::testing::Values(Placement{"SmallerEvenMargins", {39, 49}, {100, 50}},
                      Placement{"SmallerOddMargins", {100, 50}, {69, 49}},
                      Placement{"OnePixel", {1, 1}, {119, 74}},
                      Placement{"ExactFit", {239, 149}, {0, 0}},
                      Placement{"LargerEvenCutOff", {241, 151}, {-1, -1}},
                      Placement{"LargerOddCutOff", {250, 160}, {-5, -5}},
                      Placement{"WiderAndShorter", {300, 20}, {-30, 64}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Keying {
    const char* name;
    QImage picture;
    bool oneBit;
    QRgb key;  // the colour left unpainted with Transparent on
    friend void PrintTo(const Keying& c, std::ostream* os) { *os << c.name; }
};

// 4 x 3: a background colour at the bottom left and in the middle of the top
// row, a figure colour, and a colour one step off the background.
QImage figure(QRgb background, QRgb ink, QRgb nearBackground)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(ink);
    image.setPixel(0, 2, background);
    image.setPixel(1, 2, background);
    image.setPixel(2, 0, background);
    image.setPixel(3, 1, nearBackground);
    return image;
}

// A 1-bit picture with black at the bottom left: white is still the key.
QImage monochrome()
{
    QImage image(4, 3, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(1);
    image.setPixel(0, 2, 0);
    image.setPixel(2, 1, 0);
    return image;
}

class PictureBoxTransparency : public PictureBoxOnPanel, public ::testing::WithParamInterface<Keying> {
protected:
    // The box as it should look: the picture centred at (117, 73), with the
    // key colour showing the panel when keyed is set.
    QImage expectedFor(bool keyed) const
    {
        const Keying& c = GetParam();
        QImage expected(239, 149, QImage::Format_RGB32);
        expected.fill(panelBlue);
        for (int y = 0; y < c.picture.height(); ++y)
            for (int x = 0; x < c.picture.width(); ++x) {
                const QRgb colour = c.picture.pixel(x, y);
                if (!keyed || colour != c.key)
                    expected.setPixel(117 + x, 73 + y, colour);
            }
        return expected;
    }
};

TEST_P(PictureBoxTransparency, KeyColourShowsThePanelOnlyWhileOn)
{
    const Keying& c = GetParam();
    box_->setPicture({c.picture, c.oneBit});
    EXPECT_TRUE(sameImage(shown(), expectedFor(true)));
    box_->setTransparent(false);
    EXPECT_TRUE(sameImage(shown(), expectedFor(false)));
    box_->setTransparent(true);
    EXPECT_TRUE(sameImage(shown(), expectedFor(true)));
}

TEST_P(PictureBoxTransparency, SetBeforeOrAfterThePictureLooksTheSame)
{
    const Keying& c = GetParam();
    for (bool on : {false, true}) {
        media::PictureBox* before = box_;
        before->setTransparent(on);
        before->setPicture({c.picture, c.oneBit});
        const QImage setBefore = shown();

        box_ = new media::PictureBox(&panel_);
        box_->setGeometry(before->geometry());
        delete before;
        box_->setPicture({c.picture, c.oneBit});
        box_->setTransparent(on);
        EXPECT_TRUE(sameImage(shown(), setBefore)) << "Transparent " << on;
        EXPECT_TRUE(sameImage(setBefore, expectedFor(on))) << "Transparent " << on;
    }
}

// The keyed copy of a picture is made in the memory of the one before when
// the sizes agree: nothing of the earlier picture may show through.
TEST_P(PictureBoxTransparency, KeyedPictureAfterAnotherShowsOnlyItself)
{
    const Keying& c = GetParam();
    const QImage other = figure(qRgb(9, 9, 9), qRgb(40, 250, 40), qRgb(200, 0, 200));
    ASSERT_EQ(other.size(), c.picture.size());
    box_->setPicture({other, false});
    (void)shown();
    box_->setPicture({c.picture, c.oneBit});
    EXPECT_TRUE(sameImage(shown(), expectedFor(true)));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureBoxTransparency,
    ::testing::Values(
        Keying{"BottomLeftColour", figure(qRgb(0, 200, 0), qRgb(250, 40, 40), qRgb(0, 200, 1)), false,
               qRgb(0, 200, 0)},
        Keying{"WhiteBackground", figure(qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(254, 255, 255)),
               false, qRgb(255, 255, 255)},
        Keying{"OneBitKeysWhite", monochrome(), true, qRgb(255, 255, 255)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureBoxOnPanel, ChangedOnlyWhenSomethingChanges)
{
    QSignalSpy changed(box_, &media::PictureBox::changed);
    box_->setTransparent(true);
    EXPECT_EQ(changed.count(), 0);
    box_->setTransparent(false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(box_->transparent());

    const media::Picture picture{coordinatePicture(5, 5), false};
    box_->setPicture(picture);
    box_->setPicture(picture);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(box_->picture().image, picture.image);
}

TEST_F(PictureBoxOnPanel, EmptyPictureReplacesTheOldOne)
{
    box_->setPicture({coordinatePicture(20, 20), false});
    box_->setPicture({});
    QImage expected(239, 149, QImage::Format_RGB32);
    expected.fill(panelBlue);
    EXPECT_TRUE(sameImage(shown(), expected));
}

// On a screen of one device pixel per pixel the box draws the picture, not
// the twin it may hold.
TEST_F(PictureBoxOnPanel, AtOneDevicePixelPerPixelTheTwinIsNotDrawn)
{
    ASSERT_LE(box_->devicePixelRatioF(), 1.5);
    const QImage picture = coordinatePicture(20, 10);
    QImage twin(40, 20, QImage::Format_RGB32);
    twin.fill(qRgb(250, 0, 0));
    box_->setTransparent(false);
    box_->setPicture({picture, false}, twin);
    EXPECT_FALSE(box_->twice().isNull());
    QImage expected(239, 149, QImage::Format_RGB32);
    expected.fill(panelBlue);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            expected.setPixel(109 + x, 69 + y, picture.pixel(x, y));
    EXPECT_TRUE(sameImage(shown(), expected));
}

// readBoxPicture over a folder holding pics/a.bmp (3 x 2) and, as the case
// says, pics/a@2x.bmp.
struct TwinRead {
    const char* name;
    qreal ratio;
    QByteArray picture;  // null: no file
    QByteArray twin;     // null: no file
    bool loads;
    QSize twinRead;      // invalid: no twin
    friend void PrintTo(const TwinRead& c, std::ostream* os) { *os << c.name; }
};

QByteArray solid(int width, int height)
{
    bmptest::Dib d;
    d.width = width;
    d.height = height;
    d.pixels = bmptest::packRows(width, height, 24, [](int x, int y) { return qRgb(x, y, 9); });
    return bmptest::encode(d);
}

class ReadBoxPicture : public ::testing::TestWithParam<TwinRead> {};

TEST_P(ReadBoxPicture, ReadsTheTwinOnlyAboveOneAndAHalfAndOnlyWhenItLoads)
{
    const TwinRead& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("pics"));
    const auto put = [&](const char* name, const QByteArray& bytes) {
        if (bytes.isNull())
            return;
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    put("pics/a.bmp", c.picture);
    put("pics/a@2x.bmp", c.twin);
    const auto read = media::readBoxPicture(dir.path() + u'/', u"pics\\a.bmp", u"pics\\a@2x.bmp", c.ratio);
    ASSERT_EQ(read.has_value(), c.loads);
    if (read) {
        EXPECT_EQ(read->twice.isNull() ? QSize() : read->twice.size(), c.twinRead);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadBoxPicture,
    ::testing::Values(
        TwinRead{"RatioTwo", 2.0, solid(3, 2), solid(6, 4), true, {6, 4}},
        TwinRead{"RatioBetween", 1.75, solid(3, 2), solid(6, 4), true, {6, 4}},
        TwinRead{"RatioOneAndAHalf", 1.5, solid(3, 2), solid(6, 4), true, {}},
        TwinRead{"RatioOne", 1.0, solid(3, 2), solid(6, 4), true, {}},
        TwinRead{"TwinMissing", 2.0, solid(3, 2), QByteArray(), true, {}},
        TwinRead{"TwinTruncated", 2.0, solid(3, 2), solid(6, 4).left(70), true, {}},
        TwinRead{"TwinNotABitmap", 2.0, solid(3, 2), QByteArray("PK\x03\x04 no bitmap"), true, {}},
        TwinRead{"PictureMissing", 2.0, QByteArray(), solid(6, 4), false, {}},
        TwinRead{"PictureDamaged", 2.0, solid(3, 2).left(60), solid(6, 4), false, {}},
        TwinRead{"PictureEmpty", 2.0, QByteArray(""), solid(6, 4), true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
