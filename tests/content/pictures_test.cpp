// The words for the pictures and the inputs: the spoken form of every kind
// of input notation, and the sentences made from the picture tables.
#include "content/pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Checks the wording that the content code gives for inputs and pictures, as plain text to be
// spoken. The first tests turn input notation into words, first from a table and then from real
// move pages. The later ones look up picture paths, and then walk the guide's pictures, roster and
// move pages so that none lacks a description, a figure or its art.
struct Spoken {
    const char* notation;
    const char* words;
};

TEST(SpokenInput, EveryButtonArrowAndFormInWords)
{
    // The rows cover the forms one by one. Signs become words parted by commas, a bracket becomes
    // "then optionally" and three dots become "and so on". The bracket is read with blanks inside
    // or without, as in "(+A)", and names such as Halvren or Grip Other stay as they are.
    const Spoken table[] = {
        {"D + > + A", "Defend, forward, Attack"},
        {"D + ^ + J", "Defend, up, Jump"},
        {"D + v + J", "Defend, down, Jump"},
        {"D + J + A", "Defend, Jump, Attack"},
        {"RUN + A", "run, Attack"},
        {"Run", "run"},
        {"RUN to Halvren", "run to Halvren"},
        {"Grip Other + D + J + A", "Grip Other, Defend, Jump, Attack"},
        {"D + > + A ( + A + A)", "Defend, forward, Attack, then optionally Attack, Attack"},
        {"D + > + A ( + A...)", "Defend, forward, Attack, then optionally Attack, and so on"},
        {"D + J + A (+A)", "Defend, Jump, Attack, then optionally Attack"},
        {"A or J + A", "Attack or Jump, Attack"},
        {"> + >", "forward, forward"},
    };
    for (const Spoken& row : table)
        EXPECT_EQ(content::spokenInput(row.notation), row.words) << row.notation;
}

TEST(SpokenInput, AMovePageGivesItsInputAndTheContinuationAfterOr)
{
    const content::MovePage* pounce = content::findMovePage("Corvald", "Pounce");
    ASSERT_NE(pounce, nullptr);
    // The page keeps the second way on a follow-on line that starts with 23 blanks. In the spoken
    // form the blanks are gone and ", or " joins the two.
    EXPECT_EQ(content::spokenMoveInput(*pounce), "Input: Defend, up, Jump, Attack, or Cleave, Jump, Attack");
    const content::MovePage* echo = content::findMovePage("Lazarre", "Echo Form");
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(content::spokenMoveInput(*echo),
              "Input: Defend, Jump, Attack, then optionally Jump, and so on, or run, Defend, then optionally Jump, and so on");
    // No page's spoken input keeps a sign a speech engine would misread.
    for (const content::MovePage& page : content::movePages()) {
        const std::string words = content::spokenMoveInput(page);
        EXPECT_EQ(words.find_first_of("+>^()"), std::string::npos) << page.entry << ": " << page.topic << ": " << words;
        // The down arrow is an ordinary letter, so it is searched for with a blank on each side;
        // otherwise names such as Halvren would fail.
        EXPECT_EQ(words.find(" v "), std::string::npos) << words;
    }
}

TEST(PictureDescription, PortraitsReferenceAndMovePictures)
{
    // A picture used by several pages has one sentence: otb.bmp serves both Blink pages and names
    // neither target, and gvpc.bmp is told as Gaelvren's move although the Meld pages show it too.
    // Case and slash direction do not matter, but the folder does, so a bare "alqj.bmp" gives an
    // empty text.
    const std::pair<const char*, const char*> table[] = {
        {"pics\\portrets\\Aldrek.bmp", "Aldrek, a hooded hero in green"},
        {"pics\\portrets\\Corvald.bmp", "Corvald, a spiky-haired hero in red with a sword"},
        {"pics\\portrets\\Gaelvren.bmp", "Gaelvren, a flame-haired special fighter in red and blue"},
        {"pics\\portrets\\About.bmp", "About: an open book above the game's buttons"},
        {"pics\\portrets\\Template.bmp", "Template: the see-through outline of a fighter on a checked ground"},
        {"pics\\attacks\\alqj.bmp", "Quick Jab: Aldrek strikes a foe"},
        {"pics\\attacks\\otb.bmp", "Blink: Ottaby blinks to another place"},
        {"pics\\attacks\\gvpc.bmp", "Polar Caldera: Gaelvren calls up a vortex of fire and ice"},
        {"pics\\attacks\\masj2.bmp", "Storm Jab: Maudrec strikes a foe"},
        {"pics\\attacks\\id.bmp", "Dirk: a dirk, with the input that throws it"},
        {"pics\\attacks\\solo.bmp", "Solo Cup: a tournament bracket of single fighters ending at a cup"},
        {"PICS/Attacks/ALQJ.BMP", "Quick Jab: Aldrek strikes a foe"},  // compared as the file system does
        {"pics\\attacks\\nosuch.bmp", ""},
        {"pics\\attacks\\xalqj.bmp", ""},  // ends in a page's file name, but is another file
        {"alqj.bmp", ""},
        {"", ""},
    };
    for (const auto& [path, words] : table)
        EXPECT_EQ(content::pictureDescription(path), words) << path;
}

TEST(PictureDescription, EveryPictureTheGuideNamesIsDescribed)
{
    // A set, so equal sentences count once. The size check at the end then fails if many pictures
    // fell back to one common text, which the check for empty texts would not notice.
    std::set<std::string> sentences;
    for (const std::string& path : content::pictureFiles()) {
        const std::string words = content::pictureDescription(path);
        EXPECT_FALSE(words.empty()) << path;
        sentences.insert(words);
    }
    EXPECT_GT(sentences.size(), 100u) << "pictures that differ read differently";
}

TEST(PictureTables, EveryFighterOfTheRosterHasAFigure)
{
    for (const content::RosterEntry& entry : content::roster()) {
        // Only these two scenes show a figure. Entries with any other scene may lack one and are
        // passed over.
        if (content::portraitScene(entry) == content::PortraitScene::Fighter
            || content::portraitScene(entry) == content::PortraitScene::Outline) {
            EXPECT_NE(content::findFigure(entry.name), nullptr) << entry.name;
        }
    }
    for (const content::MovePage& page : content::movePages()) {
        EXPECT_NE(content::findFigure(page.entry), nullptr) << page.entry;
        // Comparing the topic shows that the art found belongs to this very move and not to
        // another row.
        EXPECT_EQ(content::moveArtOf(page).topic, page.topic);
    }
}

}  // namespace
