// The Info window: its place on the screen, showing and hiding, the keys it
// ignores, its Close strip and what it holds.
#include "shell/Unit2.h"
#include "shell/palette.h"
#include "shell/panel.h"

#include "media/picturebox.h"
#include "tools/artgen/art.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// One row of the placement table: the main window's frame and the top-left corner the Info window
// should get over it.
struct PlaceCase {
    const char* name;
    QRect mainFrame;
    QPoint expected;
};

// GoogleTest finds this overload by the type's namespace and prints the row's name in messages;
// without it the row would appear as raw bytes.
void PrintTo(const PlaceCase& row, std::ostream* out) { *out << row.name; }

class InfoPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(InfoPlace, CentredOverTheMainWindowClampedAtZero)
{
    const PlaceCase& row = GetParam();
    // Each axis is the frame's corner plus half the size difference, and not less than 0.
    // EvenDifferences gives 100 + (261 - 199) / 2 = 131 and 50 + (446 - 168) / 2 = 189. In the
    // smaller window, (100 - 199) / 2 is -49, so x is 251; rounding down would give 250.
    EXPECT_EQ(TForm2::centredOver(row.mainFrame, QSize(199, 168)), row.expected);
}

// The Info window is 199 x 168; divisions truncate toward zero.
INSTANTIATE_TEST_SUITE_P(
    Info, InfoPlace,
    testing::Values(PlaceCase{"EvenDifferences", {100, 50, 261, 446}, {131, 189}},
                    PlaceCase{"OddDifferencesTruncate", {0, 0, 258, 417}, {29, 124}},
                    PlaceCase{"SmallerMainWindowTruncatesTowardZero", {300, 300, 100, 101}, {251, 267}},
                    PlaceCase{"MainWindowAtTheTopLeftClamps", {0, 0, 100, 100}, {0, 0}},
                    PlaceCase{"MainWindowPartlyOffTheScreenClamps", {-300, -20, 258, 441}, {0, 116}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// A main window on the screen and the Info window over it.
class InfoFixture : public testing::Test {
protected:
    void SetUp() override
    {
        main.setFixedSize(258, 417);
        main.move(200, 150);
        main.show();
        // The tests compare frame positions on the screen, so the main window has to be up before
        // any of them starts.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    }

    // An ASSERT in a helper leaves only the helper, so after a time-out the calling test still
    // runs on with its failure recorded.
    void show()
    {
        info.showInfo();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
    }

    // A left click on the Close strip, through the window.
    void clickClose()
    {
        // The click is sent to the native window, so the strip's centre has to be given in window
        // coordinates; Qt then finds the widget under it by itself.
        const QPoint at = info.Panel1->mapTo(&info, info.Panel1->rect().center());
        QTest::mouseClick(info.windowHandle(), Qt::LeftButton, {}, at);
    }

    // The main window must be declared first: the Info window takes it as parent, and members are
    // destroyed in reverse order. The child is then gone before its parent, which would otherwise
    // try to delete an object that was never on the heap.
    QWidget main;
    TForm2 info{&main};
};

TEST_F(InfoFixture, FirstShowingCentresLaterShowingsKeepThePlace)
{
    EXPECT_FALSE(info.isVisible());
    // The expected place is worked out before the first showing, from the main window's frame and
    // the Info window's fixed size.
    const QPoint centred = TForm2::centredOver(main.frameGeometry(), info.size());
    show();
    EXPECT_EQ(info.frameGeometry().topLeft(), centred);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(info.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Shown again while open: it stays where it is.
    show();
    EXPECT_EQ(info.frameGeometry().topLeft(), centred);

    // Moved by the user, hidden, and shown again after the main window moved.
    info.move(10, 20);
    clickClose();
    EXPECT_FALSE(info.isVisible());
    // Centring over this new position would put the window near (429, 424), far from (10, 20), so
    // a window centred a second time could not pass.
    main.move(400, 300);
    show();
    EXPECT_EQ(info.frameGeometry().topLeft(), QPoint(10, 20));
}

TEST_F(InfoFixture, MainWindowNearTheTopLeftPutsItAtZero)
{
    main.move(0, 0);
    // Both differences are negative here, about (120 - 199) / 2 = -39 and (100 - 168) / 2 = -34,
    // so both coordinates are clamped.
    main.setFixedSize(120, 100);
    show();
    EXPECT_EQ(info.frameGeometry().topLeft(), QPoint(0, 0));
}

TEST_F(InfoFixture, CloseStripHidesAndIsRaisedWhenShownAgain)
{
    show();
    // The bevel is recorded inside the signal because the strip is raised again by the time the
    // click returns. The list must end with exactly one entry, which also shows that one click
    // gives one signal.
    std::vector<BevelPanel::Bevel> atClick;
    QObject::connect(info.Panel1, &PressablePanel::clicked, &info,
                     [&] { atClick.push_back(info.Panel1->bevel()); });
    clickClose();
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(atClick, std::vector{BevelPanel::Bevel::Lowered});
    // The click hides the window before the strip is raised, so this checks that the release still
    // takes effect on a hidden window.
    EXPECT_EQ(info.Panel1->bevel(), BevelPanel::Bevel::Raised);

    show();
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(info.Panel1->bevel(), BevelPanel::Bevel::Raised);
}

TEST_F(InfoFixture, RightButtonOnTheCloseStripOnlyLowersIt)
{
    show();
    const QPoint at = info.Panel1->mapTo(&info, info.Panel1->rect().center());
    QTest::mousePress(info.windowHandle(), Qt::RightButton, {}, at);
    EXPECT_EQ(info.Panel1->bevel(), BevelPanel::Bevel::Lowered);
    QTest::mouseRelease(info.windowHandle(), Qt::RightButton, {}, at);
    EXPECT_EQ(info.Panel1->bevel(), BevelPanel::Bevel::Raised);
    EXPECT_TRUE(info.isVisible());
}

TEST_F(InfoFixture, CloseBoxHidesAndKeepsPlaceAndContents)
{
    show();
    info.move(30, 40);
    const QString text = info.Memo1->toPlainText();
    // Closing must only hide the window: the same object is shown again below, with its place and
    // text unchanged.
    info.windowHandle()->close();  // as the title bar's close box does
    EXPECT_FALSE(info.isVisible());
    EXPECT_TRUE(main.isVisible());

    show();
    EXPECT_EQ(info.frameGeometry().topLeft(), QPoint(30, 40));
    EXPECT_EQ(info.Memo1->toPlainText(), text);
}

TEST_F(InfoFixture, EscDoesNothing)
{
    show();
    // The key goes first to the memo, where a user's focus would be, and then to the window
    // directly, so that a memo that swallowed it could not hide a reaction of the window.
    QTest::keyClick(info.Memo1, Qt::Key_Escape);
    EXPECT_TRUE(info.isVisible());
    QTest::keyClick(&info, Qt::Key_Escape);
    EXPECT_TRUE(info.isVisible());
    EXPECT_TRUE(main.isVisible());
}

TEST(Info, WindowAndControls)
{
    QWidget main;
    TForm2 info(&main);
    EXPECT_TRUE(info.isWindow());
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(info.size(), QSize(199, 168));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(info.minimumSize(), info.maximumSize());
    EXPECT_TRUE(info.windowFlags() & Qt::WindowCloseButtonHint);
    // The two hints are tested as one mask, so the check fails if either button is present.
    EXPECT_FALSE(info.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(info.palette().color(QPalette::Window), guide::windowBlue);

    EXPECT_EQ(info.Memo1->geometry(), QRect(8, 8, 185, 113));
    EXPECT_TRUE(info.Memo1->isReadOnly());
    EXPECT_TRUE(info.Memo1->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(info.Memo1->palette().color(QPalette::Base), guide::windowBlue);
    EXPECT_EQ(info.Memo1->palette().color(QPalette::Text), guide::textBlue);
    QStringList paragraphs;
    // A text block is a paragraph, however many lines it wraps into, so the count does not depend
    // on the font. Five are compared word for word and the last two only by the form of an
    // address.
    for (QTextBlock block = info.Memo1->document()->begin(); block.isValid(); block = block.next())
        paragraphs << block.text();
    ASSERT_EQ(paragraphs.size(), 7);
    EXPECT_EQ(paragraphs.mid(0, 5),
              (QStringList{"BM2 Character guide v1.9 made by ", "Ostrevan. Special thanks to ",
                           "Palidor and Kemvaris. ", "", "Check out these sites:"}));
    for (const QString& address : paragraphs.mid(5))
        EXPECT_TRUE(address.startsWith(QStringLiteral("http://")) && address.contains(QStringLiteral(".example.")))
            << address.toStdString();
    QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(info.Memo1);
    ASSERT_NE(memo, nullptr);
    ASSERT_NE(memo->textInterface(), nullptr);
    EXPECT_TRUE(memo->textInterface()->text(0, memo->textInterface()->characterCount()).startsWith("BM2 "));

    // The strip ends at x = 56 + 137 = 193, the same right edge as the memo's 8 + 185.
    EXPECT_EQ(info.Panel1->geometry(), QRect(56, 136, 137, 25));
    EXPECT_EQ(info.Panel1->caption(), QStringLiteral("Close"));
    EXPECT_EQ(info.Panel1->toolTip(), QStringLiteral("Close"));
    EXPECT_EQ(info.Panel1->bevel(), BevelPanel::Bevel::Raised);

    EXPECT_EQ(info.Image1->pos(), QPoint(8, 128));
    EXPECT_TRUE(info.Image1->transparent());
}

// The logo compiled into the program: 32 x 30, drawn with its bottom-left
// colour left out, so that the window's blue shows there.
TEST(Info, LogoIsDrawnTransparent)
{
    // Stops here with a clear message, since without the resource every check below would fail for
    // a less obvious reason.
    ASSERT_TRUE(QFile::exists(art::logoResource())) << "the logo resource is not linked in";
    QWidget main;
    TForm2 info(&main);
    const QImage logo = info.Image1->picture().image;
    ASSERT_EQ(logo.size(), QSize(32, 30));
    EXPECT_EQ(info.Image1->geometry(), QRect(8, 128, 32, 30));

    const QImage window = info.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Rows count downward from 0, so the bottom-left pixel of a logo 30 rows high is (0, 29).
    const QRgb leftOut = logo.pixel(0, 29);
    int shown = 0;
    int wrong = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb source = logo.pixel(x, y);
            // Pixels of an RGB32 image read back with full alpha, so the logo's colour is made
            // opaque before the two are compared.
            const QRgb expected = source == leftOut ? guide::windowBlue.rgb() : source | 0xff000000;
            // Counting the pixels that are really drawn keeps the test from passing on a logo of
            // one flat colour, where everything would be left out.
            shown += source != leftOut;
            // Every wrong pixel is counted, but only the first five are reported, which keeps a
            // shifted logo from flooding the log.
            if (window.pixel(8 + x, 128 + y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "logo pixel " << x << "," << y;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(shown, 0);
}

}  // namespace
