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
constexpr std::string_view selectionMenuSentence =
    "For the character selection menu, see Duel Setup.";
// The "Millstone" page opens with this sentence of the "Barrel" page.
#define BARREL_SENTENCE \
    "It knocks down a whole group of enemies, but whoever carries it is slow and cannot jump."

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

// The 23 pages: entry, topic, picture, missing-file message, lines, and
// whether Transparent goes on again after the picture ("Showcase" only).
constexpr std::array<ReferencePage, 23> pages = {{
    {"About", "Keys", "pics\\portrets\\about.bmp", "Couldn't find about.bmp", keysLines, false},
    {"About", "Function Keys", "pics\\portrets\\about.bmp", "Couldn't find about.bmp",
     functionKeysLines, false},
    {"About", "Standard Moves", "pics\\attacks\\stmoves.bmp", "Couldn't find stmoves.bmp",
     standardMovesLines, false},
    {"About", "Commands", "pics\\attacks\\commands.bmp", "Couldn't find commands.bmp",
     commandsLines, false},
    {"About", "Hostages", "pics\\attacks\\hostages.bmp", "Couldn't find hostages.bmp",
     hostagesLines, false},

    {"Weapons", "Dirk", "pics\\attacks\\id.bmp", "Couldn't find id.bmp", dirkLines, false},
    {"Weapons", "Truncheon", "pics\\attacks\\it.bmp", "Couldn't find it.bmp", truncheonLines,
     false},
    {"Weapons", "Halberd", "pics\\attacks\\ih.bmp", "Couldn't find ih.bmp", halberdLines, false},
    {"Weapons", "Frost Blade", "pics\\attacks\\ifb.bmp", "Couldn't find ifb.bmp",
     frostBladeLines, false},
    {"Weapons", "Sling Pebble", "pics\\attacks\\is1.bmp", "Couldn't find is1.bmp",
     slingPebbleLines, false},
    {"Weapons", "Skimmer", "pics\\attacks\\is2.bmp", "Couldn't find is2.bmp", skimmerLines,
     false},
    {"Weapons", "Barrel", "pics\\attacks\\ib.bmp", "Couldn't find ib.bmp", barrelLines, false},
    {"Weapons", "Millstone", "pics\\attacks\\im.bmp", "Couldn't find im.bmp", millstoneLines,
     false},
    {"Weapons", "Plating", "pics\\attacks\\ip1.bmp", "Couldn't find ip1.bmp", platingLines,
     false},
    {"Weapons", "Plating ", "pics\\attacks\\ip2.bmp", "Couldn't find ip2.bmp", platingLines,
     false},
    {"Weapons", "Tonic", "pics\\attacks\\imp.bmp", "Couldn't find imp.bmp", tonicLines, false},
    {"Weapons", "Broth", "pics\\attacks\\ihp.bmp", "Couldn't find ihp.bmp", brothLines, false},

    {"Game Modes", "Duel Setup", "pics\\attacks\\dus.bmp", "Couldn't find dus.bmp",
     duelSetupLines, false},
    {"Game Modes", "Campaign", "pics\\attacks\\cam.bmp", "Couldn't find cam.bmp", campaignLines,
     false},
    {"Game Modes", "Solo Cup", "pics\\attacks\\solo.bmp", "Couldn't find solo.bmp",
     soloCupLines, false},
    {"Game Modes", "Pair Cup", "pics\\attacks\\pair.bmp", "Couldn't find pair.bmp",
     pairCupLines, false},
    {"Game Modes", "Army Clash", "pics\\attacks\\arc.bmp", "Couldn't find arc.bmp",
     armyClashLines, false},
    {"Game Modes", "Showcase", "pics\\attacks\\sho.bmp", "Couldn't find sho.bmp", showcaseLines,
     true},
}};

// The message names the picture's own file, the last part of its path.
consteval bool messagesNamePictures()
{
    for (const ReferencePage& page : pages) {
        constexpr std::string_view opening = "Couldn't find ";
        const std::string_view file = page.picture.substr(page.picture.rfind('\\') + 1);
        if (!page.message.starts_with(opening) || page.message.substr(opening.size()) != file)
            return false;
    }
    return true;
}

consteval bool pagesEndWithoutBlank()
{
    for (const ReferencePage& page : pages)
        if (!checks::endsWithoutBlank(page.lines))
            return false;
    return true;
}

static_assert(pages.size() == 23);
static_assert(checks::keysUnique<ReferencePage>(pages), "a reference page key is used twice");
static_assert(checks::entriesInBlocks<ReferencePage>(pages));
static_assert(checks::noTopicIsItsEntry<ReferencePage>(pages));
static_assert(messagesNamePictures(), "a missing-file message names another file");
static_assert(pagesEndWithoutBlank(), "a reference page ends with an empty line");

}  // namespace

std::span<const ReferencePage> referencePages()
{
    return pages;
}

const ReferencePage* findReferencePage(std::string_view entry, std::string_view topic)
{
    for (const ReferencePage& page : pages)
        if (page.entry == entry && page.topic == topic)
            return &page;
    return nullptr;
}

}  // namespace content
