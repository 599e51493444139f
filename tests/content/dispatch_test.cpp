// The topic-page dispatch: exact keys, the order of picture, Transparent and
// lines, and the picture paths the content names.
#include "content/content.h"
#include "recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace content;
using content_test::Event;
using content_test::RecordingSurface;

namespace {

// Writes each topic page to a fresh RecordingSurface and judges it by the events recorded there.
// only() picks out one kind of event, while steps() gives the whole order as a string: P for a
// picture, L for a line, 0 and 1 for Transparent off and on. A table of fixed keys pins down
// single lookups, hits and misses alike, and loops over roster() and movePages() put the general
// rules to the content itself. The last tests compare the path helpers and pictureFiles() with the
// same content tables.
RecordingSurface topicPage(std::string_view entry, std::string_view topic)
{
    RecordingSurface surface;
    writeTopicPage(entry, topic, surface);
    return surface;
}

// One lookup and its expected result. An empty picture marks a pair that must find nothing, and
// its message is then left empty too.
struct KeyRow {
    const char* name;
    std::string_view entry;
    std::string_view topic;
    std::string_view picture;  // empty: no page
    std::string_view message;
};

// Blanks and case are part of the key: "Storm Jab" and "Storm Jab " are two pages, and the same
// words with two trailing blanks are none. Two tests run through these rows, so a new row must
// hold for both the dispatch and topicPicturePath.
const KeyRow keyRows[] = {
    {"move page", "Vorn", "Ram Fist", "pics\\attacks\\vorf.bmp", "Couldn't find vorf.bmp"},
    {"first look-alike", "Maudrec", "Storm Jab", "pics\\attacks\\masj1.bmp", "Couldn't find masj1.bmp"},
    {"second look-alike", "Maudrec", "Storm Jab ", "pics\\attacks\\masj2.bmp", "Couldn't find masj2.bmp"},
    {"EX first look-alike", "MaudrecEX", "Storm Jab", "pics\\attacks\\maesj1.bmp", "Couldn't find maesj1.bmp"},
    {"EX second look-alike", "MaudrecEX", "Storm Jab ", "pics\\attacks\\maesj2.bmp", "Couldn't find maesj2.bmp"},
    {"item", "Weapons", "Plating", "pics\\attacks\\ip1.bmp", "Couldn't find ip1.bmp"},
    {"look-alike item", "Weapons", "Plating ", "pics\\attacks\\ip2.bmp", "Couldn't find ip2.bmp"},
    {"shared picture", "Halvren", "Meld", "pics\\attacks\\gvpc.bmp", "Couldn't find gvpc.bmp"},
    {"About portrait", "About", "Function Keys", "pics\\portrets\\about.bmp", "Couldn't find about.bmp"},
    {"spark bolt of one entry", "Kellamor", "Spark Bolt", "pics\\attacks\\kesb.bmp", "Couldn't find kesb.bmp"},
    {"topic in lower case", "Rasmod", "spark bolt", "", ""},
    {"entry in lower case", "maudrec", "Storm Jab", "", ""},
    {"two trailing blanks", "Maudrec", "Storm Jab  ", "", ""},
    {"item in lower case", "Weapons", "plating", "", ""},
    {"entry with a blank", "Weapons ", "Plating", "", ""},
    {"another entry's topic", "Vorn", "Storm Jab", "", ""},
    {"overview topic", "Vorn", "Vorn", "", ""},
    {"empty pair", "", "", "", ""},
};

}  // namespace

TEST(content, DispatchFindsPagesByTheExactPairOnly)
{
    for (const KeyRow& row : keyRows) {
        SCOPED_TRACE(row.name);
        const RecordingSurface page = topicPage(row.entry, row.topic);
        // A miss must leave the surface untouched: no picture, no line and no Transparent step
        // either.
        if (row.picture.empty()) {
            EXPECT_TRUE(page.events.empty()) << page.steps();
            continue;
        }
        const std::vector<Event> pictures = page.only(Event::Picture);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].text, row.picture);
        EXPECT_EQ(pictures[0].message, row.message);
        EXPECT_FALSE(page.only(Event::Line).empty());
    }
}

// The path helper and the dispatch have to agree, or a caller asking for the path would get
// another picture than the page shows. The fixed rows also cover misses, where the path is empty;
// the roster loop then takes what the dispatch recorded as the expected value.
TEST(content, TopicPicturePathIsTheFirstPictureTheDispatchLoads)
{
    for (const KeyRow& row : keyRows)
        EXPECT_EQ(topicPicturePath(row.entry, row.topic), row.picture) << row.name;
    for (const RosterEntry& entry : roster()) {
        for (std::string_view topic : entry.topics) {
            const std::vector<Event> pictures = topicPage(entry.name, topic).only(Event::Picture);
            ASSERT_FALSE(pictures.empty()) << entry.name << " / \"" << topic << '"';
            EXPECT_EQ(topicPicturePath(entry.name, topic), pictures.front().text) << entry.name << " / \"" << topic << '"';
        }
    }
}

TEST(content, DispatchLookAlikeTopicsOpenTheirOwnPages)
{
    // Reduces a page to the text and flag of its lines, so that two pages can be compared without
    // their pictures.
    const auto lines = [](const RecordingSurface& s) {
        std::vector<std::pair<std::string, bool>> v;
        for (const Event& e : s.only(Event::Line))
            v.emplace_back(e.text, e.flag);
        return v;
    };
    const RecordingSurface plating = topicPage("Weapons", "Plating");
    const RecordingSurface plating2 = topicPage("Weapons", "Plating ");
    // The two items have identical lines, so the picture is the one thing here that tells which
    // page was opened.
    EXPECT_EQ(lines(plating), lines(plating2));
    EXPECT_NE(plating.only(Event::Picture)[0].text, plating2.only(Event::Picture)[0].text);

    const auto jab = lines(topicPage("Maudrec", "Storm Jab"));
    const auto jab2 = lines(topicPage("Maudrec", "Storm Jab "));
    ASSERT_EQ(jab.size(), 3u);
    ASSERT_EQ(jab2.size(), 3u);
    EXPECT_EQ(jab[1].first, "Input method: RUN + A");
    EXPECT_EQ(jab2[1].first, "Input method: RUN + J + A");
    // Only the second page has the "description: " prefix on its third line, so giving both pages
    // one common layout would fail here.
    EXPECT_FALSE(jab[2].first.starts_with("description: "));
    EXPECT_TRUE(jab2[2].first.starts_with("description: "));
}

TEST(content, DispatchWritesThePictureBeforeTheLines)
{
    for (const RosterEntry& entry : roster()) {
        for (std::string_view topic : entry.topics) {
            const std::string steps = topicPage(entry.name, topic).steps();
            // Transparent steps aside, a page is one picture and then its lines.
            std::string rest;
            // Drops the 0 and 1 steps, so "0P1LL" becomes "PLL". The search from index 1 then
            // finds anything but L after the first step, such as the second P in "PLPL".
            std::copy_if(steps.begin(), steps.end(), std::back_inserter(rest), [](char c) { return c == 'P' || c == 'L'; });
            EXPECT_EQ(rest.find_first_not_of('L', 1), std::string::npos) << entry.name << " / \"" << topic << "\": " << steps;
            // The search above skips the first character, so "LLL" would pass it; this check
            // demands that the picture leads. The size check below adds that at least one line
            // follows.
            EXPECT_EQ(rest.front(), 'P') << entry.name << " / \"" << topic << '"';
            EXPECT_GE(rest.size(), 2u);
        }
    }
}

TEST(content, DispatchGameModesSwitchTransparentOffFirstAndShowcaseOnAfterItsPicture)
{
    const RosterEntry* modes = findEntry("Game Modes");
    ASSERT_NE(modes, nullptr);
    // The entry's own name goes in front of its topics, because the pair "Game Modes" / "Game
    // Modes" is also dispatched: it switches Transparent off and writes nothing else.
    std::vector<std::string_view> topics{modes->name};
    topics.insert(topics.end(), modes->topics.begin(), modes->topics.end());
    for (std::string_view topic : topics) {
        SCOPED_TRACE(std::string(topic));
        const RecordingSurface page = topicPage("Game Modes", topic);
        const std::string steps = page.steps();
        // The number of lines is taken from the page itself, so the expected string fixes the
        // order of the steps and not the length of the text. With four lines, Showcase must give
        // "0P1LLLL".
        const std::size_t lines = page.only(Event::Line).size();
        if (topic == "Game Modes")
            EXPECT_EQ(steps, "0");
        else if (topic == "Showcase")
            EXPECT_EQ(steps, "0P1" + std::string(lines, 'L'));
        else
            EXPECT_EQ(steps, "0P" + std::string(lines, 'L'));
    }
}

TEST(content, DispatchOtherPagesLeaveTransparentAlone)
{
    for (const RosterEntry& entry : roster()) {
        // This entry is the one that does switch Transparent; its exact steps are checked in the
        // test before.
        if (entry.name == "Game Modes")
            continue;
        for (std::string_view topic : entry.topics)
            EXPECT_TRUE(topicPage(entry.name, topic).only(Event::Transparent).empty()) << entry.name << " / \"" << topic << '"';
    }
}

// pictureFile is a bare file name with its extension: the folder is put before it for the path,
// and the message uses it alone. The lines must be those of moveLines(), in the same order and
// with the same blankAfter flags, so a change to either side alone fails here.
TEST(content, DispatchMovePagesNameTheirPictureInTheAttacksFolder)
{
    for (const MovePage& page : movePages()) {
        const RecordingSurface surface = topicPage(page.entry, page.topic);
        const std::vector<Event> pictures = surface.only(Event::Picture);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].text, "pics\\attacks\\" + std::string(page.pictureFile));
        EXPECT_EQ(pictures[0].message, "Couldn't find " + std::string(page.pictureFile));
        const std::vector<OwnedLine> expected = moveLines(page);
        const std::vector<Event> lines = surface.only(Event::Line);
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, expected[i].text);
            EXPECT_EQ(lines[i].flag, expected[i].blankAfter);
        }
    }
}

// Blanks and capitals of the entry name go into the path and the message unchanged. "About"
// therefore gives About.bmp, while the topic page "Function Keys" in the table above names
// about.bmp.
TEST(content, PortraitsUseTheEntryNameAsItIs)
{
    EXPECT_EQ(portraitPath("Game Modes"), "pics\\portrets\\Game Modes.bmp");
    EXPECT_EQ(portraitMessage("Game Modes"), "Couldn't find Game Modes.bmp");
    EXPECT_EQ(portraitPath("About"), "pics\\portrets\\About.bmp");
    EXPECT_EQ(portraitMessage("MaudrecEX"), "Couldn't find MaudrecEX.bmp");
}

TEST(content, PictureFilesListsThePortraitsFirstThenEveryTopicPictureOnce)
{
    const std::vector<std::string> files = pictureFiles();
    // Being larger than the roster makes the indexing below and the later offset past the
    // portraits valid.
    ASSERT_GT(files.size(), roster().size());
    for (std::size_t i = 0; i < roster().size(); ++i)
        EXPECT_EQ(files[i], portraitPath(roster()[i].name));

    // A set drops equal strings, so its size falls short if a path is repeated. The comparison is
    // by exact spelling, and names that differ in case count as two.
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), files.size()) << "a file is listed twice";

    // Reference pages come before move pages, and pictureFiles() must keep that order too.
    std::vector<std::string> topicPictures;
    for (const ReferencePage& page : referencePages())
        topicPictures.push_back(picturePath(page));
    for (const MovePage& page : movePages())
        topicPictures.push_back(picturePath(page));
    // Keeps the first occurrence and the order, so A, B, A becomes A, B; a set would sort the
    // paths and lose the order under test.
    std::vector<std::string> firstSeen;
    for (const std::string& file : topicPictures)
        if (std::find(firstSeen.begin(), firstSeen.end(), file) == firstSeen.end())
            firstSeen.push_back(file);
    // Everything after the portraits must match. As the whole list has no repeats and firstSeen is
    // not filtered against the portraits, this also requires that no topic picture is spelled
    // exactly like a portrait.
    EXPECT_EQ(std::vector<std::string>(files.begin() + roster().size(), files.end()), firstSeen);

    // The About portrait and the lower-case file of "Keys" are two names.
    EXPECT_NE(std::find(files.begin(), files.end(), "pics\\portrets\\About.bmp"), files.end());
    EXPECT_NE(std::find(files.begin(), files.end(), "pics\\portrets\\about.bmp"), files.end());
    EXPECT_EQ(std::count(files.begin(), files.end(), "pics\\attacks\\gvpc.bmp"), 1);
}

// The mark goes before the last dot of the last path component, and the extension keeps its case.
// Without a dot in that component it goes at the end.
TEST(content, DoubleSizePathPutsTwiceBeforeTheExtensionOfTheFileName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"pics\\portrets\\About.bmp", "pics\\portrets\\About@2x.bmp"},
        {"pics\\portrets\\Game Modes.bmp", "pics\\portrets\\Game Modes@2x.bmp"},
        {"pics\\attacks\\vorf.BMP", "pics\\attacks\\vorf@2x.BMP"},
        {"pics\\my.folder\\picture", "pics\\my.folder\\picture@2x"},  // a dot in a folder is no extension
        {"a.b.bmp", "a.b@2x.bmp"},                                   // only the last dot
    };
    for (const auto& [path, twin] : cases)
        EXPECT_EQ(doubleSizePath(path), twin) << path;
}
