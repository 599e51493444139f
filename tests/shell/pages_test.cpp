// Every page of the guide through the main window: with the shipped pictures
// no message comes up; with the pictures gone each choice reports exactly
// its own file and still writes its page.
#include "fixtures.h"

#include "content/content.h"
#include "media/picturebox.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// The length is passed along because a string_view need not end in a zero byte. The tests below
// turn names back with toLatin1, which restores the same bytes for the lookup.
QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The message each topic page gives for its missing picture.
QString topicMessage(std::string_view entry, std::string_view topic)
{
    // Entry and topic must both match, since topic names repeat: Gaelith and Halvren each have a
    // Meld. Reference pages are searched before move pages, and a pair found in neither gives a
    // null string.
    for (const content::ReferencePage& page : content::referencePages())
        if (page.entry == entry && page.topic == topic)
            return latin1(content::missingFileMessage(page.pictureFile));
    for (const content::MovePage& page : content::movePages())
        if (page.entry == entry && page.topic == topic)
            return latin1(content::missingFileMessage(page.pictureFile));
    return {};
}

// Chooses every entry and every topic of it; returns how many pages were shown.
int browseEverything(WindowFixture& f, const std::function<void(const QString&, const QString&)>& check)
{
    int pages = 0;
    for (const content::RosterEntry& entry : content::roster()) {
        const QString name = latin1(entry.name);
        f.chooseEntry(name);
        check(name, name);
        ++pages;
        for (std::string_view topic : entry.topics) {
            f.chooseTopic(latin1(topic));
            check(name, latin1(topic));
            ++pages;
        }
    }
    return pages;
}

TEST(Pages, ShippedPicturesRaiseNoMessage)
{
    WindowFixture f(true, QStringLiteral(GUIDE_BIN_DIR));
    const int pages = browseEverything(f, [&](const QString& entry, const QString& topic) {
        // This is the check that catches a missing picture. A failed load leaves the previous
        // picture in the box, so the null test below would pass on any later page.
        EXPECT_TRUE(f.messages.shown.isEmpty()) << entry.toStdString() << " / " << topic.toStdString() << ": "
                                                << f.messages.shown.join(", ").toStdString();
        EXPECT_FALSE(f.form().Image1->picture().image.isNull()) << topic.toStdString();
        EXPECT_FALSE(f.paneLines().isEmpty()) << topic.toStdString();
        // Cleared after each page, so that one failure is reported once and not again for all the
        // pages that follow.
        f.messages.shown.clear();
    });
    // One overview for each of the 27 entries, and 101 topics.
    EXPECT_EQ(pages, 27 + 101);
}

TEST(Pages, WithoutPicturesEachChoiceReportsItsOwnFile)
{
    WindowFixture f(false);
    // The window shows About as it is built, so one message is already there and has to be cleared
    // before the per-choice counts begin.
    ASSERT_EQ(f.messages.shown, QStringList{"Couldn't find About.bmp"});
    f.messages.shown.clear();
    browseEverything(f, [&](const QString& entry, const QString& topic) {
        // An overview reports its portrait, named after the entry: Vorn gives "Couldn't find
        // Vorn.bmp". A topic's file name does not follow from its title and is looked up.
        const QString expected =
            entry == topic ? "Couldn't find " + entry + ".bmp" : topicMessage(entry.toLatin1().toStdString(), topic.toLatin1().toStdString());
        EXPECT_EQ(f.messages.shown, QStringList{expected}) << entry.toStdString() << " / " << topic.toStdString();
        EXPECT_FALSE(f.paneLines().isEmpty()) << "the page is written all the same";
        // No picture has ever loaded in this fixture, so there is no previous one to stay.
        EXPECT_TRUE(f.form().Image1->picture().image.isNull());
        f.messages.shown.clear();
    });
}

TEST(Pages, SharedPictureFilesReportTheSameName)
{
    WindowFixture f(false);
    f.messages.shown.clear();
    f.chooseEntry("Gaelith");
    f.chooseTopic("Meld");
    f.chooseEntry("Halvren");
    f.chooseTopic("Meld");
    f.chooseEntry("Gaelvren");
    f.chooseTopic("Polar Caldera");
    // The six choices give six messages. The filter drops the three portraits' and keeps the
    // topics', which must all name the same file.
    EXPECT_EQ(f.messages.shown.filter("gvpc").size(), 3);
}

// The two topics differ only by a trailing space.
TEST(Pages, PlatingTwinsShareLinesNotPictures)
{
    WindowFixture f;
    f.chooseEntry("Weapons");
    f.chooseTopic("Plating");
    const QStringList lines = f.paneLines();
    const qint64 picture = f.form().Image1->picture().image.cacheKey();
    const QRgb colour = f.form().Image1->picture().image.pixel(0, 0);
    f.chooseTopic("Plating ");
    EXPECT_EQ(f.paneLines(), lines);
    EXPECT_NE(f.form().Image1->picture().image.cacheKey(), picture);
    // The deciding check: the key above would change even if the same file were read again, while
    // a different colour can only come from different content.
    EXPECT_NE(f.form().Image1->picture().image.pixel(0, 0), colour) << "another file";
}

struct ModeCase {
    const char* name;
    const char* topic;
    // False leaves the picture files out. The transparency must come out the same, since it
    // follows from the topic and not from whether a picture loaded.
    bool withPicture;
    bool transparent;
};

void PrintTo(const ModeCase& row, std::ostream* out) { *out << row.name; }

class GameModesTransparency : public ::testing::TestWithParam<ModeCase> {};

TEST_P(GameModesTransparency, FollowsTheModeRule)
{
    WindowFixture f(GetParam().withPicture);
    f.chooseEntry("Game Modes");
    f.chooseTopic(GetParam().topic);
    EXPECT_EQ(f.form().Image1->transparent(), GetParam().transparent);
}

INSTANTIATE_TEST_SUITE_P(Modes, GameModesTransparency,
                         ::testing::Values(ModeCase{"DuelSetup", "Duel Setup", true, false},
                                           ModeCase{"ArmyClashMissing", "Army Clash", false, false},
                                           ModeCase{"Showcase", "Showcase", true, true},
                                           ModeCase{"ShowcaseMissing", "Showcase", false, true},
                                           ModeCase{"Overview", "Game Modes", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pages, EntriesWithoutTopicsListThemselvesAlone)
{
    WindowFixture f;
    for (const char* name : {"Pellick", "Quoran", "Umbrecht", "Template"}) {
        f.chooseEntry(name);
        EXPECT_EQ(f.topics(), QStringList{name});
    }
}

// The text pane shows 13 rows of its font; no page may need more, wrapped at
// the pane's own width (a page that scrolls hides its last lines).
TEST(Pages, EveryPageFitsTheTextPane)
{
    WindowFixture f;
    f.form().show();
    QPlainTextEdit* pane = f.form().Memo1;
    // Whole rows only: the integer division leaves out a row that is cut off at the bottom.
    ASSERT_GE(pane->viewport()->height() / pane->fontMetrics().lineSpacing(), 13);
    browseEverything(f, [&](const QString& entry, const QString& topic) {
        int rows = 0;
        for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next()) {
            // A paragraph without a layout has no lines and would add nothing to the sum, letting
            // a page that is too long pass. On failure this leaves only the check for this page,
            // and browsing goes on.
            ASSERT_GE(block.layout()->lineCount(), 1) << "the pane has laid out its text";
            // Counts rows as wrapped, not paragraphs: three paragraphs of 2, 1 and 4 lines take 7
            // of the 13 rows.
            rows += block.layout()->lineCount();
        }
        EXPECT_LE(rows, 13) << entry.toStdString() << " / \"" << topic.toStdString() << '"';
    });
}

}  // namespace
