// The bevelled panels: how a panel draws its bevel and caption, what screen
// readers see of it, and how a pressable strip answers the mouse.
#include "shell/palette.h"
#include "shell/panel.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

const QColor background{16, 32, 96};
const QColor ink{255, 255, 255};
// Measuring and drawing have to use the same flags. Trailing blanks count towards the width, so a
// caption that ends in blanks is centred with them included.
constexpr int captionFlags = Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextIncludeTrailingSpaces;

// The edge colours come from the application's palette rather than from constants, so the
// expectations follow whatever style the tests run under.
QColor light() { return QApplication::palette().color(QPalette::Active, QPalette::Light); }
QColor dark() { return QApplication::palette().color(QPalette::Active, QPalette::Dark); }

QImage drawn(BevelPanel& panel)
{
    // RGB32 makes each pixel opaque, so it can be compared directly with QColor::rgb().
    return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The caption alone, drawn at (margin, margin) on the background: what the
// panel should show, shifted to its place in the band.
QImage captionAlone(const QFont& font, const QString& caption, int margin)
{
    const QFontMetrics metrics(font);
    const QSize size = metrics.size(captionFlags, caption);
    // The border on all sides catches parts of glyphs that reach beyond the measured text box,
    // which the panel may show as well.
    QImage image(size.width() + 2 * margin, size.height() + 2 * margin, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRect(QPoint(margin, margin), size), captionFlags | Qt::AlignLeft | Qt::AlignTop, caption);
    return image;
}

// One row of the drawing table; the flag picks the fixed-pitch font instead of the proportional
// one.
struct CaptionCase {
    const char* name;
    QSize size;
    bool mono;
    const char* caption;
};

void PrintTo(const CaptionCase& row, std::ostream* out) { *out << row.name; }

class CaptionDrawing : public testing::TestWithParam<CaptionCase> {};

// Every pixel of the panel: the bevel edges in their colours, and inside
// them the caption centred across the inside, in a band of one text line
// whose top is (inside top + inside bottom - text height) / 2, clipped to the
// band; nothing else but the background.
TEST_P(CaptionDrawing, CentredInItsBandAndClipped)
{
    const CaptionCase& row = GetParam();
    QFont font = row.mono ? guide::monoFont() : guide::sansFont();
    const QString caption = QString::fromLatin1(row.caption);

    BevelPanel panel;
    panel.resize(row.size);
    panel.setFont(font);
    panel.setColors(background, ink);
    panel.setCaption(caption);
    // This runs after the panel was given its font, so only the test's copy is changed. The panel
    // has to apply the same hinting by itself, or its glyphs will not match.
    font.setHintingPreference(QFont::PreferFullHinting);  // the panel draws in whole pixels

    const int w = row.size.width();
    const int h = row.size.height();
    // The bevel is one pixel wide on each side, which leaves this area for the caption.
    const QRect inside(1, 1, w - 2, h - 2);
    const QFontMetrics metrics(font);
    const int textHeight = metrics.height();
    const int textWidth = metrics.size(captionFlags, caption).width();
    // With a text height of 15, a strip of 19 rows gives (19 - 15) / 2 = 2. A strip of 9 rows
    // gives -3: the band starts above the panel and the text loses rows at the top and at the
    // bottom.
    const int bandTop = (1 + (h - 1) - textHeight) / 2;
    // A caption wider than the inside starts left of the panel. If 26 letters took 182 pixels in
    // the strip 41 wide, this would be 1 + (39 - 182) / 2 = -70, and both ends would be cut off.
    const int left = 1 + (inside.width() - textWidth) / 2;
    // The band alone may reach over the bevel on a low strip, so it is also cut to the inside.
    const QRect clip = QRect(1, bandTop, inside.width(), textHeight).intersected(inside);
    constexpr int margin = 8;
    const QImage alone = captionAlone(font, caption, margin);

    // Holds the raised drawing from the first pass, so that the second pass can compare the
    // lowered one with it.
    QImage raisedImage;
    for (const BevelPanel::Bevel bevel : {BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered}) {
        SCOPED_TRACE(bevel == BevelPanel::Bevel::Raised ? "raised" : "lowered");
        panel.setBevel(bevel);
        const QImage image = drawn(panel);
        ASSERT_EQ(image.size(), row.size);
        const QColor topLeft = bevel == BevelPanel::Bevel::Raised ? light() : dark();
        const QColor bottomRight = bevel == BevelPanel::Bevel::Raised ? dark() : light();

        int mismatches = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                QColor expected;
                // The bottom and right edges are tested first because they own the shared corners:
                // the top-right and bottom-left pixels have the colour of these edges, not that of
                // the top and left.
                if (x == w - 1 || y == h - 1)
                    expected = bottomRight;
                else if (x == 0 || y == 0)
                    expected = topLeft;
                else if (!clip.contains(x, y))
                    expected = background;
                else {
                    // The point (left, bandTop) of the panel corresponds to (margin, margin) in
                    // the separate drawing. Anything outside that drawing lies beyond the text and
                    // must be background.
                    const QPoint at(x - left + margin, y - bandTop + margin);
                    expected = alone.rect().contains(at) ? alone.pixelColor(at) : background;
                }
                if (image.pixel(x, y) != expected.rgb() && ++mismatches <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " is "
                                  << image.pixelColor(x, y).name().toStdString() << ", expected "
                                  << expected.name().toStdString();
            }
        EXPECT_EQ(mismatches, 0);

        // Only the edge colours change with the bevel: the caption stays put.
        if (raisedImage.isNull())
            raisedImage = image;
        else
            EXPECT_EQ(image.copy(inside), raisedImage.copy(inside));
    }
}

// The sizes mix odd and even differences, so that the rounding of the centring shows, and include
// strips that are too narrow or too low for their text.
INSTANTIATE_TEST_SUITE_P(
    Panel, CaptionDrawing,
    testing::Values(
        CaptionCase{"MarqueeWiderThanTheStrip", {258, 19}, true,
                    "Made by: Ostrevan        Thanks to: Palidor and Kemvaris        "},
        CaptionCase{"CaptionStrip", {241, 17}, false, "Brawlmere Character Guide v1.9"},
        CaptionCase{"CloseStripOddSizes", {137, 25}, false, "Close"},
        CaptionCase{"BlankCaption", {60, 19}, false, " "},
        CaptionCase{"BothEndsCutOff", {41, 15}, true, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        CaptionCase{"StripLowerThanTheText", {60, 9}, false, "Hgjy"}),
    [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

// Turning a fixed-pitch caption by one character moves every visible
// character exactly one character width to the left, whatever the blanks at
// its end.
TEST(Panel, TurnedMarqueeShiftsByOneCharacter)
{
    const QString text = QStringLiteral("Made by: Ostrevan        Thanks to: Palidor and Kemvaris        ");
    BevelPanel panel;
    panel.resize(258, 19);
    panel.setFont(guide::monoFont());
    panel.setColors(background, ink);
    QFont hinted = guide::monoFont();
    hinted.setHintingPreference(QFont::PreferFullHinting);
    // The advance is measured with the hinted font, since the panel draws with full hinting and an
    // unhinted advance could differ from the real step.
    const int charWidth = QFontMetrics(hinted).horizontalAdvance(QLatin1Char('M'));
    ASSERT_GT(charWidth, 0);

    panel.setCaption(text);
    const QImage before = drawn(panel);
    // One turn moves the first character to the end. The length stays the same, and in a
    // fixed-pitch font so does the width, so the centring adds no shift of its own.
    panel.setCaption(text.mid(1) + text.left(1));
    const QImage after = drawn(panel);

    // The area is narrowed by one character so that its shifted copy stays inside the bevel. With
    // a width of 7 it covers x = 1 to 249, and the copy 8 to 256, just short of the edge at 257.
    const QRect compared(1, 1, 256 - charWidth, 17);
    EXPECT_EQ(after.copy(compared), before.copy(compared.translated(charWidth, 0)));
    // Guards against a panel that draws nothing or ignores the new caption, where the shifted
    // areas could be equal too.
    EXPECT_NE(after.copy(compared), before.copy(compared));
}

// A turning caption is copied from text drawn once; it must look exactly as
// the same caption drawn afresh, at every turn, and after the text changes to
// one that is no turn of it.
TEST(Panel, TurningCaptionLooksAsDrawnAfresh)
{
    const QString credits = QStringLiteral("Made by: Ostrevan        Thanks to: Palidor and Kemvaris        ");
    // This text shares no turn with the credits, so a drawing kept from them cannot serve for it.
    const QString other = QStringLiteral("Some other line, not a turn of the credits, wider than the strip");
    struct Strip {
        const char* name;
        QSize size;
        QFont font;
    };
    // The proportional font matters because there a turn moves the text by a different amount for
    // each character.
    const Strip strips[] = {{"marquee", {258, 19}, guide::monoFont()},
                            {"odd sizes", {203, 24}, guide::monoFont()},
                            {"proportional font", {258, 19}, guide::sansFont()}};
    for (const Strip& strip : strips) {
        SCOPED_TRACE(strip.name);
        BevelPanel afresh, turning;
        for (BevelPanel* panel : {&afresh, &turning}) {
            panel->resize(strip.size);
            panel->setFont(strip.font);
            panel->setColors(background, ink);
            panel->setBevel(BevelPanel::Bevel::Lowered);
        }
        // This setting is the only difference between the two panels, so any difference in the
        // pictures comes from it.
        turning.setCaptionTurns(true);
        QString text = credits;
        // Turn credits.size() brings the first text back and the one after it starts the next
        // round, so the step over the end of the circle is covered as well.
        for (qsizetype turn = 0; turn <= credits.size() + 1; ++turn) {
            afresh.setCaption(text);
            turning.setCaption(text);
            ASSERT_EQ(drawn(turning), drawn(afresh)) << "turn " << turn;
            text = text.mid(1) + text.left(1);
        }
        // Goes to an unrelated text, then to a turn of that text by three characters at once, and
        // then back to the credits, which were drawn earlier.
        for (const QString& next : {other, other.mid(3) + other.left(3), credits}) {
            afresh.setCaption(next);
            turning.setCaption(next);
            ASSERT_EQ(drawn(turning), drawn(afresh)) << next.toStdString();
        }
    }
}

TEST(Panel, CaptionIsAnAccessibleLabelAndRepaintsOnlyOnChange)
{
    BevelPanel panel;
    // A new panel starts with one blank as its caption, not with an empty string.
    EXPECT_EQ(panel.caption(), QStringLiteral(" "));
    EXPECT_EQ(panel.focusPolicy(), Qt::NoFocus);
    QSignalSpy changed(&panel, &BevelPanel::captionChanged);

    panel.setCaption(QStringLiteral("Close"));
    // Setting the same text again must not emit the signal, so the spy counts one change for two
    // calls.
    panel.setCaption(QStringLiteral("Close"));
    EXPECT_EQ(changed.count(), 1);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&panel);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Close"));

    // The interface fetched earlier is asked again, which shows that it reads the current caption
    // and not a copy from the time it was made.
    panel.setCaption(QStringLiteral("ade by: "));
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("ade by: "));

    PressablePanel strip;
    QAccessibleInterface* stripAccessible = QAccessible::queryAccessibleInterface(&strip);
    ASSERT_NE(stripAccessible, nullptr);
    EXPECT_EQ(stripAccessible->role(), QAccessible::Button);
    EXPECT_EQ(strip.focusPolicy(), Qt::NoFocus);

    // A name of its own stays while the caption changes.
    panel.setAccessibleName(QStringLiteral("Made by"));
    panel.setCaption(QStringLiteral("de by: M"));
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Made by"));
}

// A strip in a window, wired as the windows wire theirs: a press lowers it,
// a release raises it; the log records each signal, and the click with the
// bevel it found.
class StripFixture {
public:
    // This is a plain object made inside the test body, not a GoogleTest fixture. A constructor
    // cannot use ASSERT, so a window that does not appear is recorded with ADD_FAILURE.
    StripFixture()
    {
        host.resize(200, 100);
        // The host owns the strip as its child and deletes it, so the pointer must not be used
        // after the fixture is gone.
        strip = new PressablePanel(&host);
        strip->setGeometry(50, 40, 100, 20);
        QObject::connect(strip, &PressablePanel::mouseDown, &host, [this] {
            log << QStringLiteral("down");
            strip->setBevel(BevelPanel::Bevel::Lowered);
        });
        QObject::connect(strip, &PressablePanel::mouseUp, &host, [this] {
            log << QStringLiteral("up");
            strip->setBevel(BevelPanel::Bevel::Raised);
        });
        QObject::connect(strip, &PressablePanel::clicked, &host, [this] {
            // The bevel is read when the click arrives: "click while lowered" shows that the click
            // comes before the release raises the strip.
            log << (strip->bevel() == BevelPanel::Bevel::Lowered ? QStringLiteral("click while lowered")
                                                                  : QStringLiteral("click while raised"));
        });
        host.show();
        if (!QTest::qWaitForWindowExposed(&host))
            ADD_FAILURE() << "the test window was not exposed";
    }

    QWidget host;
    PressablePanel* strip = nullptr;
    QStringList log;
};

enum class Act { Press, Release, Move, DoubleClick };

// One mouse action; a Move step ignores its button, and the flag chooses between the strip's
// centre and a point below it.
struct MouseStep {
    Act act;
    Qt::MouseButton button;
    bool onStrip;
};

// Sends a step through the window, as the window system would: Qt routes it
// to the widget under the pointer or to the one holding the mouse.
void send(QWidget* strip, const MouseStep& step)
{
    QWindow* window = strip->window()->windowHandle();
    // The point off the strip is 15 pixels below its lower edge. In the fixture that is (50, 35)
    // in the strip and (100, 75) in the window, still inside the host 100 pixels high, so the
    // event reaches the same window.
    const QPoint local = step.onStrip ? strip->rect().center() : QPoint(strip->width() / 2, strip->height() + 15);
    const QPoint pos = strip->mapTo(strip->window(), local);
    switch (step.act) {
    case Act::Press:
        QTest::mousePress(window, step.button, {}, pos);
        break;
    case Act::Release:
        QTest::mouseRelease(window, step.button, {}, pos);
        break;
    case Act::Move:
        // A press makes Qt send later moves and the release to the pressed widget, even off it,
        // until the button comes up. The cases that leave the strip depend on this.
        QTest::mouseMove(window, pos);
        break;
    case Act::DoubleClick:
        // This sends a whole double click, two presses and two releases, so a case needs no steps
        // of its own around it.
        QTest::mouseDClick(window, step.button, {}, pos);
        break;
    }
}

// The log lists the signals in the order they must arrive, and the bevel is the one left after the
// last step.
struct StripCase {
    const char* name;
    std::vector<MouseStep> steps;
    QStringList log;
    BevelPanel::Bevel after;
};

void PrintTo(const StripCase& row, std::ostream* out) { *out << row.name; }

class StripMouse : public testing::TestWithParam<StripCase> {};

TEST_P(StripMouse, LowersRaisesAndActs)
{
    const StripCase& row = GetParam();
    // Each case gets a new window, so a strip left lowered by one case cannot affect the next.
    StripFixture fixture;
    for (const MouseStep& step : row.steps)
        send(fixture.strip, step);
    EXPECT_EQ(fixture.log, row.log);
    EXPECT_EQ(fixture.strip->bevel(), row.after);
}

const QString down = QStringLiteral("down");
const QString up = QStringLiteral("up");
const QString click = QStringLiteral("click while lowered");
constexpr auto Left = Qt::LeftButton;
constexpr auto Right = Qt::RightButton;
constexpr auto Middle = Qt::MiddleButton;
constexpr auto Raised = BevelPanel::Bevel::Raised;
constexpr auto Lowered = BevelPanel::Bevel::Lowered;

// A left button released off the strip still gives "up" and raises it, while a right one gives
// nothing there and leaves it lowered. The next right press then logs a second "down" before a
// release over the strip raises it. A double click gives two pairs of "down" and "up" but only one
// click, on the first release.
INSTANTIATE_TEST_SUITE_P(
    Panel, StripMouse,
    testing::Values(
        StripCase{"LeftClickActsThenRaises",
                  {{Act::Press, Left, true}, {Act::Release, Left, true}}, {down, click, up}, Raised},
        StripCase{"LeftPressHeldIsLowered", {{Act::Press, Left, true}}, {down}, Lowered},
        StripCase{"LeftReleasedOffTheStripRaisesWithoutAction",
                  {{Act::Press, Left, true}, {Act::Move, Left, false}, {Act::Release, Left, false}},
                  {down, up}, Raised},
        StripCase{"LeftLeavesAndComesBackStillClicks",
                  {{Act::Press, Left, true}, {Act::Move, Left, false}, {Act::Move, Left, true},
                   {Act::Release, Left, true}},
                  {down, click, up}, Raised},
        StripCase{"RightClickNeverActs",
                  {{Act::Press, Right, true}, {Act::Release, Right, true}}, {down, up}, Raised},
        StripCase{"MiddleClickNeverActs",
                  {{Act::Press, Middle, true}, {Act::Release, Middle, true}}, {down, up}, Raised},
        StripCase{"RightReleasedOffTheStripStaysLowered",
                  {{Act::Press, Right, true}, {Act::Release, Right, false}}, {down}, Lowered},
        StripCase{"StaysLoweredUntilTheNextReleaseOverIt",
                  {{Act::Press, Right, true}, {Act::Release, Right, false}, {Act::Press, Right, true},
                   {Act::Release, Right, true}},
                  {down, down, up}, Raised},
        StripCase{"DoubleClickActsOnce", {{Act::DoubleClick, Left, true}}, {down, click, up, down, up}, Raised},
        StripCase{"TwoDoubleClicksActTwice",
                  {{Act::DoubleClick, Left, true}, {Act::DoubleClick, Left, true}},
                  {down, click, up, down, up, down, click, up, down, up}, Raised}),
    [](const testing::TestParamInfo<StripCase>& info) { return std::string(info.param.name); });

}  // namespace
