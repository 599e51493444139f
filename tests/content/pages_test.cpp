// The topic pages as tables: the irregular move rows, the template of the
// regular ones, the picture codes, and the reference pages' lines.
#include "content/content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

using namespace content;

namespace {

// Checks the content tables for move and reference pages row by row against expected lines kept
// here. Irregular move rows are compared one by one. Each other move row must fit a common
// template, and isIrregular() decides which test a page belongs to, so the two tests together
// cover the whole move table. Further tests compare pages with each other, with the lines
// moveLines() builds and with the picture naming rule. The reference pages go through checkRows(),
// which takes an entry name and its expected rows.
const std::string continued(23, ' ');

// One expected move page. The pair of entry and topic identifies it, and the topic is compared
// exactly, so "Storm Jab" and "Storm Jab " are two different rows. The picture is a bare file name
// without a folder.
struct IrregularRow {
    std::string_view entry;
    std::string_view topic;
    std::string_view picture;
    std::string_view cost;
    std::string_view input;
    // Owns its text because some rows build it at run time from continued plus a literal, and a
    // view of that temporary would dangle. For the same reason continued must stay defined above
    // the table: within one file, such objects are initialised in order of definition.
    std::string followOn;  // the follow-on line, or empty
    // Whether the page's last line opens with "description: ". Seven rows of the table clear it;
    // the template test expects it set on every other page.
    bool prefixed;
};

// The rows that differ from the template, with their exact lines.
const IrregularRow irregularRows[] = {
    {"Vorn", "Shoulder Charge", "vosc.bmp", "Costs: (0mp + ...)", "Input method: D + > + J", "", true},
    {"Corvald", "Pounce", "cop.bmp", "Costs: (15mp)", "Input method: D + ^ + J + A", continued + "Cleave + J + A", true},
    {"Nishado", "Pounce", "nip.bmp", "Costs: (0mp)", "Input method: D + > + J", "", false},
    {"Nishado", "Mimic", "nim.bmp", "Costs: (30mp)", "Input method: Grip Other + D + J + A", "NOTE: *", true},
    {"Maudrec", "Storm Jab", "masj1.bmp", "Costs: (10mp)", "Input method: RUN + A", "", false},
    {"Maudrec", "Storm Jab ", "masj2.bmp", "Costs: (15mp)", "Input method: RUN + J + A", "", true},
    {"Maudrec", "Mimic", "mam.bmp", "Costs: (0mp)", "Input method: D + J + A", "NOTE: This only works with less than 33% of your HP", true},
    {"Gaelith", "Cinder Shot", "gacs.bmp", "Costs: (15mp)", "Input method: D + > + A ( + A + A)", "", false},
    {"Gaelith", "Scorch", "gas.bmp", "Costs: (15mp +...)", "Input method: D + > + J", "", true},
    {"Gaelith", "Pyre Ring", "gapr.bmp", "Costs: (30mp +...)", "Input method: D + v + J", "", true},
    {"Gaelith", "Flashfire", "gaf.bmp", "Costs: (60mp + 8hp)", "Input method: D + ^ + J", "", true},
    {"Gaelith", "Meld", "gvpc.bmp", "Costs: (0mp)", "Input method: RUN to Halvren", "NOTE: this only works with less than 33% of your HP", true},
    {"MaudrecEX", "Storm Jab", "maesj1.bmp", "Costs: (6mp)", "Input method: RUN + A", "", false},
    {"MaudrecEX", "Storm Jab ", "maesj2.bmp", "Costs: (8mp)", "Input method: RUN + J + A", "", true},
    {"MaudrecEX", "Charging Blow", "maecb.bmp", "Costs: (0mp)", "Input method: Run", "", true},
    {"Halvren", "Frost Orb", "hafo.bmp", "Costs: (20mp)", "Input method: D + > + A", "", false},
    {"Halvren", "Meld", "gvpc.bmp", "Costs: (0mp)", "Input method: RUN to Gaelith", "NOTE: this only works with less than 33% of your HP", true},
    {"Ottaby", "Somersault Heel", "otsh.bmp", "Costs: (0mp)", "Input method: D + ^ + A", "", false},
    {"Ottaby", "Blink (to Ally)", "otb.bmp", "Costs: (10mp)", "Input method: D + v + J", "", true},
    {"Ottaby", "Blink (to Foe)", "otb.bmp", "Costs: (10mp)", "Input method: D + ^ + J", "", true},
    {"Brunmar", "Pounce", "brp.bmp", "Costs: (5mp)", "Input method: D + ^ + J + A", "", false},
    {"Ervane", "Gale Heel", "ergh.bmp", "Costs: (15mp + ...)", "Input method: D + > + J", "", true},
    {"Gaelvren", "Gaelvren Barrage", "gvgb.bmp", "Costs: (5mp + ...)", "Input method: D + > + J", "", true},
    {"Gaelvren", "Polar Caldera", "gvpc.bmp", "Costs: (50mp)", "Input method: D + ^ + J", "", true},
    {"Lazarre", "Bone Burst", "labb.bmp", "Costs: (2mp + ...)", "Input method: D + > + A ( + A...)", "", true},
    {"Lazarre", "Echo Form", "laef.bmp", "Costs: (5mp)", "Input method: D + J + A ( + J...)", continued + "RUN + D ( + J...)", true},
};

// Looks only at entry and topic, never at the lines. A page whose cost or input drifts from its
// row therefore still counts as irregular and fails in the exact test, rather than slipping into
// the template test.
bool isIrregular(const MovePage& page)
{
    return std::any_of(std::begin(irregularRows), std::end(irregularRows), [&](const IrregularRow& row) {
        return row.entry == page.entry && row.topic == page.topic;
    });
}

// Names a page in failure messages and serves as the map key in the picture test. The quotes make
// a trailing blank visible: Maudrec / "Storm Jab " reads differently from Maudrec / "Storm Jab".
std::string key(std::string_view entry, std::string_view topic)
{
    return std::string(entry) + " / \"" + std::string(topic) + '"';
}

// "text*" matches every line that starts with "text"; anything else is exact.
bool matches(std::string_view pattern, std::string_view line)
{
    // The size check asks for at least one character in place of the star. "NOTE: *" has 7
    // characters, so a bare "NOTE: " of 6 fails. An empty pattern has no star and so matches only
    // an empty line, which is how a row says that it has no follow-on line.
    if (pattern.ends_with('*'))
        return line.starts_with(pattern.substr(0, pattern.size() - 1)) && line.size() >= pattern.size();
    return line == pattern;
}

// An input in the guide's notation: A, J, D, >, ^, v and RUN joined by " + ".
bool isPlainInput(std::string_view input)
{
    // Each sign must match a whole piece between separators. "D + > + J" splits into D, > and J
    // and passes. "D + > + A ( + A + A)" yields the piece "A (" and fails, as do words such as
    // "Run" or "Grip Other".
    static const std::array<std::string_view, 7> signs = {"A", "J", "D", ">", "^", "v", "RUN"};
    while (true) {
        const std::size_t plus = input.find(" + ");
        // On the last piece plus is npos, and substr(0, npos) takes all that is left. An empty
        // input, or one that ends in " + ", leaves an empty piece here, which is no sign and gives
        // false.
        const std::string_view sign = input.substr(0, plus);
        if (std::find(signs.begin(), signs.end(), sign) == signs.end())
            return false;
        if (plus == std::string_view::npos)
            return true;
        // Steps over the piece and the three characters of " + ".
        input.remove_prefix(plus + 3);
    }
}

// Reads just the leading number and ignores what follows it, so "Costs: (60mp + 8hp)" gives 60. A
// caller that needs the full form has to compare the rest of the line itself.
int manaOf(std::string_view cost)  // "Costs: (n" ... or -1
{
    constexpr std::string_view opening = "Costs: (";
    if (!cost.starts_with(opening))
        return -1;
    cost.remove_prefix(opening.size());
    const std::size_t digits = cost.find_first_not_of("0123456789");
    // Refuses a cost with no digit after the bracket, one where nothing follows the digits, and a
    // leading zero. "0mp)" has a single digit and gives 0, while "05mp)" gives -1.
    if (digits == 0 || digits == std::string_view::npos || (digits > 1 && cost[0] == '0'))
        return -1;
    return std::stoi(std::string(cost.substr(0, digits)));
}

}  // namespace

TEST(content, MovePagesIrregularRowsAreExact)
{
    // Pins the table's size, so that a row added or dropped here has to be a deliberate change.
    // Together with the 52 regular pages it makes 78 move pages.
    ASSERT_EQ(std::size(irregularRows), 26u);
    for (const IrregularRow& row : irregularRows) {
        SCOPED_TRACE(key(row.entry, row.topic));
        const MovePage* page = findMovePage(row.entry, row.topic);
        // Ends the whole test on a missing page, because the checks below dereference the pointer.
        // Those use EXPECT, so one run reports every field that differs.
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->pictureFile, row.picture);
        EXPECT_EQ(page->cost, row.cost);
        EXPECT_EQ(page->input, row.input);
        // Goes through matches() because Nishado's Mimic row gives only the start of its note. The
        // other follow-on lines are compared in full.
        EXPECT_TRUE(matches(row.followOn, page->followOn)) << '"' << page->followOn << '"';
        EXPECT_EQ(page->prefixed, row.prefixed);
    }
}

TEST(content, MovePagesRegularRowsFollowTheTemplate)
{
    int regular = 0;
    for (const MovePage& page : movePages()) {
        if (isIrregular(page))
            continue;
        ++regular;
        SCOPED_TRACE(key(page.entry, page.topic));
        const int mana = manaOf(page.cost);
        EXPECT_TRUE(mana >= 0 && mana <= 70) << page.cost;
        // Rebuilds the line from the parsed number, which catches what manaOf() lets pass: "Costs:
        // (15mp + ...)" parses as 15 but differs from "Costs: (15mp)". A failed parse gives
        // "Costs: (-1mp)" and differs as well.
        EXPECT_EQ(page.cost, "Costs: (" + std::to_string(mana) + "mp)");
        // Has to hold before the next line cuts off these 14 characters, since substr() throws
        // when the start lies beyond the end of the string.
        ASSERT_TRUE(page.input.starts_with("Input method: "));
        EXPECT_TRUE(isPlainInput(page.input.substr(14))) << page.input;
        EXPECT_TRUE(page.followOn.empty());
        EXPECT_TRUE(page.prefixed);
    }
    // Guards against a loop that checks too little: a regular page that goes missing, or a new
    // one, changes the count even if all pages seen fit the template.
    EXPECT_EQ(regular, 52);
}

TEST(content, MovePagesSharedRegularMovesCostTheSameAndAreEnteredAlike)
{
    // Yzmar's spells cost more than others' (his blurb says so), and his
    // Cinder Shot cannot share Gaelith's input with his Frost Orb on it.
    std::map<std::string_view, const MovePage*> first;
    for (const MovePage& page : movePages()) {
        if (isIrregular(page) || page.entry == "Yzmar")
            continue;
        // emplace() leaves an existing entry alone, so the first page with a topic stays the
        // reference and later ones are compared with it. In both cases the iterator points at that
        // first page.
        auto [it, added] = first.emplace(page.topic, &page);
        if (added)
            continue;
        EXPECT_EQ(page.cost, it->second->cost) << key(page.entry, page.topic);
        EXPECT_EQ(page.input, it->second->input) << key(page.entry, page.topic);
    }
    // Yzmar was left out of the loop, so the parts that still hold for him are checked by hand:
    // his Frost Orb has Halvren's input, and his Mend (Self) costs strictly more than Kellamor's.
    EXPECT_EQ(findMovePage("Yzmar", "Frost Orb")->input, findMovePage("Halvren", "Frost Orb")->input);
    EXPECT_GT(manaOf(findMovePage("Yzmar", "Mend (Self)")->cost), manaOf(findMovePage("Kellamor", "Mend (Self)")->cost));
}

TEST(content, MovePagesNoTwoMovesOfOneCharacterShareAnInput)
{
    // Compares every page with every other page of its entry. The address test leaves out the page
    // itself, which relies on both calls of movePages() giving the same stored rows. Each clash is
    // reported twice, once from either side.
    for (const MovePage& page : movePages())
        for (const MovePage& other : movePages())
            if (&page != &other && page.entry == other.entry) {
                EXPECT_NE(page.input, other.input) << key(page.entry, page.topic) << " and \"" << other.topic << '"';
            }
}

TEST(content, MovePagesLinesFollowThePageLayout)
{
    int withFollowOn = 0;
    int prefixed = 0;
    for (const MovePage& page : movePages()) {
        SCOPED_TRACE(key(page.entry, page.topic));
        const std::vector<OwnedLine> lines = moveLines(page);
        const bool follows = !page.followOn.empty();
        withFollowOn += follows;
        prefixed += page.prefixed;
        // The lines are cost, input, an optional follow-on and the description. An ASSERT, because
        // the indexes below depend on the count.
        ASSERT_EQ(lines.size(), follows ? 4u : 3u);
        EXPECT_EQ(lines[0].text, page.cost);
        EXPECT_FALSE(lines[0].blankAfter);
        EXPECT_EQ(lines[1].text, page.input);
        // The one blank line stands just before the description. It comes after the input when
        // there is no follow-on, and otherwise moves down to the follow-on, so that input and
        // follow-on stay together.
        EXPECT_EQ(lines[1].blankAfter, !follows);
        if (follows) {
            EXPECT_EQ(lines[2].text, page.followOn);
            EXPECT_TRUE(lines[2].blankAfter);
            const bool note = page.followOn.starts_with("NOTE: ");
            // Asks for exactly 23 blanks: the line must start with all of them, and the next
            // character must not be another blank.
            const bool continuation = page.followOn.starts_with(continued) && page.followOn[23] != ' ';
            EXPECT_TRUE(note || continuation) << '"' << page.followOn << '"';
        }
        // back() is index 2 or 3, depending on the follow-on. The prefix belongs to the built line
        // and not to the stored description.
        EXPECT_EQ(lines.back().text, (page.prefixed ? "description: " : "") + std::string(page.description));
        EXPECT_FALSE(lines.back().blankAfter);
    }
    // Totals over the whole table. The six follow-ons all belong to irregular rows, and 71 is the
    // 78 pages less the seven irregular rows without the prefix.
    EXPECT_EQ(withFollowOn, 6);
    EXPECT_EQ(prefixed, 71);
}

TEST(content, MovePagesNishadoMimicNoteNamesTheFreeSwitch)
{
    // The table of irregular rows accepts any text after "NOTE: " for this page. This test adds
    // the part that matters, that the note names the input D + J + A.
    const std::string_view note = findMovePage("Nishado", "Mimic")->followOn;
    EXPECT_TRUE(note.starts_with("NOTE: "));
    EXPECT_NE(note.find("D + J + A"), std::string_view::npos) << note;
}

TEST(content, MovePagesPicturesFollowTheNamingRule)
{
    // Pages whose picture does not come from their own name. Both Blink pages share one picture,
    // and both Meld pages show the one that Gaelvren's Polar Caldera uses.
    const std::map<std::string, std::string_view> exceptions = {
        {key("Ottaby", "Blink (to Ally)"), "otb.bmp"},
        {key("Ottaby", "Blink (to Foe)"), "otb.bmp"},
        {key("Gaelith", "Meld"), "gvpc.bmp"},
        {key("Halvren", "Meld"), "gvpc.bmp"},
    };
    for (const MovePage& page : movePages()) {
        const auto exception = exceptions.find(key(page.entry, page.topic));
        const std::string expected =
            exception != exceptions.end() ? std::string(exception->second) : pictureFileByRule(page);
        EXPECT_EQ(page.pictureFile, expected) << key(page.entry, page.topic);
    }
    // The rule's own worked examples.
    EXPECT_EQ(pictureFileByRule(*findMovePage("Yzmar", "Mend (Allies)")), "yzma.bmp");
    // The small word "of" adds no letter, so the topic gives l and d after the entry's "ist".
    EXPECT_EQ(pictureFileByRule(*findMovePage("Istrane", "Lullaby of Drift")), "istld.bmp");
    EXPECT_EQ(pictureFileByRule(*findMovePage("Saffi", "Shade's Verdict")), "sasv.bmp");
    // The trailing blank alone decides the digit: the topic with it gets 2, the one without it
    // gets 1.
    EXPECT_EQ(pictureFileByRule(*findMovePage("Maudrec", "Storm Jab ")), "masj2.bmp");
    EXPECT_EQ(pictureFileByRule(*findMovePage("Maudrec", "Storm Jab")), "masj1.bmp");
    EXPECT_EQ(pictureFileByRule(*findMovePage("Gaelvren", "Polar Caldera")), "gvpc.bmp");
    // Shows that the function applies the plain rule and knows nothing of the exceptions, which
    // live in the page table.
    EXPECT_EQ(pictureFileByRule(*findMovePage("Gaelith", "Meld")), "gam.bmp") << "the rule, not the table's exception";
}

namespace {

// One expected reference page. The shape holds one letter per line, so its length must equal the
// number of lines: "bb." is a page of three lines with a blank line after the first two.
struct ReferenceRow {
    std::string_view topic;
    std::string_view picture;
    // The full text shown when the picture cannot be found. It carries the bare file name, not the
    // path given in the picture field.
    std::string_view message;
    std::vector<std::string_view> lines;  // "*" is a prose line; "text*" starts with text
    std::string_view shape;               // blank-after flags: 'b' set, '.' clear
};

const ReferenceRow aboutRows[] = {
    {"Keys", "pics\\portrets\\about.bmp", "Couldn't find about.bmp",
     {"A = Attackbutton", "J = Jumpbutton", "D = Defendbutton", "^, v, > = Arrowbuttons", "*"}, "...b."},
    {"Function Keys", "pics\\portrets\\about.bmp", "Couldn't find about.bmp",
     {"F1 = Pause", "F2 = Pause/Step", "F3 = Lock F6, F7, F8, F9", "F4 = Restart", "F5 = Toggle ON/OFF Frame control",
      "F6 = Unlimited MP", "F7 = Recover", "F8 = Drop Weapons from the sky", "F9 = Destroy all weapons", "ESC = Quit", "*"},
     ".........b."},
    {"Standard Moves", "pics\\attacks\\stmoves.bmp", "Couldn't find stmoves.bmp",
     {"Run = > + >", "Dodge = Run + D", "Grip Other = *"}, "bb."},
    {"Commands", "pics\\attacks\\commands.bmp", "Couldn't find commands.bmp",
     {"*", "Come: D + J + D + J", "Stay: D + D + D + D", "Move: D + A + D + A", "I Join You!: *"}, "b...."},
    {"Hostages", "pics\\attacks\\hostages.bmp", "Couldn't find hostages.bmp", {"*", "*", "*"}, "bb."},
};

// Where a weapon has a throwing line, it comes second with a blank line before it, hence "b.". The
// two Plating rows differ by a trailing blank and have different pictures.
const ReferenceRow weaponRows[] = {
    {"Dirk", "pics\\attacks\\id.bmp", "Couldn't find id.bmp", {"*", "Throwing: > + A"}, "b."},
    {"Truncheon", "pics\\attacks\\it.bmp", "Couldn't find it.bmp", {"*"}, "."},
    {"Halberd", "pics\\attacks\\ih.bmp", "Couldn't find ih.bmp", {"*"}, "."},
    {"Frost Blade", "pics\\attacks\\ifb.bmp", "Couldn't find ifb.bmp", {"*"}, "."},
    {"Sling Pebble", "pics\\attacks\\is1.bmp", "Couldn't find is1.bmp", {"*", "Throwing: A or J + A"}, "b."},
    {"Skimmer", "pics\\attacks\\is2.bmp", "Couldn't find is2.bmp", {"*", "Throwing: > + A"}, "b."},
    {"Barrel", "pics\\attacks\\ib.bmp", "Couldn't find ib.bmp", {"*", "Throwing: A"}, "b."},
    {"Millstone", "pics\\attacks\\im.bmp", "Couldn't find im.bmp", {"*", "Throwing: A"}, "b."},
    {"Plating", "pics\\attacks\\ip1.bmp", "Couldn't find ip1.bmp", {"*", "Throwing: A"}, "b."},
    {"Plating ", "pics\\attacks\\ip2.bmp", "Couldn't find ip2.bmp", {"*", "Throwing: A"}, "b."},
    {"Tonic", "pics\\attacks\\imp.bmp", "Couldn't find imp.bmp", {"*", "Throwing: J + A"}, "b."},
    {"Broth", "pics\\attacks\\ihp.bmp", "Couldn't find ihp.bmp", {"*", "Throwing: J + A"}, "b."},
};

const ReferenceRow gameModeRows[] = {
    {"Duel Setup", "pics\\attacks\\dus.bmp", "Couldn't find dus.bmp", {"*", "*", "*"}, "bb."},
    {"Campaign", "pics\\attacks\\cam.bmp", "Couldn't find cam.bmp", {"*", "*", "*"}, "bb."},
    {"Solo Cup", "pics\\attacks\\solo.bmp", "Couldn't find solo.bmp", {"*", "*", "*"}, "bb."},
    {"Pair Cup", "pics\\attacks\\pair.bmp", "Couldn't find pair.bmp", {"*"}, "."},
    {"Army Clash", "pics\\attacks\\arc.bmp", "Couldn't find arc.bmp", {"*", "*", "*"}, "..."},
    {"Showcase", "pics\\attacks\\sho.bmp", "Couldn't find sho.bmp", {"*"}, "."},
};

// Compares one entry's pages with the table in both directions: the count shows pages that no row
// expects, and the lookup shows rows that have no page. An ASSERT that fails here leaves this
// function at once, so the entry's later rows go unchecked.
void checkRows(std::string_view entry, std::span<const ReferenceRow> rows)
{
    std::size_t count = 0;
    for (const ReferencePage& page : referencePages())
        count += page.entry == entry;
    EXPECT_EQ(count, rows.size()) << entry;
    for (const ReferenceRow& row : rows) {
        SCOPED_TRACE(key(entry, row.topic));
        const ReferencePage* page = findReferencePage(entry, row.topic);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(picturePath(*page), row.picture);
        EXPECT_EQ(missingFileMessage(page->pictureFile), row.message);
        // Expects the flag on Showcase and clear on every other page, in all three tables.
        EXPECT_EQ(page->transparentAfterPicture, row.topic == "Showcase");
        // Must come before the loop, which indexes both lists with the same i.
        ASSERT_EQ(page->lines.size(), row.lines.size());
        std::string shape;
        for (std::size_t i = 0; i < row.lines.size(); ++i) {
            // Collects the flags into one string, so that a failure prints the page's whole shape
            // beside the expected one.
            shape += page->lines[i].blankAfter ? 'b' : '.';
            EXPECT_FALSE(page->lines[i].text.empty()) << "line " << i;
            if (row.lines[i] != "*") {
                EXPECT_TRUE(matches(row.lines[i], page->lines[i].text)) << '"' << page->lines[i].text << '"';
            }
        }
        EXPECT_EQ(shape, row.shape);
    }
}

// Gives callers a reference they can use even if the page is missing. The failure is recorded with
// EXPECT, since ASSERT cannot be used in a function that returns a value, and the static blank
// page outlives the call. Its empty lines then stop the caller at its own size check.
const ReferencePage& referencePage(std::string_view entry, std::string_view topic)
{
    const ReferencePage* page = findReferencePage(entry, topic);
    EXPECT_NE(page, nullptr) << key(entry, topic);
    static const ReferencePage missing{};
    return page ? *page : missing;
}

}  // namespace

// The arrays convert to spans that carry their length, so a row added to a table is checked
// without any change here.
TEST(content, AboutPagesHaveTheirKeyLines) { checkRows("About", aboutRows); }
TEST(content, WeaponPagesHaveTheirThrowLines) { checkRows("Weapons", weaponRows); }
TEST(content, GameModePagesHaveTheirShapes) { checkRows("Game Modes", gameModeRows); }

TEST(content, ReferencePagesSharedSentencesAreOneTextEach)
{
    const ReferencePage& duel = referencePage("Game Modes", "Duel Setup");
    const ReferencePage& solo = referencePage("Game Modes", "Solo Cup");
    const ReferencePage& campaign = referencePage("Game Modes", "Campaign");
    const ReferencePage& army = referencePage("Game Modes", "Army Clash");
    ASSERT_EQ(duel.lines.size(), 3u);
    ASSERT_EQ(solo.lines.size(), 3u);
    ASSERT_FALSE(campaign.lines.empty());
    ASSERT_FALSE(army.lines.empty());
    // Compares addresses, not characters: both pages must point at one stored sentence, so that an
    // edit reaches both. The next check compares the texts too, because views with the same start
    // could still differ in length.
    EXPECT_EQ(duel.lines[2].text.data(), solo.lines[1].text.data());
    EXPECT_EQ(duel.lines[2].text, solo.lines[1].text);
    EXPECT_EQ(campaign.lines[0].text.data(), army.lines[0].text.data());
    EXPECT_EQ(campaign.lines[0].text, army.lines[0].text);

    const ReferencePage& barrel = referencePage("Weapons", "Barrel");
    const ReferencePage& millstone = referencePage("Weapons", "Millstone");
    ASSERT_FALSE(barrel.lines.empty());
    ASSERT_FALSE(millstone.lines.empty());
    // The Millstone's first line repeats the Barrel's in full and then goes on, which the size
    // check makes sure of.
    EXPECT_TRUE(millstone.lines[0].text.starts_with(barrel.lines[0].text));
    EXPECT_GT(millstone.lines[0].text.size(), barrel.lines[0].text.size());

    // Both Plating pages must use the very same list of lines, not two equal ones.
    EXPECT_EQ(referencePage("Weapons", "Plating").lines.data(), referencePage("Weapons", "Plating ").lines.data());
}
