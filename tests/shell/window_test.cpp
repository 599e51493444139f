// The main window's layout, its keyboard chain, the credits marquee, the
// real message box, the application title and the error box.
#include "fixtures.h"

#include "shell/application.h"
#include "shell/palette.h"
#include "shell/panel.h"
#include "media/picturebox.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Checks the main window from outside, by reading widget state, sending keys and clicks and
// calling the marquee's tick handler directly. Each test of the window or the message box builds
// its own WindowFixture and works on the form it hands out. Tests that depend on focus, exposure
// or screen position show the window and wait for it first, while the rest read it unshown. The
// last two tests need no window: one runs a table of file names through a function, the other
// borrows the running application object and swaps its error sink for the length of the test.
TEST(MainWindow, LayoutAtItsStatedBounds)
{
    WindowFixture f;
    Tform1& w = f.form();
    EXPECT_EQ(w.windowTitle(), "Brawlmere 2  Character Guide");
    EXPECT_EQ(w.size(), QSize(258, 417));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);

    // Each rectangle is relative to the control's parent, so that of a nested control is not in
    // window coordinates. The scrollpanel row ends at 398 + 19 = 417, flush with the bottom of the
    // window, and has its full width of 258.
    const std::pair<QWidget*, QRect> bounds[] = {
        {w.Memo1, {8, 216, 241, 177}},  {w.Panel1, {8, 35, 241, 150}},
        {w.Image1, {1, 0, 239, 149}},   {w.scrollpanel, {0, 398, 258, 19}},
        {w.chars, {8, 8, 121, 21}},     {w.attacks, {136, 8, 113, 21}},
        {w.Panel2, {8, 192, 241, 17}},
    };
    for (const auto& [control, rect] : bounds)
        EXPECT_EQ(control->geometry(), rect) << control->objectName().toStdString();

    EXPECT_EQ(w.palette().color(QPalette::Window), guide::windowBlue);
    EXPECT_EQ(w.Memo1->palette().color(QPalette::Base), guide::windowBlue);
    EXPECT_EQ(w.Memo1->palette().color(QPalette::Text), guide::textBlue);
    EXPECT_EQ(w.chars->palette().color(QPalette::Button), guide::panelBlue);
    EXPECT_EQ(w.Memo1->font().pixelSize(), 11);
    EXPECT_EQ(w.scrollpanel->font().family(), "Liberation Mono");
    EXPECT_TRUE(w.Memo1->isReadOnly());
    EXPECT_EQ(w.chars->count(), 27);
    // The limit lies above the 27 entries, so it never cuts the drop-down list short.
    EXPECT_EQ(w.chars->maxVisibleItems(), 99);
    EXPECT_EQ(w.chars->toolTip(), "Characters");
    EXPECT_EQ(w.attacks->toolTip(), "Attacks");
    EXPECT_EQ(w.Panel2->toolTip(), "Info");
    EXPECT_EQ(w.Panel2->caption(), "Brawlmere Character Guide v1.9");
    EXPECT_EQ(w.Timer1->interval(), 100);
    EXPECT_TRUE(w.Timer1->isActive());
}

TEST(MainWindow, ScreenReaderNames)
{
    WindowFixture f;
    f.form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form()));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.form().chars)->text(QAccessible::Description), "Characters");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.form().attacks)->text(QAccessible::Description), "Attacks");
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(f.form().Memo1);
    // A widget without a text interface returns null here, and the next check would dereference
    // it.
    ASSERT_NE(pane->textInterface(), nullptr);
    EXPECT_TRUE(pane->textInterface()->text(0, pane->textInterface()->characterCount()).contains("Brawlmere 2"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.form().Panel2)->text(QAccessible::Name),
              "Brawlmere Character Guide v1.9");
}

TEST(MainWindow, TabMovesBetweenTheTwoListsOnly)
{
    WindowFixture f;
    Tform1& w = f.form();
    w.show();
    // Focus follows the active window, so without activation and the wait below focusWidget()
    // would not report these lists.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.chars->setFocus();
    QTest::keyClick(w.chars, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.attacks);
    // Tab on the second list wraps round to the first, which shows that no third control sits in
    // the chain. Memo1 stays out of it because ClickFocus accepts the mouse but not Tab.
    QTest::keyClick(w.attacks, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.chars);
    QTest::keyClick(w.chars, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), w.attacks);
    EXPECT_EQ(w.Memo1->focusPolicy(), Qt::ClickFocus);
}

TEST(MainWindow, OpensInTheMiddleOfTheScreen)
{
    WindowFixture f;
    f.form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form()));
    const QRect area = f.form().screen()->availableGeometry();
    // The division drops a half pixel: on an area 1080 high, (1080 - 417) / 2 gives 331.
    EXPECT_EQ(f.form().x(), area.x() + (area.width() - 258) / 2);
    EXPECT_EQ(f.form().y(), area.y() + (area.height() - 417) / 2);
}

TEST(MainWindow, PaneHoldsOneParagraphPerLine)
{
    WindowFixture f;
    f.chooseEntry("Maudrec");
    const QStringList lines = f.paneLines();
    // Stops the test here on a short list, since the indexes below reach 4.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "HERO");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "Armorclass: 1");
}

TEST(Marquee, TurnsOneCharacterPerTick)
{
    WindowFixture f;
    Tform1& w = f.form();
    // From here only the direct calls to Timer1Timer() move the text, so the ticks can be counted
    // exactly.
    w.Timer1->stop();
    const QString initial = "Made by: Ostrevan        Thanks to: Palidor and Kemvaris        ";
    ASSERT_EQ(w.marqueeText(), initial);
    EXPECT_EQ(w.scrollpanel->caption(), " ") << "a blank until the first tick";
    w.Timer1Timer();
    // One tick moves the first character to the end, so the text now starts with "ade by:" and
    // ends with "M".
    const QString first = initial.mid(1) + initial.left(1);
    EXPECT_EQ(w.scrollpanel->caption(), first);
    // Starts at 1 because one tick is already done; n - 1 more complete the full turn.
    for (int i = 1; i < initial.size(); ++i)
        w.Timer1Timer();
    EXPECT_EQ(w.scrollpanel->caption(), initial) << "after n ticks";
    w.Timer1Timer();
    EXPECT_EQ(w.scrollpanel->caption(), first) << "after n + 1 ticks";

    f.chooseEntry("Vorn");
    f.chooseTopic("Ram Fist");
    EXPECT_EQ(w.scrollpanel->caption(), first) << "choices leave the marquee alone";
}

// The real message box, closed by the test from inside its own event loop.
TEST(MessageBox, TitleTextOneOkButtonAndTheMarqueeMovesMeanwhile)
{
    WindowFixture f;
    media::ModalMessageBox box;
    QString title, text;
    QStringList buttons;
    bool modal = false;
    QString captionWhenOpened, captionWhenClosed;
    // Armed before show(), which does not return until the box closes; the callback runs inside
    // the box's own event loop. If no modal widget is found, the results keep their initial values
    // and the checks at the end fail.
    QTimer::singleShot(50, [&] {
        QWidget* open = QApplication::activeModalWidget();
        if (!open)
            return;
        modal = open->isModal();
        title = open->windowTitle();
        for (auto* label : open->findChildren<QLabel*>())
            text += label->text();
        for (auto* button : open->findChildren<QPushButton*>())
            buttons << button->text();
        captionWhenOpened = f.form().scrollpanel->caption();
        // The pointer is captured by value because it is a local of the outer callback, which has
        // returned by then. At one tick per 100 ms, 350 ms leaves room for about three ticks, far
        // less than a full turn of the text.
        QTimer::singleShot(350, [&, open] {
            captionWhenClosed = f.form().scrollpanel->caption();
            if (auto* ok = open->findChild<QPushButton*>())
                QTest::mouseClick(ok, Qt::LeftButton);
        });
    });
    // Whatever happens above, the box does not stay open.
    QTimer failSafe;
    // Well beyond the 50 + 350 ms of the normal course. The timer repeats, so a box that appears
    // late is closed too.
    failSafe.setInterval(2000);
    QObject::connect(&failSafe, &QTimer::timeout, [] {
        if (QWidget* open = QApplication::activeModalWidget())
            open->close();
    });
    failSafe.start();
    box.show("Couldn't find sel1.wav");
    EXPECT_TRUE(modal);
    EXPECT_EQ(title, media::applicationTitle());
    EXPECT_EQ(text, "Couldn't find sel1.wav");
    EXPECT_EQ(buttons, QStringList{"OK"});
    EXPECT_NE(captionWhenOpened, captionWhenClosed) << "the marquee keeps moving while the box is open";
}

TEST(ApplicationTitle, FromTheProgramFileName)
{
    // The folder goes, then everything from the first dot on, so "My.Prog.exe" gives "My". The
    // first letter keeps its case and the rest turn to lower case: "ViewerApp" becomes
    // "Viewerapp", while "guide" stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/guide/guide", "guide"},   {"GUIDE.EXE", "Guide"},     {"My.Prog.exe", "My"},
        {"/a/b/ViewerApp", "Viewerapp"}, {"x", "x"},                  {"bm2guide.v2", "bm2guide"},
    };
    for (const auto& [file, title] : cases)
        EXPECT_EQ(media::applicationTitleFor(file), title) << file;
}

// An exception that escapes a handler reaches the error box; the program goes on.
TEST(ErrorBox, CatchesWhatEscapesAHandler)
{
    // The cast is unchecked, so the test program must have created its application object as a
    // GuideApplication.
    auto* app = static_cast<GuideApplication*>(QApplication::instance());
    QStringList errors;
    app->setErrorSink([&](const QString& text) { errors << text; });

    struct Thrower : QObject {
        bool event(QEvent* e) override
        {
            // Only the posted User event throws; other events take the normal path.
            if (e->type() == QEvent::User)
                throw std::runtime_error("bad page");
            return QObject::event(e);
        }
    } thrower;
    // The event queue takes ownership of the event, which therefore has to come from new. Delivery
    // happens in processEvents() below.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    // The sink holds a reference to the local list, so it must be removed before the test returns.
    app->setErrorSink({});
    EXPECT_EQ(errors, QStringList{"bad page"});
}

}  // namespace
