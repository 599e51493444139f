// The roster: the 27 entries of the roster list in list order, each with its
// topics and the lines of its overview page.
#include "content/content.h"
#include "content/table_checks.h"

#include <array>

namespace content {
namespace {

using Topics = std::string_view[];
using Lines = PageLine[];

// The topics that follow each entry name in the topic list.
constexpr Topics aboutTopics = {"Keys", "Function Keys", "Standard Moves", "Commands", "Hostages"};
// These names are spelled exactly like the topics of the Game Modes rows in reference.cpp.
// findReferencePage() compares whole strings, so a name changed in one place only would no longer
// find its page.
constexpr Topics gameModesTopics = {"Duel Setup", "Campaign", "Solo Cup", "Pair Cup", "Army Clash",
                                    "Showcase"};
constexpr Topics aldrekTopics = {"Quick Jab", "Gaze Beam", "Call Swarm"};
constexpr Topics brunmarTopics = {"Pounce", "Spark Bolt", "Sweep", "Wyrm Fist"};
// A topic need only be unique within its entry: "Spark Bolt" also stands under Brunmar, Ervane and
// others. A move is therefore identified by entry and topic together, never by the topic alone.
constexpr Topics corvaldTopics = {"Spark Bolt", "Cleave", "Pounce", "Rushing Sweep"};
constexpr Topics ervaneTopics = {"Spark Bolt", "Sweep", "Gale Heel", "Ramming Burst"};
constexpr Topics gaelithTopics = {"Cinder Shot", "Scorch", "Pyre Ring", "Flashfire", "Meld"};
constexpr Topics halvrenTopics = {"Frost Orb", "Call Blade", "Rime Spike", "Gale Spin", "Meld"};
constexpr Topics istraneTopics = {"Quake Hand", "Fan Volley", "Piercing Dart", "Lullaby of Drift"};
// The words in brackets are part of the topic. Without them the two "Mend" topics would be equal
// and topicsDistinct() would stop the build.
constexpr Topics kellamorTopics = {"Spark Bolt", "Seeker Ring", "Ward Sphere", "Mend (Allies)",
                                   "Mend (Self)"};
// The second "Storm Jab" ends in one blank: the list shows two alike topics.
constexpr Topics maudrecTopics = {"Storm Jab", "Storm Jab ", "Storm Heel", "Cyclone Toss",
                                  "Ember Hand", "Mimic"};
constexpr Topics nishadoTopics = {"Pounce", "Shuriken Spread", "Mimic", "Vanish", "Twin Shade"};
constexpr Topics ottabyTopics = {"Somersault Heel", "Pivot Heel", "Blink (to Ally)",
                                 "Blink (to Foe)", "Spark Bolt", "Lynx Rush"};
constexpr Topics rasmodTopics = {"Spark Bolt", "Rising Heel"};
constexpr Topics saffiTopics = {"Shade's Verdict", "Seraph's Grace"};
constexpr Topics tavrekTopics = {"Hound Fist", "Spark Bolt"};
constexpr Topics vornTopics = {"Ram Fist", "Shoulder Charge"};
constexpr Topics wendalTopics = {"Temple Hand"};
constexpr Topics yzmarTopics = {"Frost Orb", "Cinder Shot", "Mend (Allies)", "Mend (Self)"};
constexpr Topics gaelvrenTopics = {"Gaelvren Barrage", "Sundering Cataclysm", "Polar Caldera"};
constexpr Topics lazarreTopics = {"Skyward Fist", "Spirit Jab", "Bone Burst", "Echo Form",
                                  "Grand Rupture", "Spirit Shell"};
// As with Maudrec, the second "Storm Jab " carries a blank at its end. Trimming it would make two
// equal topics within one entry, which topicsDistinct() refuses.
constexpr Topics maudrecExTopics = {"Storm Jab", "Storm Jab ", "Charging Blow", "Ember Waltz",
                                    "Ember Hand"};
// The second "Plating" ends in one blank, like the second "Storm Jab".
constexpr Topics weaponsTopics = {"Dirk", "Truncheon", "Halberd", "Frost Blade", "Sling Pebble",
                                  "Skimmer", "Barrel", "Millstone", "Plating", "Plating ",
                                  "Tonic", "Broth"};

// The overview lines after the class label (all lines where there is none).
constexpr Lines aboutLines = {
    {"This guide tells you everything about the characters of Brawlmere 2: you can look up every "
     "move, and it covers the weapons and a few tactics as well.",
     true},
    {"If you find bugs plz report them to: ostrevan@example.com"},
};
// The General group has no class label, so these lines are the whole overview text of the entry.
constexpr Lines gameModesLines = {
    {"Brawlmere 2 has several game modes, and each of them has its own "
     "page under this entry.", true},
    {"In multiplayer all modes work the same, except that both partners can change the "
     "settings."},
};
constexpr Lines aldrekLines = {
    {"A handy fighter who sends out a swarm to track his enemies down."},
};
constexpr Lines brunmarLines = {
    {"Good at range and in the air, but rather slow in close combat."},
};
constexpr Lines corvaldLines = {
    {"Apart from one weak bolt he has no spells for ranged combat, but in close combat he is "
     "excellent."},
};
constexpr Lines ervaneLines = {
    {"A good fighter both at range and up close."},
};
constexpr Lines gaelithLines = {
    {"A master of fire: whoever his attacks hit is set on fire."},
};
constexpr Lines halvrenLines = {
    {"A master of ice: whoever his attacks hit is frozen."},
};
constexpr Lines istraneLines = {
    {"An archer: weak in close combat, but with room to shoot he can sweep away a whole group."},
};
constexpr Lines kellamorLines = {
    {"He has no fast-firing spells, but his defensive spells and his Seeker Ring make him a fine "
     "fighter all the same."},
};
// Only the first line has an empty line after it, so the armour class and its explanation in
// brackets stay together. The number and the text belong to each other: class 1 means that more
// than one hit is needed, class 2, as for Umbrecht, more than two.
constexpr Lines maudrecLines = {
    {"His shining armour makes him slow, but his strong spells make him a good fighter.", true},
    {"Armorclass: 1"},
    {"(It takes more than one hit to hurt him. The armour does not work while he attacks "
     "or when he is hit by ice or fire.)"},
};
constexpr Lines nishadoLines = {
    {"Trained at a ninja school, he fights mainly by throwing stars from a distance."},
};
constexpr Lines ottabyLines = {
    {"A small warrior with useful spells, all but one of which do little damage."},
};
// Pellick has no Topics table, because an array without a bound cannot be initialized from an
// empty list. His row passes {} instead, which gives an empty span; Quoran, Umbrecht and Template
// do the same.
constexpr Lines pellickLines = {
    {"The most common opponent in Campaign. He has no special moves, but do not take him lightly."},
};
constexpr Lines quoranLines = {
    {"An archer without special moves who shoots from afar. Close in on him: up close he "
     "is almost useless."},
};
constexpr Lines rasmodLines = {
    {"He has a few special moves: a fine kick for close combat and a powerful blast for "
     "longer distances."},
};
constexpr Lines saffiLines = {
    {"The only female fighter of Brawlmere 2."},
};
constexpr Lines tavrekLines = {
    {"A dark character who looks like Lazarre. He is less powerful, but he can still do a "
     "lot of damage."},
};
constexpr Lines umbrechtLines = {
    {"He has no special moves, but thanks to his armour he is a very hard opponent.", true},
    {"Armorclass: 2"},
    {"(It takes more than two hits to hurt him. The armour does not work when he is hit by "
     "ice or fire.)"},
};
constexpr Lines vornLines = {
    {"Incredibly strong, but he has no special moves for longer distances."},
};
constexpr Lines wendalLines = {
    {"Very strong, but fat and therefore very slow."},
};
constexpr Lines yzmarLines = {
    {"His spells are powerful but cost a lot of mana, which often leaves him vulnerable."},
};
// The text names two other entries, Gaelith and Halvren. No check compares names inside sentences
// with the table, so a renamed entry must also be looked for in the overview texts.
constexpr Lines gaelvrenLines = {
    {"A very powerful character who joins the power of ice with the power of fire.", true},
    {"You get him by fusing Gaelith and Halvren."},
};
// The armour class has the same form as Umbrecht's, but the explanation names no exception for ice
// or fire.
constexpr Lines lazarreLines = {
    {"The strongest character of the game, with very strong armour and very powerful "
     "spells. You meet him at the end of stage 5.",
     true},
    {"Armorclass: 2"},
    {"(It takes more than two hits to hurt him.)"},
};
constexpr Lines maudrecExLines = {
    {"Incredibly fast. You cannot pick him directly: you only get him when Maudrec turns "
     "into him."},
};
// Although the text says that this is not really a character, classLabel() gives the Template
// group the same "SPECIAL" label as the Special group.
constexpr Lines templateLines = {
    {"A see-through placeholder figure, not really a character and without special moves. It is "
     "there so that you can add characters of your own.",
     true},
    {"To do so, replace the bitmaps in the template folder with your own pictures under the "
     "same file names."},
};
constexpr Lines weaponsLines = {
    {"Weapons increase your range and let you hit several enemies. To pick one up, stand "
     "close to it and press A.",
     true},
    {"Every weapon can be thrown by RUN + > + A or J + > + A"},
};

using enum Group;

// The 27 entries in the order of the roster list; within the hero, normal
// and special groups they stand in alphabetical order.
constexpr std::array<RosterEntry, 27> entries = {{
    {"About", General, aboutTopics, aboutLines, true},
    {"Game Modes", General, gameModesTopics, gameModesLines, false},

    {"Aldrek", Hero, aldrekTopics, aldrekLines, false},
    {"Brunmar", Hero, brunmarTopics, brunmarLines, false},
    {"Corvald", Hero, corvaldTopics, corvaldLines, false},
    {"Ervane", Hero, ervaneTopics, ervaneLines, false},
    {"Gaelith", Hero, gaelithTopics, gaelithLines, false},
    {"Halvren", Hero, halvrenTopics, halvrenLines, false},
    {"Istrane", Hero, istraneTopics, istraneLines, false},
    {"Kellamor", Hero, kellamorTopics, kellamorLines, false},
    {"Maudrec", Hero, maudrecTopics, maudrecLines, false},
    {"Nishado", Hero, nishadoTopics, nishadoLines, false},
    {"Ottaby", Hero, ottabyTopics, ottabyLines, false},

    {"Pellick", Normal, {}, pellickLines, false},
    {"Quoran", Normal, {}, quoranLines, false},
    {"Rasmod", Normal, rasmodTopics, rasmodLines, false},
    {"Saffi", Normal, saffiTopics, saffiLines, false},
    {"Tavrek", Normal, tavrekTopics, tavrekLines, false},
    {"Umbrecht", Normal, {}, umbrechtLines, false},
    {"Vorn", Normal, vornTopics, vornLines, false},
    {"Wendal", Normal, wendalTopics, wendalLines, false},
    {"Yzmar", Normal, yzmarTopics, yzmarLines, false},

    {"Gaelvren", Special, gaelvrenTopics, gaelvrenLines, false},
    {"Lazarre", Special, lazarreTopics, lazarreLines, false},
    {"MaudrecEX", Special, maudrecExTopics, maudrecExLines, false},

    {"Template", Template, {}, templateLines, false},
    {"Weapons", Items, weaponsTopics, weaponsLines, true},
}};

// Compares each entry with those after it, so each pair is tested once: 351 pairs for 27 entries.
// It runs only during compilation and costs nothing when the program runs.
consteval bool namesUnique()
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (std::size_t j = i + 1; j < entries.size(); ++j)
            if (entries[i].name == entries[j].name)
                return false;
    return true;
}

// Topics are distinct within their entry and never the entry's own name.
consteval bool topicsDistinct()
{
    for (const RosterEntry& entry : entries) {
        // An entry without topics, such as Pellick, skips this loop and passes.
        for (std::size_t i = 0; i < entry.topics.size(); ++i) {
            // An entry paired with its own name stands for the overview page, so a topic of that
            // name could not be told from it.
            if (entry.topics[i] == entry.name)
                return false;
            // Starting at i + 1 keeps a topic from being compared with itself. "Storm Jab" and
            // "Storm Jab " pass because string_view equality also compares the length, 9 against
            // 10.
            for (std::size_t j = i + 1; j < entry.topics.size(); ++j)
                if (entry.topics[i] == entry.topics[j])
                    return false;
        }
    }
    return true;
}

// An entry without any overview line fails as well, because endsWithoutBlank() wants at least one
// line. That also catches a row missing from the array, whose place would be filled by an entry
// with an empty overview.
consteval bool overviewsEndWithoutBlank()
{
    for (const RosterEntry& entry : entries)
        if (!checks::endsWithoutBlank(entry.overview))
            return false;
    return true;
}

static_assert(entries.size() == 27);
// findEntry() depends on this: it stops at the first match, so a second entry of the same name
// could never be found.
static_assert(namesUnique(), "an entry name is used twice");
static_assert(topicsDistinct(), "a topic repeats within its entry or equals the entry name");
static_assert(overviewsEndWithoutBlank(), "an overview page ends with an empty line");

}  // namespace

// The views returned point to string literals or are empty, so a caller may keep them for as long
// as it likes.
std::string_view classLabel(Group group)
{
    switch (group) {
    case Group::Hero:
        return "HERO";
    case Group::Normal:
        return "Normal";
    case Group::Special:
    case Group::Template:
        return "SPECIAL";
    // These groups hold About, Game Modes and Weapons, which are no characters. The break leads to
    // the empty view at the end, so a caller can recognise a missing label with empty().
    case Group::General:
    case Group::Items:
        break;
    }
    return {};
}

// The span looks into the constant table and copies nothing. Its order is the order of the list,
// so moving a row in the table moves it for every caller.
std::span<const RosterEntry> roster()
{
    return entries;
}

// Needs the exact name, with case: "MaudrecEX" finds the special character, "Maudrec" the hero,
// and "maudrec" nothing. The entry belongs to the table, and the pointer stays valid while the
// program runs.
const RosterEntry* findEntry(std::string_view name)
{
    for (const RosterEntry& entry : entries)
        if (entry.name == name)
            return &entry;
    // An unknown or empty name ends here, so the caller has to test the pointer before using it.
    return nullptr;
}

}  // namespace content
