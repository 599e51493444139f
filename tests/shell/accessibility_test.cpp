// What a screen reader finds in the guide's windows through Qt's
// accessibility interfaces: the lists named by their chosen item, the
// pictures described, the inputs in words, pressable strips and the credits
// strip named by its whole line. (The events a screen reader hears need an
// accessibility bus: the end-to-end screen-reader case listens to them.)
#include "fixtures.h"

#include "shell/Unit2.h"
#include "shell/panel.h"
#include "media/picturebox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>


namespace {

// Shows the main window before each test and waits until it is exposed. The constructor uses
// EXPECT because the ASSERT macros return from the function, which a constructor does not allow.
class ScreenReader : public ::testing::Test {
protected:
    ScreenReader()
    {
        form().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form()));
    }

    Tform1& form() { return fixture.form(); }
    // Qt's accessibility cache owns the interface, so callers use the pointer without deleting it.
    static QAccessibleInterface* of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

    // As a member it is complete before the constructor body runs, which is why form() can be used
    // there.
    WindowFixture fixture;
};

TEST_F(ScreenReader, ListsAreNamedByTheirItemAndDescribedByTheirTooltip)
{
    // Both lists start on an item called About, so one loop covers their role and name; the
    // tooltips differ and are checked one by one.
    for (QComboBox* list : {form().chars, form().attacks}) {
        QAccessibleInterface* accessible = of(list);
        EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
        EXPECT_EQ(accessible->text(QAccessible::Name), "About");
    }
    EXPECT_EQ(of(form().chars)->text(QAccessible::Description), "Characters");
    EXPECT_EQ(of(form().attacks)->text(QAccessible::Description), "Attacks");

    // chooseEntry sets only the character list and then runs its click handler. The topic list
    // reading Vorn as well shows that the handler carried the choice over.
    fixture.chooseEntry("Vorn");
    EXPECT_EQ(of(form().chars)->text(QAccessible::Name), "Vorn");
    EXPECT_EQ(of(form().attacks)->text(QAccessible::Name), "Vorn");
}

TEST_F(ScreenReader, AnOpenListIsExpandedWithTheChosenItemSelected)
{
    QAccessibleInterface* list = of(form().chars);
    EXPECT_TRUE(list->state().expandable);
    EXPECT_FALSE(list->state().expanded);
    form().chars->showPopup();
    // The popup may need some turns of the event loop to appear, so its state is read only once
    // the view is visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form().chars->view()->isVisible(); }));
    EXPECT_TRUE(list->state().expanded);
    // ASSERT, because child(0) is used right after; the same goes for the count of items below.
    ASSERT_EQ(list->childCount(), 1);
    QAccessibleInterface* items = list->child(0);
    ASSERT_EQ(items->childCount(), 27);
    EXPECT_EQ(items->child(0)->text(QAccessible::Name), "About");
    EXPECT_TRUE(items->child(0)->state().selected);
    EXPECT_FALSE(items->child(1)->state().selected);
    form().chars->hidePopup();
    // The interface reads the widget anew at each call, so the pointer taken before the popup
    // opened also reports it closed.
    EXPECT_FALSE(list->state().expanded);
}

TEST_F(ScreenReader, ThePictureAndTheInputAreDescribedPageByPage)
{
    QAccessibleInterface* picture = of(form().Image1);
    QAccessibleInterface* pane = of(form().Memo1);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), "Picture");
    EXPECT_EQ(picture->text(QAccessible::Description), "About: an open book above the game's buttons");

    // An entry's first page is its overview, which gives the picture a description but leaves that
    // of the text pane empty.
    fixture.chooseEntry("Aldrek");
    EXPECT_EQ(picture->text(QAccessible::Description), "Aldrek, a hooded hero in green");
    EXPECT_EQ(form().Memo1->accessibleDescription(), "");
    fixture.chooseTopic("Quick Jab");
    EXPECT_EQ(picture->text(QAccessible::Description), "Quick Jab: Aldrek strikes a foe");
    // The pane shows the keys as signs, D + > + A, while its description spells them out as
    // Defend, forward, Attack.
    EXPECT_EQ(pane->text(QAccessible::Description), "Input: Defend, forward, Attack");
    EXPECT_TRUE(form().Memo1->toPlainText().contains("Input method: D + > + A")) << "the visible text stays";

    // A picture that does not load keeps the picture and what it shows.
    QFile::remove(fixture.folder() + "pics/attacks/algb.bmp");
    fixture.chooseTopic("Gaze Beam");
    EXPECT_EQ(picture->text(QAccessible::Description), "Quick Jab: Aldrek strikes a foe");
    // The input follows the new topic although its picture is gone: Jump has replaced Attack,
    // while the picture's description stays with the image still on show.
    EXPECT_EQ(pane->text(QAccessible::Description), "Input: Defend, forward, Jump");

    // The topic bearing the entry's own name leads back to the overview, so the input left by Gaze
    // Beam must be cleared.
    fixture.chooseTopic("Aldrek");
    EXPECT_EQ(form().Memo1->accessibleDescription(), "") << "an overview has no input";
}

TEST(ScreenReaderStart, NoPictureNoDescription)
{
    // With false the fixture creates the picture folders but no bitmaps, so the window starts with
    // nothing to load. The test stands outside ScreenReader, whose fixture is built with its
    // default arguments.
    WindowFixture f(false);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.form().Image1)->text(QAccessible::Description), "");
}

TEST_F(ScreenReader, TheStripsArePressableButtonsOutOfTheTabChain)
{
    QAccessibleInterface* caption = of(form().Panel2);
    EXPECT_EQ(caption->role(), QAccessible::Button);
    EXPECT_EQ(caption->text(QAccessible::Name), "Brawlmere Character Guide v1.9");
    EXPECT_EQ(caption->text(QAccessible::Description), "Info");
    // Checked with ASSERT since the action interface is dereferenced from here on.
    ASSERT_TRUE(caption->actionInterface());
    EXPECT_EQ(caption->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Not focusable means the Tab key passes the strip by, though a screen reader can still press
    // it.
    EXPECT_FALSE(caption->state().focusable);

    // Pressing through the accessibility interface must have the effect of a click: the info
    // window opens.
    caption->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    TForm2* info = form().infoWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return info->isVisible(); }));
    // Once the press is over the strip must stand raised again, not stay pushed in.
    EXPECT_EQ(form().Panel2->bevel(), BevelPanel::Bevel::Raised);

    QAccessibleInterface* close = of(info->Panel1);
    EXPECT_EQ(close->role(), QAccessible::Button);
    EXPECT_EQ(close->text(QAccessible::Name), "Close");
    EXPECT_FALSE(close->state().focusable);
    close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Read without waiting, so the press must hide the window before doAction returns.
    EXPECT_FALSE(info->isVisible());
}

TEST_F(ScreenReader, TheCreditsStripIsNamedByTheWholeUnturnedLine)
{
    const QString line = "Made by: Ostrevan        Thanks to: Palidor and Kemvaris";
    QAccessibleInterface* strip = of(form().scrollpanel);
    EXPECT_EQ(strip->role(), QAccessible::StaticText);
    EXPECT_EQ(strip->text(QAccessible::Name), line);
    // Calls the timer's handler directly, so the caption turns 30 steps without the test waiting
    // for real time.
    for (int tick = 0; tick < 30; ++tick)
        form().Timer1Timer();
    // The eight blanks belong to the comparison: a caption that merely carried them would differ
    // from the bare line without having turned.
    EXPECT_NE(form().scrollpanel->caption(), QString(line + "        ")) << "the caption has turned";
    EXPECT_EQ(strip->text(QAccessible::Name), line);
}

}  // namespace
