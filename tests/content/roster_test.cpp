// The roster and its overview pages: list order, labels, the four page
// shapes, the order of the content step, and the topic-to-page invariants.
#include "content/content.h"
#include "recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

using namespace content;
using content_test::Event;
using content_test::RecordingSurface;

namespace {

// Records what the guide writes for each roster entry and compares it with the expected list.
// overviewOf() runs writeOverview() on a fresh surface, and allPages() adds every topic page to
// those recordings. The tests then read the recorded events as lines, shapes or step letters.
// Others compare the roster with the page tables in both directions, so that topics and pages
// match one to one and in the same order. The last test checks the row counter that the pane limit
// rests on.
RecordingSurface overviewOf(std::string_view name)
{
    RecordingSurface surface;
    writeOverview(name, surface);
    return surface;
}

// One expected entry. An empty label means that the overview has no label line, so its shape
// counts text lines only. For "bb.." the label and the first text line are each followed by a
// blank line, and the last two lines are not.
struct RosterRow {
    std::string_view name;
    std::string_view label;
    // The overview's blank-after flags, label included: 'b' set, '.' clear.
    std::string_view shape;
};

// The 27 entries in list order, with their class labels and page shapes.
constexpr std::array<RosterRow, 27> expectedRoster = {{
    {"About", "", "b."},
    {"Game Modes", "", "b."},
    {"Aldrek", "HERO", "b."},
    {"Brunmar", "HERO", "b."},
    {"Corvald", "HERO", "b."},
    {"Ervane", "HERO", "b."},
    {"Gaelith", "HERO", "b."},
    {"Halvren", "HERO", "b."},
    {"Istrane", "HERO", "b."},
    {"Kellamor", "HERO", "b."},
    {"Maudrec", "HERO", "bb.."},
    {"Nishado", "HERO", "b."},
    {"Ottaby", "HERO", "b."},
    {"Pellick", "Normal", "b."},
    {"Quoran", "Normal", "b."},
    {"Rasmod", "Normal", "b."},
    {"Saffi", "Normal", "b."},
    {"Tavrek", "Normal", "b."},
    {"Umbrecht", "Normal", "bb.."},
    {"Vorn", "Normal", "b."},
    {"Wendal", "Normal", "b."},
    {"Yzmar", "Normal", "b."},
    {"Gaelvren", "SPECIAL", "bb."},
    {"Lazarre", "SPECIAL", "bb.."},
    {"MaudrecEX", "SPECIAL", "b."},
    {"Template", "SPECIAL", "bb."},
    {"Weapons", "", "b."},
}};

// Every recorded page of the guide: 27 overviews and every topic page.
std::vector<std::pair<std::string, RecordingSurface>> allPages()
{
    std::vector<std::pair<std::string, RecordingSurface>> pages;
    // Keeps each overview directly before its topic pages. The name stored with a recording is
    // only for failure messages, with the topic in quotes to show a trailing blank.
    for (const RosterEntry& entry : roster()) {
        pages.emplace_back(std::string(entry.name), overviewOf(entry.name));
        for (std::string_view topic : entry.topics) {
            RecordingSurface surface;
            writeTopicPage(entry.name, topic, surface);
            pages.emplace_back(std::string(entry.name) + " / \"" + std::string(topic) + "\"",
                               std::move(surface));
        }
    }
    return pages;
}

}  // namespace

TEST(content, RosterHoldsTheEntriesInListOrderWithTheirLabels)
{
    // Has to hold before the loop, which indexes both lists with the same i.
    ASSERT_EQ(roster().size(), expectedRoster.size());
    for (std::size_t i = 0; i < expectedRoster.size(); ++i) {
        const RosterEntry& entry = roster()[i];
        SCOPED_TRACE(std::string(expectedRoster[i].name));
        EXPECT_EQ(entry.name, expectedRoster[i].name);
        EXPECT_EQ(classLabel(entry.group), expectedRoster[i].label);
        // Compares addresses: the lookup must return the roster's own entry and not a copy or
        // another entry of the same name.
        EXPECT_EQ(findEntry(entry.name), &entry);
        EXPECT_EQ(entry.transparent, entry.name == "About" || entry.name == "Weapons");
    }
}

TEST(content, RosterKeepsTheTrailingBlanksOfLookAlikeTopics)
{
    const auto topicsOf = [](std::string_view name) {
        // An unknown name gives an empty list instead of a null dereference, so the comparison
        // fails with a readable message.
        const RosterEntry* entry = findEntry(name);
        return entry ? std::vector<std::string_view>(entry->topics.begin(), entry->topics.end())
                     : std::vector<std::string_view>{};
    };
    EXPECT_EQ(topicsOf("Maudrec"),
              (std::vector<std::string_view>{"Storm Jab", "Storm Jab ", "Storm Heel", "Cyclone Toss",
                                             "Ember Hand", "Mimic"}));
    EXPECT_EQ(topicsOf("MaudrecEX"),
              (std::vector<std::string_view>{"Storm Jab", "Storm Jab ", "Charging Blow",
                                             "Ember Waltz", "Ember Hand"}));
    EXPECT_EQ(topicsOf("Weapons"),
              (std::vector<std::string_view>{"Dirk", "Truncheon", "Halberd", "Frost Blade",
                                             "Sling Pebble", "Skimmer", "Barrel", "Millstone",
                                             "Plating", "Plating ", "Tonic", "Broth"}));
    // These entries have an overview only. The lambda also returns an empty list for an unknown
    // name, so that the names exist is left to the list order test.
    for (std::string_view name : {"Pellick", "Quoran", "Umbrecht", "Template"})
        EXPECT_TRUE(topicsOf(name).empty()) << name;
}

TEST(content, OverviewHasTheShapeOfItsEntry)
{
    for (const RosterRow& row : expectedRoster) {
        SCOPED_TRACE(std::string(row.name));
        const RecordingSurface page = overviewOf(row.name);
        const std::vector<Event> lines = page.only(Event::Line);
        // An ASSERT, because front() below needs at least one line, and a matching shape
        // guarantees that.
        ASSERT_EQ(page.shape(), row.shape);
        // Entries without a class label start directly with their text, so there is no label line
        // to compare.
        if (!row.label.empty()) {
            EXPECT_EQ(lines.front().text, row.label);
        }
        for (const Event& line : lines)
            EXPECT_FALSE(line.text.empty());
    }
}

TEST(content, OverviewCarriesItsFixedLines)
{
    // Records the page anew on each call and returns the lines by value. An element used straight
    // from the call, as for Weapons below, stays valid until the end of that statement.
    const auto lines = [](std::string_view name) { return overviewOf(name).only(Event::Line); };

    const auto about = lines("About");
    // Fixes the start and the end of the line and leaves the part between them open.
    EXPECT_TRUE(about[1].text.starts_with("If you find bugs plz report them to: "));
    EXPECT_TRUE(about[1].text.ends_with("@example.com")) << about[1].text;
    EXPECT_EQ(lines("Weapons")[1].text, "Every weapon can be thrown by RUN + > + A or J + > + A");

    // These three entries have the shape "bb..", so index 2 is the armour line and index 3 a
    // remark in brackets. The first pair is written out because the list's element type is deduced
    // from it; the bare braces after it then convert.
    for (auto [name, armour] : {std::pair{"Maudrec", "Armorclass: 1"}, {"Umbrecht", "Armorclass: 2"},
                                {"Lazarre", "Armorclass: 2"}}) {
        const auto page = lines(name);
        EXPECT_EQ(page[2].text, armour) << name;
        EXPECT_TRUE(page[3].text.starts_with("(") && page[3].text.ends_with(")")) << name;
    }
}

TEST(content, OverviewWritesTransparentThenTopicsThenLabelAndLines)
{
    for (const RosterEntry& entry : roster()) {
        SCOPED_TRACE(std::string(entry.name));
        const RecordingSurface page = overviewOf(entry.name);
        // Builds the expected step letters. Weapons gives "1", twelve T and two L. An entry that
        // is not transparent expects no Transparent step at all rather than a "0", and a picture
        // step anywhere would break the match.
        const std::string expected = std::string(entry.transparent ? "1" : "")
                                     + std::string(entry.topics.size(), 'T')
                                     + std::string(page.only(Event::Line).size(), 'L');
        EXPECT_EQ(page.steps(), expected);
        // The step letters only count the topics; this compares their names and order, trailing
        // blanks included.
        EXPECT_EQ(page.topics(), std::vector<std::string>(entry.topics.begin(), entry.topics.end()));
    }
}

TEST(content, OverviewWritesNothingForANameThatIsNoEntry)
{
    // Names are compared exactly: another case, an added blank, an empty name or a topic's name
    // finds no entry, and the writer then leaves the surface untouched.
    for (std::string_view name : {"about", "Weapons ", " About", "GAME MODES", "", "Storm Jab"}) {
        EXPECT_EQ(findEntry(name), nullptr) << '"' << name << '"';
        EXPECT_TRUE(overviewOf(name).events.empty()) << '"' << name << '"';
    }
}

TEST(content, NoPageEndsWithAnEmptyLineAndEveryPageFitsThePane)
{
    const auto pages = allPages();
    // 27 overviews and 101 topic pages, the latter being 78 move pages and 23 reference pages. The
    // count keeps the loop from passing on a short list.
    ASSERT_EQ(pages.size(), 27u + 101u);
    for (const auto& [name, page] : pages) {
        const std::vector<Event> lines = page.only(Event::Line);
        ASSERT_FALSE(lines.empty()) << name;
        // A blank-after flag on the last line would show as an empty line at the end of the page.
        EXPECT_FALSE(lines.back().flag) << name << " ends with an empty line";
        // Counts wrapped rows at 40 columns plus one for each blank line. Four short lines with
        // one blank-after flag take 5 of the 13 rows, while a line of 41 characters already takes
        // two.
        EXPECT_LE(content_test::pageRows(page), 13u) << name << " overflows the text pane";
    }
}

TEST(content, EveryTopicHasExactlyOnePageAndEveryPageItsTopic)
{
    for (const RosterEntry& entry : roster()) {
        for (std::string_view topic : entry.topics) {
            // The entry's own name stands for its overview, so a topic of the same name could not
            // be told apart from it.
            EXPECT_NE(topic, entry.name);
            // Adds two yes-or-no lookups. 0 means a topic without a page, 2 a topic found in both
            // tables, and only 1 passes.
            const int found = (findReferencePage(entry.name, topic) != nullptr)
                              + (findMovePage(entry.name, topic) != nullptr);
            EXPECT_EQ(found, 1) << entry.name << " / \"" << topic << '"';
        }
        // The overview topic has no page of its own.
        EXPECT_EQ(findReferencePage(entry.name, entry.name), nullptr);
        EXPECT_EQ(findMovePage(entry.name, entry.name), nullptr);
    }
    // The way back from page to topic: the page's entry must exist and list the topic exactly
    // once. A count of 2 would mean a doubled topic in the list.
    const auto listed = [](std::string_view entryName, std::string_view topic) {
        const RosterEntry* entry = findEntry(entryName);
        return entry && std::count(entry->topics.begin(), entry->topics.end(), topic) == 1;
    };
    for (const ReferencePage& page : referencePages())
        EXPECT_TRUE(listed(page.entry, page.topic)) << page.entry << " / \"" << page.topic << '"';
    for (const MovePage& page : movePages())
        EXPECT_TRUE(listed(page.entry, page.topic)) << page.entry << " / \"" << page.topic << '"';
}

TEST(content, PagesStandInTopicListOrder)
{
    // Walking the tables visits each entry's topics in list order.
    const auto check = [](auto rows) {
        for (const RosterEntry& entry : roster()) {
            std::vector<std::string_view> inTable;
            for (const auto& row : rows)
                if (row.entry == entry.name)
                    inTable.push_back(row.topic);
            // An entry has its pages in one table only, so it is absent from the other and skipped
            // there. An entry whose pages are missing from both would be skipped twice; the test
            // above catches that case.
            if (!inTable.empty()) {
                EXPECT_EQ(inTable, std::vector<std::string_view>(entry.topics.begin(), entry.topics.end()))
                    << entry.name;
            }
        }
    };
    check(referencePages());
    check(movePages());
}

// Tests the helper itself, since a wrong count would make the pane check above worthless.
TEST(content, WrapCounterCountsRowsAtWordBoundaries)
{
    using content_test::wrappedRows;
    EXPECT_EQ(wrappedRows(""), 1u);
    EXPECT_EQ(wrappedRows(std::string(40, 'x')), 1u);
    // A word wider than the pane is broken: 40 characters fill the first row and one is left for
    // the second.
    EXPECT_EQ(wrappedRows(std::string(41, 'x')), 2u);
    EXPECT_EQ(wrappedRows(std::string(20, 'a') + ' ' + std::string(20, 'b')), 2u);  // 41 wide
    // 19 + 1 + 20 fills the row to exactly 40, so only the "c" wraps. A counter that took 40 as
    // too wide would put the second word on a new row.
    EXPECT_EQ(wrappedRows(std::string(19, 'a') + ' ' + std::string(20, 'b') + " c"), 2u);
    // The width can be given: at 4 columns each word fills a row, and the blank at the break takes
    // no space.
    EXPECT_EQ(wrappedRows("aaaa bbbb", 4), 2u);
}
