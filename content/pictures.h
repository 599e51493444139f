// What the guide's pictures show, as constant tables: how each fighter looks,
// which scene each portrait and reference picture is, and which effect each
// move picture draws. The picture generator paints from these rows and the
// screen-reader descriptions are worded from the same rows, so the words
// cannot drift from the art. Also the move inputs spelled for speech.
//
// Plain C++, no Qt.
#pragma once

#include "content/content.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// How a fighter looks.
enum class Element { None, Fire, Ice, FireIce, Dark, Storm, Nature, Holy, Wind, Earth, Steel, Arcane, Shadow };
enum class Build { Normal, Slim, Broad, Heavy, Fat, Small };
enum class Head { Hair, LongHair, FlameHair, FrostHair, Spiky, Hood, Helmet, HornHelm, WingHelm, Hat, Mask, Bald };
enum class Gear { None, Bow, Staff, Sword, Claws };

struct Figure {
    std::string_view entry;
    Element element;    // the scene and the energy around it
    Build build;
    Head head;
    Gear gear;
    bool cape;
    std::string_view colour;  // the tunic or armour in words; "red and blue" for the two halves of a fused figure
};

// The 24 figures: every character of the roster and the template.
std::span<const Figure> figures();
const Figure* findFigure(std::string_view entry);

// The scene of a portrait.
enum class PortraitScene { Fighter, Outline, Book, Arena, Rack };
PortraitScene portraitScene(const RosterEntry& entry);

// The scene of a reference page's own picture (the "Keys" and "Function
// Keys" pages show the About portrait).
enum class ReferenceScene { None, StandardMoves, Commands, Hostages, Item, DuelSetup, Campaign, SoloCup, PairCup,
                            ArmyClash, Showcase };
struct ReferenceArt {
    std::string_view entry;
    std::string_view topic;
    ReferenceScene scene;
    std::string_view shows;  // what the picture shows, in words
};
const ReferenceArt* findReferenceArt(std::string_view entry, std::string_view topic);

// The effect a move picture draws around the fighter.
enum class Effect { Strike, Kick, Spin, Dash, Bolt, Orb, Fireball, FlameWave, FireRing, Blast, Vortex, Heal,
                    Halo, Shield, Rings, Swarm, Beam, Volley, Darts, Stars, Shards, Notes, Mimic, Echo, Twin,
                    Vanish, Blink, Summon, Cleave, Spikes, Barrage, Cataclysm, Smite };

struct MoveArt {
    std::string_view entry;
    std::string_view topic;
    Effect effect;
};

// One row per move page, in the move table's order; the move table checks at
// compile time that every page has its row.
inline constexpr std::array<MoveArt, 78> moveArt = {{
    {"Vorn", "Ram Fist", Effect::Strike},
    {"Vorn", "Shoulder Charge", Effect::Dash},
    {"Rasmod", "Spark Bolt", Effect::Bolt},
    {"Rasmod", "Rising Heel", Effect::Kick},
    {"Yzmar", "Frost Orb", Effect::Orb},
    {"Yzmar", "Cinder Shot", Effect::Fireball},
    {"Yzmar", "Mend (Allies)", Effect::Heal},
    {"Yzmar", "Mend (Self)", Effect::Heal},
    {"Istrane", "Quake Hand", Effect::Strike},
    {"Istrane", "Fan Volley", Effect::Volley},
    {"Istrane", "Piercing Dart", Effect::Darts},
    {"Istrane", "Lullaby of Drift", Effect::Notes},
    {"Kellamor", "Spark Bolt", Effect::Bolt},
    {"Kellamor", "Seeker Ring", Effect::Rings},
    {"Kellamor", "Ward Sphere", Effect::Shield},
    {"Kellamor", "Mend (Allies)", Effect::Heal},
    {"Kellamor", "Mend (Self)", Effect::Heal},
    {"Corvald", "Spark Bolt", Effect::Bolt},
    {"Corvald", "Cleave", Effect::Cleave},
    {"Corvald", "Pounce", Effect::Dash},
    {"Corvald", "Rushing Sweep", Effect::Kick},
    {"Nishado", "Pounce", Effect::Dash},
    {"Nishado", "Shuriken Spread", Effect::Stars},
    {"Nishado", "Mimic", Effect::Mimic},
    {"Nishado", "Vanish", Effect::Vanish},
    {"Nishado", "Twin Shade", Effect::Twin},
    {"Maudrec", "Storm Jab", Effect::Strike},
    {"Maudrec", "Storm Jab ", Effect::Strike},
    {"Maudrec", "Storm Heel", Effect::Kick},
    {"Maudrec", "Cyclone Toss", Effect::Spin},
    {"Maudrec", "Ember Hand", Effect::Strike},
    {"Maudrec", "Mimic", Effect::Mimic},
    {"Gaelith", "Cinder Shot", Effect::Fireball},
    {"Gaelith", "Scorch", Effect::FlameWave},
    {"Gaelith", "Pyre Ring", Effect::FireRing},
    {"Gaelith", "Flashfire", Effect::Blast},
    {"Gaelith", "Meld", Effect::Vortex},
    {"MaudrecEX", "Storm Jab", Effect::Strike},
    {"MaudrecEX", "Storm Jab ", Effect::Strike},
    {"MaudrecEX", "Charging Blow", Effect::Dash},
    {"MaudrecEX", "Ember Waltz", Effect::Spin},
    {"MaudrecEX", "Ember Hand", Effect::Strike},
    {"Halvren", "Frost Orb", Effect::Orb},
    {"Halvren", "Call Blade", Effect::Summon},
    {"Halvren", "Rime Spike", Effect::Spikes},
    {"Halvren", "Gale Spin", Effect::Spin},
    {"Halvren", "Meld", Effect::Vortex},
    {"Ottaby", "Somersault Heel", Effect::Kick},
    {"Ottaby", "Pivot Heel", Effect::Kick},
    {"Ottaby", "Blink (to Ally)", Effect::Blink},
    {"Ottaby", "Blink (to Foe)", Effect::Blink},
    {"Ottaby", "Spark Bolt", Effect::Bolt},
    {"Ottaby", "Lynx Rush", Effect::Dash},
    {"Brunmar", "Pounce", Effect::Dash},
    {"Brunmar", "Spark Bolt", Effect::Bolt},
    {"Brunmar", "Sweep", Effect::Kick},
    {"Brunmar", "Wyrm Fist", Effect::Strike},
    {"Ervane", "Spark Bolt", Effect::Bolt},
    {"Ervane", "Sweep", Effect::Kick},
    {"Ervane", "Gale Heel", Effect::Kick},
    {"Ervane", "Ramming Burst", Effect::Dash},
    {"Wendal", "Temple Hand", Effect::Strike},
    {"Saffi", "Shade's Verdict", Effect::Smite},
    {"Saffi", "Seraph's Grace", Effect::Halo},
    {"Gaelvren", "Gaelvren Barrage", Effect::Barrage},
    {"Gaelvren", "Sundering Cataclysm", Effect::Cataclysm},
    {"Gaelvren", "Polar Caldera", Effect::Vortex},
    {"Lazarre", "Skyward Fist", Effect::Strike},
    {"Lazarre", "Spirit Jab", Effect::Strike},
    {"Lazarre", "Bone Burst", Effect::Shards},
    {"Lazarre", "Echo Form", Effect::Echo},
    {"Lazarre", "Grand Rupture", Effect::Cataclysm},
    {"Lazarre", "Spirit Shell", Effect::Shield},
    {"Tavrek", "Hound Fist", Effect::Strike},
    {"Tavrek", "Spark Bolt", Effect::Bolt},
    {"Aldrek", "Quick Jab", Effect::Strike},
    {"Aldrek", "Gaze Beam", Effect::Beam},
    {"Aldrek", "Call Swarm", Effect::Swarm},
}};

// The effect row of a move page (every page has one).
const MoveArt& moveArtOf(const MovePage& page);

// The move pages a move picture file shows: the pages of one character that
// share a file are drawn together; a file that pages of several characters
// share shows the move it is named after ("gvpc.bmp" is "Polar Caldera").
// Empty for a file no move page names.
std::vector<const MovePage*> picturePages(std::string_view pictureFile);

// What the picture at that relative path (as the pages name it, backslash
// separators) shows, in one short sentence: "Aldrek, a hooded hero in green",
// "Quick Jab: Aldrek strikes a foe". Empty for a path no page names.
std::string pictureDescription(std::string_view relativePath);

// A move input spelled for speech: "D + > + A" is "Defend, forward, Attack";
// the buttons by their names on the Keys page, the arrows as directions, RUN
// as run; an optional tail "( + A + A)" is "then optionally Attack, Attack",
// and "..." is "and so on".
std::string spokenInput(std::string_view notation);

// The input of a move page in words, with the continuation line's second
// input after "or": "Input: Defend, up, Jump, Attack, or Cleave, Jump, Attack".
std::string spokenMoveInput(const MovePage& page);

}  // namespace content
