// The navigation frame: the order of the steps of each kind of choice, what
// each choice leaves in the lists, the text pane and the picture box, and the
// user's own key and mouse events on the real lists.
#include "fixtures.h"

#include "media/picturebox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Vorn's topic list as it must stand after a choice of the entry or of one of its topics: item
// zero repeats the entry's name and stands for its overview, and the topics proper follow. The
// tests compare whole lists, so the order counts too.
const QStringList vornTopics{"Vorn", "Ram Fist", "Shoulder Charge"};

// The fixture's constructor alone brings up this page; the test makes no choice. The audio log
// must be wholly empty, so not even a "play" or "close" may reach the engine at startup.
TEST(Navigation, StartsOnTheAboutOverviewWithoutASound)
{
    WindowFixture f;
    EXPECT_EQ(f.form().chars->currentText(), "About");
    EXPECT_EQ(f.form().attacks->currentText(), "About");
    EXPECT_EQ(f.topics(), (QStringList{"About", "Keys", "Function Keys", "Standard Moves", "Commands", "Hostages"}));
    EXPECT_FALSE(f.paneLines().isEmpty());
    EXPECT_TRUE(f.form().Image1->transparent());
    EXPECT_FALSE(f.form().Image1->picture().image.isNull());
    EXPECT_TRUE(f.audio.log.isEmpty());
    EXPECT_TRUE(f.messages.shown.isEmpty());
}

// One row of the step table: how to reach the starting page, the one choice under test, and the
// exact steps that choice must log.
struct ChoiceCase {
    const char* name;
    // Runs before the log is attached, so the sounds and pages of this preparation do not appear
    // in steps.
    std::function<void(WindowFixture&)> before;
    std::function<void(WindowFixture&)> choice;
    QStringList steps;
};

void PrintTo(const ChoiceCase& row, std::ostream* out) { *out << row.name; }

class ChoiceSteps : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceSteps, RunInTheirOrder)
{
    WindowFixture f;
    GetParam().before(f);
    // The log must be made after the preparation and before the choice. Made earlier, TopicProper
    // would also list the six steps of choosing Vorn ahead of its own five.
    StepLog log(f);
    GetParam().choice(f);
    EXPECT_EQ(log.steps, GetParam().steps) << log.steps.join(" | ").toStdString();
}

// Each row starts from the transparency opposite to the one its choice sets, so "transparent on"
// or "off" marks a real change: About is transparent, Vorn's overview is not, Ram Fist is. A
// missing file puts a message in the log but does not cut the choice short: the steps after it
// still run, and only "picture" drops out when it is the picture that fails.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChoiceSteps,
    ::testing::Values(
        ChoiceCase{"RosterChoice", [](WindowFixture&) {},
                   [](WindowFixture& f) { f.chooseEntry("Vorn"); },
                   {"sound sel1.wav", "pane emptied", "transparent off", "picture", "topics rebuilt", "lines"}},
        ChoiceCase{"TopicProper", [](WindowFixture& f) { f.chooseEntry("Vorn"); },
                   [](WindowFixture& f) { f.chooseTopic("Ram Fist"); },
                   {"sound sel2.wav", "pane emptied", "transparent on", "picture", "lines"}},
        ChoiceCase{"TopicItemZero",
                   [](WindowFixture& f) { f.chooseEntry("Vorn"); f.chooseTopic("Ram Fist"); },
                   [](WindowFixture& f) { f.chooseTopic("Vorn"); },
                   {"sound sel2.wav", "pane emptied", "transparent off", "picture", "topics rebuilt", "lines"}},
        ChoiceCase{"MissingPortraitBeforeTopics",
                   [](WindowFixture& f) { QFile::remove(f.folder() + "pics/portrets/Vorn.bmp"); },
                   [](WindowFixture& f) { f.chooseEntry("Vorn"); },
                   {"sound sel1.wav", "pane emptied", "transparent off", "message Couldn't find Vorn.bmp",
                    "topics rebuilt", "lines"}},
        ChoiceCase{"MissingSoundFirst",
                   [](WindowFixture& f) { f.audio.failing << "sel1.wav"; },
                   [](WindowFixture& f) { f.chooseEntry("Vorn"); },
                   {"sound sel1.wav", "message Couldn't find sel1.wav", "pane emptied", "transparent off",
                    "picture", "topics rebuilt", "lines"}},
        ChoiceCase{"MissingTopicPictureBeforeLines",
                   [](WindowFixture& f) { f.chooseEntry("Vorn"); QFile::remove(f.folder() + "pics/attacks/vorf.bmp"); },
                   [](WindowFixture& f) { f.chooseTopic("Ram Fist"); },
                   {"sound sel2.wav", "pane emptied", "transparent on", "message Couldn't find vorf.bmp", "lines"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Walks from an overview to a topic and back by way of item zero. The text saved on the first
// visit is compared with the text after the return, so item zero must give the same page as the
// roster choice did.
TEST(Navigation, RosterThenTopicThenItemZero)
{
    WindowFixture f;
    f.chooseEntry("Vorn");
    EXPECT_EQ(f.topics(), vornTopics);
    EXPECT_EQ(f.form().attacks->currentIndex(), 0);
    const QStringList overview = f.paneLines();
    EXPECT_EQ(overview.first(), "Normal");
    EXPECT_FALSE(f.form().Image1->transparent());

    f.chooseTopic("Ram Fist");
    EXPECT_EQ(f.topics(), vornTopics);
    EXPECT_EQ(f.form().attacks->currentText(), "Ram Fist");
    EXPECT_EQ(f.form().chars->currentText(), "Vorn");
    EXPECT_TRUE(f.paneLines().first().startsWith("Costs: ("));
    EXPECT_TRUE(f.form().Image1->transparent());

    // The spy is attached just before the choice that rebuilds the topic list. If refilling the
    // list raised activated, the handler would run a second time for a choice nobody made.
    QSignalSpy activated(f.form().attacks, &QComboBox::activated);
    f.chooseTopic("Vorn");
    EXPECT_EQ(f.paneLines(), overview);
    EXPECT_EQ(f.topics(), vornTopics);
    EXPECT_EQ(f.form().attacks->currentIndex(), 0);
    EXPECT_FALSE(f.form().Image1->transparent());
    // The roster list opens sel1.wav and the topic list sel2.wav. Item zero shows the roster's
    // overview but still counts as a topic choice, hence sel2.wav twice.
    EXPECT_EQ(f.audio.log.filter("open"), (QStringList{"open sel1.wav", "open sel2.wav", "open sel2.wav"}));
    EXPECT_EQ(activated.count(), 0) << "rebuilding the list must not raise a choice";
}

// Looks at the window from inside the message box, at the moment a user would be reading it. The
// two messages fall at different stages: the sound's before the pane is emptied, the picture's
// after that but before the topic list is rebuilt.
TEST(Navigation, MessagesComeWhileThePreviousStateIsShown)
{
    WindowFixture f;
    f.chooseEntry("Vorn");
    const QStringList vornPage = f.paneLines();
    QFile::remove(f.folder() + "pics/portrets/Aldrek.bmp");
    // Set only after Vorn has been chosen. Earlier, Vorn's own choice would raise a sound message
    // too, and the recorded list would no longer hold just Aldrek's two.
    f.audio.failing << "sel1.wav";
    QStringList paneAtMessage;
    QStringList topicsAtMessage;
    f.messages.onShow = [&](const QString&) {
        paneAtMessage << f.paneLines().join('\n');
        topicsAtMessage << f.topics().join('|');
    };
    // The key identifies the image data and not just its look, so an equal key later proves that
    // the very same picture is still in the box, not a reloaded one of the same colours.
    const qint64 vornPicture = f.form().Image1->picture().image.cacheKey();
    f.chooseEntry("Aldrek");
    // Must stop the test on a mismatch, since the checks below index the recorded states at 0 and
    // 1 and would run past the end if a message had not come.
    ASSERT_EQ(f.messages.shown, (QStringList{"Couldn't find sel1.wav", "Couldn't find Aldrek.bmp"}));
    EXPECT_EQ(paneAtMessage[0], vornPage.join('\n')) << "sound message over the previous page";
    EXPECT_EQ(paneAtMessage[1], "") << "picture message over the emptied pane";
    EXPECT_EQ(topicsAtMessage[1], vornTopics.join('|')) << "topic list not yet rebuilt";
    EXPECT_EQ(f.topics().first(), "Aldrek");
    EXPECT_EQ(f.paneLines().first(), "HERO");
    EXPECT_EQ(f.form().Image1->picture().image.cacheKey(), vornPicture) << "previous picture stays";
}

// A page's picture is read while the choice's sound opens; it is still read
// on every choice, never kept from the one before.
TEST(Navigation, EveryChoiceReadsItsPictureFileAnew)
{
    WindowFixture f;
    struct Step {
        const char* file;
        std::function<void()> choose;
    };
    // The order matters: Ram Fist is an item of Vorn's topic list, so Vorn has to be the entry in
    // force by then. The first two steps share the portrait file but reach it through different
    // lists. A null file means the path is looked up in the content.
    const Step steps[] = {
        {"pics/portrets/Vorn.bmp", [&] { f.chooseEntry("Vorn"); }},
        {"pics/portrets/Vorn.bmp", [&] { f.chooseTopic("Vorn"); }},
        {nullptr, [&] { f.chooseTopic("Ram Fist"); }},
    };
    int colour = 0;
    for (const Step& step : steps) {
        // Puts the page up first, so that both rounds below choose a page that is already shown,
        // which is where a kept picture would be noticed.
        step.choose();
        const std::string path = step.file ? std::string(step.file)
                                           : content::picturePath(*content::findMovePage("Vorn", "Ram Fist"));
        const QString file = f.folder() + QString::fromStdString(path).replace('\\', '/');
        for (int round = 0; round < 2; ++round) {
            // The counter runs on across steps and rounds, giving red values 1 to 6, so no picture
            // left from an earlier round can pass for the one just written.
            const QRgb written = qRgb(++colour, 7, 9);
            writeFile(file, bitmapBytes(3, 2, written));
            step.choose();
            // Pixel (1, 1) lies inside the 3 x 2 picture. The mask sets the alpha byte, which qRgb
            // always has at 255, so only the colour can make a difference.
            EXPECT_EQ(f.form().Image1->picture().image.pixel(1, 1) | 0xff000000u, written)
                << path << ", chosen again after the file changed";
        }
    }
    EXPECT_TRUE(f.messages.shown.isEmpty());
}

// Maudrec has two topics that differ only by a trailing space. Trimming the names before the
// lookup would show the same page for both.
TEST(Navigation, NamesAreComparedExactly)
{
    WindowFixture f;
    f.chooseEntry("Maudrec");
    f.chooseTopic("Storm Jab");
    const QStringList first = f.paneLines();
    f.chooseTopic("Storm Jab ");
    EXPECT_NE(f.paneLines(), first);

    // loadchar accepts any text; one that is no entry writes nothing.
    f.form().loadchar("about");
    // The text becomes item zero as given, though it matches no entry. "About" itself is
    // transparent and has text, so an opaque box and an empty pane show that case was not ignored.
    EXPECT_EQ(f.topics(), QStringList{"about"});
    EXPECT_TRUE(f.paneLines().isEmpty());
    EXPECT_FALSE(f.form().Image1->transparent());
}

// Within this entry the transparency changes from topic to topic: on for Showcase, off for Duel
// Setup and for the overview.
TEST(Navigation, GameModesTopicOfItsOwnNameShowsTheOverview)
{
    WindowFixture f;
    f.chooseEntry("Game Modes");
    const QStringList overview = f.paneLines();
    f.chooseTopic("Showcase");
    EXPECT_TRUE(f.form().Image1->transparent());
    f.chooseTopic("Duel Setup");
    EXPECT_FALSE(f.form().Image1->transparent());
    f.chooseTopic("Game Modes");
    EXPECT_EQ(f.paneLines(), overview);
    EXPECT_FALSE(f.form().Image1->transparent());
}

// Real key and mouse events on the real lists.
class ListEvents : public ::testing::Test {
protected:
    // Focus and exposure come first, because the tests send their events to the widgets of a live
    // window. Each test gets a fresh fixture, so it begins on About with an empty audio log.
    void SetUp() override
    {
        f.form().show();
        f.form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form()));
        f.form().chars->setFocus();
    }
    WindowFixture f;
};

// The roster begins About, Game Modes, Aldrek. Each key press is a full choice, so two presses
// open the sound twice.
TEST_F(ListEvents, DownInTheClosedRosterListShowsEachEntry)
{
    QTest::keyClick(f.form().chars, Qt::Key_Down);
    EXPECT_EQ(f.form().chars->currentText(), "Game Modes");
    EXPECT_EQ(f.topics().first(), "Game Modes");
    QTest::keyClick(f.form().chars, Qt::Key_Down);
    EXPECT_EQ(f.topics().first(), "Aldrek");
    EXPECT_EQ(f.paneLines().first(), "HERO");
    EXPECT_EQ(f.audio.log.filter("open"), (QStringList{"open sel1.wav", "open sel1.wav"}));
}

TEST_F(ListEvents, TypingAFirstLetterChoosesThatEntry)
{
    QTest::keyClick(f.form().chars, Qt::Key_V);
    EXPECT_EQ(f.form().chars->currentText(), "Vorn");
    EXPECT_EQ(f.topics(), vornTopics);
}

TEST_F(ListEvents, KeyStepsInTheOpenedListAreChoices)
{
    f.form().chars->showPopup();
    QAbstractItemView* view = f.form().chars->view();
    // The keys go to the view inside the popup window, not to the combo box, so the popup has to
    // be on screen before they are sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(f.form().chars->currentText(), "Game Modes");
    EXPECT_EQ(f.topics().first(), "Game Modes");
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(f.topics().first(), "Aldrek");
    EXPECT_TRUE(view->isVisible()) << "the list stays open while stepping";
    EXPECT_EQ(f.audio.log.filter("open").size(), 2);
}

// Down has already made Game Modes the choice while the list was open. Return then only closes the
// list, and a second sound here would mean that the page had been loaded twice.
TEST_F(ListEvents, ClosingTheOpenedListOnTheChosenItemIsNoNewChoice)
{
    f.form().chars->showPopup();
    QAbstractItemView* view = f.form().chars->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(f.form().chars->currentText(), "Game Modes");
    EXPECT_EQ(f.audio.log.filter("open"), QStringList{"open sel1.wav"});
}

TEST_F(ListEvents, LeftAndRightStepLikeUpAndDown)
{
    QTest::keyClick(f.form().chars, Qt::Key_Right);
    QTest::keyClick(f.form().chars, Qt::Key_Right);
    EXPECT_EQ(f.form().chars->currentText(), "Aldrek");
    QTest::keyClick(f.form().chars, Qt::Key_Left);
    EXPECT_EQ(f.form().chars->currentText(), "Game Modes");
    EXPECT_EQ(f.topics().first(), "Game Modes");

    // The same keys in the other list, this time opened. It starts on item zero, Game Modes, so
    // one step to the right reaches Duel Setup and adds a single sel2.wav after the three roster
    // sounds.
    f.form().attacks->showPopup();
    QAbstractItemView* view = f.form().attacks->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(f.form().attacks->currentText(), "Duel Setup");
    EXPECT_EQ(f.audio.log.filter("open"),
              (QStringList{"open sel1.wav", "open sel1.wav", "open sel1.wav", "open sel2.wav"}));
}

TEST_F(ListEvents, ItemZeroChosenInTheOpenedTopicListRebuildsIt)
{
    f.chooseEntry("Vorn");
    // Moves off item zero first, so that Home has a different item to go to. The list is then
    // rebuilt while its own popup is open.
    f.chooseTopic("Shoulder Charge");
    f.form().attacks->showPopup();
    QAbstractItemView* view = f.form().attacks->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(f.topics(), vornTopics);
    EXPECT_EQ(f.form().attacks->currentIndex(), 0);
    EXPECT_EQ(f.paneLines().first(), "Normal");
}

TEST_F(ListEvents, MousePickInTheOpenedList)
{
    f.form().chars->showPopup();
    QAbstractItemView* view = f.form().chars->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const int row = f.form().chars->findText("Saffi");
    // visualRect gives viewport coordinates, so the mouse events below go to the viewport and not
    // to the view.
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseMove(view->viewport(), rect.center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(f.form().chars->currentText(), "Saffi");
    EXPECT_EQ(f.topics(), (QStringList{"Saffi", "Shade's Verdict", "Seraph's Grace"}));
    // One sound for the move and the click together: passing over a row is not a choice.
    EXPECT_EQ(f.audio.log.filter("open"), QStringList{"open sel1.wav"});
}

struct EscCase {
    const char* name;
    // Returns the widget that gets the key, and may first bring the window into the state the row
    // needs, as the opened-list rows do.
    std::function<QWidget*(Tform1&)> target;
};

void PrintTo(const EscCase& row, std::ostream* out) { *out << row.name; }

class EscEnds : public ::testing::TestWithParam<EscCase> {};

// An opened list is the special case: Escape there must close the main window as well, not just
// the popup.
TEST_P(EscEnds, TheProgram)
{
    WindowFixture f;
    f.form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form()));
    QWidget* target = GetParam().target(f.form());
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_FALSE(f.form().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, EscEnds,
    ::testing::Values(
        EscCase{"RosterList", [](Tform1& w) -> QWidget* { return w.chars; }},
        EscCase{"TopicList", [](Tform1& w) -> QWidget* { return w.attacks; }},
        EscCase{"TextPane", [](Tform1& w) -> QWidget* { return w.Memo1; }},
        EscCase{"OpenedRosterList", [](Tform1& w) -> QWidget* {
                    w.chars->showPopup();
                    return w.chars->view();
                }},
        EscCase{"OpenedTopicList", [](Tform1& w) -> QWidget* {
                    w.attacks->showPopup();
                    return w.attacks->view();
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart to Escape: these keys must neither close the window nor leave the pane's first
// paragraph empty.
TEST_F(ListEvents, OtherKeysInTheTextPaneDoNothing)
{
    QTest::keyClick(f.form().Memo1, Qt::Key_A);
    QTest::keyClick(f.form().Memo1, Qt::Key_Return);
    EXPECT_TRUE(f.form().isVisible());
    EXPECT_EQ(f.paneLines().first().isEmpty(), false);
}

}  // namespace
