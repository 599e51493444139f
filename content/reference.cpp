// The topic pages of the three entries that are no characters: the controls
// ("About"), the items ("Weapons") and the game modes ("Game Modes").
#include "content/content.h"
#include "content/table_checks.h"

#include <array>

namespace content {
namespace {

using Lines = PageLine[];

// Sentences that two pages share: one text each.
constexpr std::string_view popupMenuSentence =
    "The small pop-up menu sets the computer players' difficulty and the background to play on.";
// The Campaign page puts an empty line after this sentence and the Army Clash page does not, so
// they share only the text and not a whole PageLine. It sends the reader to the topic "Duel
// Setup"; if that topic is renamed, this sentence has to change with it.
constexpr std::string_view selectionMenuSentence =
    "For the character selection menu, see Duel Setup.";
// The "Millstone" page opens with this sentence of the "Barrel" page.
#define BARREL_SENTENCE \
    "It knocks down a whole group of enemies, but whoever carries it is slow and cannot jump."

// Lines is an array type without a bound, so each table takes its length from its initializer,
// five lines here. The second value of a line is blankAfter, which is false where it is left out;
// here it sets the closing hint apart from the key list. The tables stand at namespace scope and
// live as long as the program, which the pages that refer to them depend on.
constexpr Lines keysLines = {
    {"A = Attackbutton"},
    {"J = Jumpbutton"},
    {"D = Defendbutton"},
    {"^, v, > = Arrowbuttons", true},
    {"To change the keys, go to the control settings in the game's main menu."},
};
constexpr Lines functionKeysLines = {
    {"F1 = Pause"},
    {"F2 = Pause/Step"},
    {"F3 = Lock F6, F7, F8, F9"},
    {"F4 = Restart"},
    {"F5 = Toggle ON/OFF Frame control"},
    {"F6 = Unlimited MP"},
    {"F7 = Recover"},
    {"F8 = Drop Weapons from the sky"},
    {"F9 = Destroy all weapons"},
    {"ESC = Quit", true},
    {"F6 to F9 are disabled in Campaign."},
};
constexpr Lines standardMovesLines = {
    {"Run = > + >", true},
    {"Dodge = Run + D", true},
    {"Grip Other = beat an opponent until he reels, then walk or run into him."},
};
constexpr Lines commandsLines = {
    {"Allies controlled by the computer obey these commands:", true},
    {"Come: D + J + D + J"},
    {"Stay: D + D + D + D"},
    {"Move: D + A + D + A"},
    {"I Join You!: not a command. An enemy hero you have killed sometimes comes back to life "
     "and joins your team."},
};
// An empty line follows each of the first two paragraphs but not the third: a flag on the last
// line of a page makes pagesEndWithoutBlank() stop the build.
constexpr Lines hostagesLines = {
    {"Hostages appear only in Campaign. They are tied-up captives: hit one to free him, and he "
     "fights at your side.",
     true},
    {"A hostage looks like a normal character coloured dark blue, and any normal "
     "character can be one.",
     true},
    {"The number above a hostage's head shows how many lives he has left."},
};

constexpr Lines dirkLines = {
    {"Raises your damage, and you can throw it to hit enemies at range.", true},
    {"Throwing: > + A"},
};
constexpr Lines truncheonLines = {
    {"Raises your range and damage, and one swing can hit more than one enemy."},
};
constexpr Lines halberdLines = {
    {"Knocks an enemy down with a single hit."},
};
constexpr Lines frostBladeLines = {
    {"Only Halvren can create it. It raises your range and damage, one swing can hit more "
     "than one enemy, and everybody it hits is frozen."},
};
constexpr Lines slingPebbleLines = {
    {"Raises your range.", true},
    {"Throwing: A or J + A"},
};
constexpr Lines skimmerLines = {
    {"Raises your damage and range. A throw that misses comes back for a second try.",
     true},
    {"Throwing: > + A"},
};
constexpr Lines barrelLines = {
    {BARREL_SENTENCE, true},
    {"Throwing: A"},
};
// The sentence is a macro because the compiler joins neighbouring string literals, which it cannot
// do with a string_view constant. The blank that opens the second literal keeps the two sentences
// apart.
constexpr Lines millstoneLines = {
    {BARREL_SENTENCE " It is even stronger than a Barrel.", true},
    {"Throwing: A"},
};
// Both "Plating" pages show these lines.
constexpr Lines platingLines = {
    {"A piece of armour that Maudrec throws off when he becomes MaudrecEX. " BARREL_SENTENCE
     " It is even stronger than a Millstone.",
     true},
    {"Throwing: A"},
};
constexpr Lines tonicLines = {
    {"Not really a weapon: drinking this potion restores your mana very fast.", true},
    {"Throwing: J + A"},
};
constexpr Lines brothLines = {
    {"Not really a weapon: drinking this potion restores your health and mana.", true},
    {"Throwing: J + A"},
};
#undef BARREL_SENTENCE

constexpr Lines duelSetupLines = {
    {"The most basic mode: just the character selection menu, which almost every "
     "other mode uses too.",
     true},
    {"Use the attack, jump, defend and arrow buttons to choose a character and a team, then the "
     "number of computer players and their teams.",
     true},
    {popupMenuSentence},
};
constexpr Lines campaignLines = {
    {selectionMenuSentence, true},
    {"Instead of a background, you choose the stage to start in.", true},
    {"You travel through the world of Brawlmere 2, freeing hostages and beating a great many "
     "enemies; each new stage brings new and stronger ones."},
};
constexpr Lines soloCupLines = {
    {"Use the attack, jump, defend and arrow buttons to choose a character and who controls it "
     "(computer or human); you can then shuffle the order of the fights.",
     true},
    {popupMenuSentence, true},
    {"A tournament: each win takes you on to the next round, and the cup goes to "
     "whoever wins three rounds."},
};
// This page gives only the differences from Solo Cup. Its "instead of three" refers to the three
// rounds named at the end of soloCupLines, so the two texts have to change together.
constexpr Lines pairCupLines = {
    {"The same as Solo Cup, but with a partner at your side, and two rounds to "
     "win instead of three."},
};
constexpr Lines armyClashLines = {
    {selectionMenuSentence},
    {"On the army-building screen, In Screen is how many characters or bottles are in battle at "
     "once, and Reserve how many wait their turn to go in."},
    {"Default Settings sets the size and type of the army. The Defence number below the "
     "heroes shows how much the damage they take is reduced (Defence*3 = Damage/3, "
     "Defence*2 = Damage/2)."},
};
constexpr Lines showcaseLines = {
    {"The computer forms random teams of random characters and sets them fighting while you watch: "
     "a good way to learn its tactics."},
};

// The 23 pages: entry, topic, picture file, lines, whether Transparent goes
// on again after the picture ("Showcase" only), and the picture's folder
// where it is not "pics\attacks\": the two key pages show the file of the
// About portrait, named in lower case (the folder is read without regard to
// case).
constexpr PictureFolder portraits = PictureFolder::Portraits;
// Counted from 0, About has rows 0 to 4, Weapons 5 to 16 and Game Modes 17 to 22. Members are
// given by position, so the two key pages must write out the false before they can name a folder;
// the other rows stop earlier and get the default folder. "Plating" and "Plating " share their
// lines but not their picture, and the blank at the end is all that makes them two keys.
constexpr std::array<ReferencePage, 23> pages = {{
    {"About", "Keys", "about.bmp", keysLines, false, portraits},
    {"About", "Function Keys", "about.bmp", functionKeysLines, false, portraits},
    {"About", "Standard Moves", "stmoves.bmp", standardMovesLines, false},
    {"About", "Commands", "commands.bmp", commandsLines, false},
    {"About", "Hostages", "hostages.bmp", hostagesLines, false},

    {"Weapons", "Dirk", "id.bmp", dirkLines, false},
    {"Weapons", "Truncheon", "it.bmp", truncheonLines, false},
    {"Weapons", "Halberd", "ih.bmp", halberdLines, false},
    {"Weapons", "Frost Blade", "ifb.bmp", frostBladeLines, false},
    {"Weapons", "Sling Pebble", "is1.bmp", slingPebbleLines, false},
    {"Weapons", "Skimmer", "is2.bmp", skimmerLines, false},
    {"Weapons", "Barrel", "ib.bmp", barrelLines, false},
    {"Weapons", "Millstone", "im.bmp", millstoneLines, false},
    {"Weapons", "Plating", "ip1.bmp", platingLines, false},
    {"Weapons", "Plating ", "ip2.bmp", platingLines, false},
    {"Weapons", "Tonic", "imp.bmp", tonicLines, false},
    {"Weapons", "Broth", "ihp.bmp", brothLines, false},

    {"Game Modes", "Duel Setup", "dus.bmp", duelSetupLines, false},
    {"Game Modes", "Campaign", "cam.bmp", campaignLines, false},
    {"Game Modes", "Solo Cup", "solo.bmp", soloCupLines, false},
    {"Game Modes", "Pair Cup", "pair.bmp", pairCupLines, false},
    {"Game Modes", "Army Clash", "arc.bmp", armyClashLines, false},
    {"Game Modes", "Showcase", "sho.bmp", showcaseLines, true},
}};

// Every picture is a bitmap named by its file alone.
consteval bool picturesAreFiles()
{
    // The comparison is case-sensitive: "dus.bmp" passes, "dus.BMP" would not. A backslash is
    // refused because the folder is chosen by the row's PictureFolder and must not be part of the
    // name.
    for (const ReferencePage& page : pages)
        if (!page.pictureFile.ends_with(".bmp") || page.pictureFile.find('\\') != std::string_view::npos)
            return false;
    return true;
}

// Relies on checks::endsWithoutBlank(), which also refuses a page with no lines at all, so every
// page that compiles has at least one line.
consteval bool pagesEndWithoutBlank()
{
    for (const ReferencePage& page : pages)
        if (!checks::endsWithoutBlank(page.lines))
            return false;
    return true;
}

// The size is the bound written in the array's type, so adding or removing a page means changing
// the number in both places.
static_assert(pages.size() == 23);
// Row is named explicitly because it cannot be deduced from a std::array; once it is given, the
// array converts to the span the check takes. findReferencePage() needs this rule: of two rows
// with the same key it would only ever return the first.
static_assert(checks::keysUnique<ReferencePage>(pages), "a reference page key is used twice");
// An About row added after the last Game Modes row would fail here: its entry differs from that of
// the row before it, yet already occurs in row 0.
static_assert(checks::entriesInBlocks<ReferencePage>(pages));
static_assert(checks::noTopicIsItsEntry<ReferencePage>(pages));
static_assert(picturesAreFiles(), "a reference page names its picture by more than its file");
static_assert(pagesEndWithoutBlank(), "a reference page ends with an empty line");

}  // namespace

std::span<const ReferencePage> referencePages()
{
    return pages;
}

// Both names must match exactly, including case and blanks: "Weapons" with "Plating" gives the row
// with ip1.bmp, with "Plating " the one with ip2.bmp. The pointer leads into the constant table,
// so it stays valid and the caller must not delete it.
const ReferencePage* findReferencePage(std::string_view entry, std::string_view topic)
{
    for (const ReferencePage& page : pages)
        if (page.entry == entry && page.topic == topic)
            return &page;
    // Reached for every character's entry, since the table holds only About, Weapons and Game
    // Modes, and also for an entry paired with its own name, which noTopicIsItsEntry keeps out of
    // the table.
    return nullptr;
}

}  // namespace content
