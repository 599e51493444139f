// The move table: one page for each special move of the 20 characters that
// have topics, in entry blocks.
#include "content/content.h"
#include "content/pictures.h"
#include "content/table_checks.h"

#include <algorithm>
#include <array>

namespace content {
namespace {

// Fills the follow-on column of a move without a second line. The layout in dispatch.cpp tests
// this column with empty() to decide where the blank line goes, so a row must not use a string of
// blanks instead.
constexpr std::string_view none{};
// Names for the last column of the table, so that a row reads as a word and not as a bare true or
// false. The stored description leaves the prefix out in both cases; layOutMovePage adds it when
// the flag is set.
constexpr bool prefixed = true;
constexpr bool bare = false;  // the description stands without "description: "

// A continuation line: a second input for the move, set under the first.
#define CONTINUED "                       "
// CONTINUED is a macro and not a constant because the compiler joins neighbouring string literals,
// which makes blanks and text one literal in the table. sizeof also counts the closing null
// character, hence the - 1. linesWellFormed spells out the same run of blanks, so a new width has
// to be set in both places.
static_assert(sizeof(CONTINUED) - 1 == 23);

// entry, topic, picture file, cost line, input line, follow-on line,
// description, prefixed
constexpr std::array<MovePage, 78> pages = {{
    {"Vorn", "Ram Fist", "vorf.bmp", "Costs: (20mp)", "Input method: D + > + A", none,
     "Vorn rams his fist into the enemy in front of him with enormous force. Use it up close "
     "to knock a foe across the screen.", prefixed},
    {"Vorn", "Shoulder Charge", "vosc.bmp", "Costs: (0mp + ...)", "Input method: D + > + J", none,
     "Vorn charges forward shoulder first and bowls over whoever stands in his way. It costs no "
     "mana to start, only while it lasts: a cheap way to close in on a foe.", prefixed},

    {"Rasmod", "Spark Bolt", "rasb.bmp", "Costs: (10mp)", "Input method: D + > + A", none,
     "Rasmod hurls a powerful bolt of energy straight ahead. Use it on enemies who keep their "
     "distance.", prefixed},
    {"Rasmod", "Rising Heel", "rarh.bmp", "Costs: (15mp)", "Input method: D + ^ + A", none,
     "Rasmod's fine rising kick launches the enemy into the air. Best in close combat, against a "
     "foe right beside you.", prefixed},

    {"Yzmar", "Frost Orb", "yzfo.bmp", "Costs: (30mp)", "Input method: D + > + A", none,
     "Yzmar throws an orb of ice that freezes the enemy it hits. It costs more than Halvren's "
     "Frost Orb, so save enough of your mana to get away.", prefixed},
    {"Yzmar", "Cinder Shot", "yzcs.bmp", "Costs: (25mp)", "Input method: D + > + J", none,
     "Yzmar shoots a fireball that sets the enemy alight. Strong at range but costly: save it for "
     "shots that are sure to hit.", prefixed},
    {"Yzmar", "Mend (Allies)", "yzma.bmp", "Costs: (50mp)", "Input method: D + ^ + J", none,
     "Yzmar heals the allies around him. It drains much of your mana, so cast it when several "
     "teammates are badly hurt.", prefixed},
    {"Yzmar", "Mend (Self)", "yzms.bmp", "Costs: (40mp)", "Input method: D + v + J", none,
     "Yzmar heals himself. Cast it from a safe distance, as it leaves you with little mana.",
     prefixed},

    {"Istrane", "Quake Hand", "istqh.bmp", "Costs: (15mp)", "Input method: D + v + A", none,
     "Istrane strikes the ground and knocks away the enemies next to him. Use it when a foe "
     "gets too close for arrows.", prefixed},
    {"Istrane", "Fan Volley", "istfv.bmp", "Costs: (30mp)", "Input method: D + > + J", none,
     "Istrane shoots a fan of arrows that sweeps away a whole group of enemies. It needs room, "
     "so step back before you shoot.", prefixed},
    {"Istrane", "Piercing Dart", "istpd.bmp", "Costs: (10mp)", "Input method: D + > + A", none,
     "Istrane fires a fast dart that passes through the first enemy and hits those behind him too. "
     "Cheap, and good for keeping foes at range.", prefixed},
    {"Istrane", "Lullaby of Drift", "istld.bmp", "Costs: (35mp)", "Input method: D + ^ + J",
     none,
     "Istrane plays a lullaby that sends the enemies near him to sleep for a moment. Use it to get "
     "away, or to buy time for a Fan Volley.", prefixed},

    {"Kellamor", "Spark Bolt", "kesb.bmp", "Costs: (10mp)", "Input method: D + > + A", none,
     "Kellamor hurls a bolt of energy straight ahead. It is slow to cast, so fire it from a "
     "distance.", prefixed},
    {"Kellamor", "Seeker Ring", "kesr.bmp", "Costs: (25mp)", "Input method: D + > + J", none,
     "Kellamor casts a ring of light that seeks out the nearest enemy and follows him. It rarely "
     "misses, which makes it his best attack.", prefixed},
    {"Kellamor", "Ward Sphere", "kews.bmp", "Costs: (20mp)", "Input method: D + v + A", none,
     "A sphere of light surrounds Kellamor and turns back attacks and thrown weapons. Raise it "
     "when enemies close in on you.", prefixed},
    {"Kellamor", "Mend (Allies)", "kema.bmp", "Costs: (40mp)", "Input method: D + ^ + J", none,
     "Kellamor heals the allies around him. Cast it when your teammates are badly hurt.",
     prefixed},
    {"Kellamor", "Mend (Self)", "kems.bmp", "Costs: (30mp)", "Input method: D + v + J", none,
     "Kellamor heals himself. Use it from a safe distance when your health runs low.",
     prefixed},

    {"Corvald", "Spark Bolt", "cosb.bmp", "Costs: (10mp)", "Input method: D + > + A", none,
     "Corvald throws a weak bolt of energy straight ahead. It is his only way to reach a "
     "distant foe, so use it to lure enemies closer.", prefixed},
    {"Corvald", "Cleave", "coc.bmp", "Costs: (20mp)", "Input method: D + > + J", none,
     "Corvald swings his blade in a wide arc and cuts down the enemies in front of him. Press "
     "J + A straight after it to leap into a Pounce.", prefixed},
    {"Corvald", "Pounce", "cop.bmp", "Costs: (15mp)", "Input method: D + ^ + J + A",
     CONTINUED "Cleave + J + A",
     "Corvald leaps up and crashes down on his enemy. Enter it straight after a Cleave to "
     "pounce on a foe who is still reeling.", prefixed},
    {"Corvald", "Rushing Sweep", "cors.bmp", "Costs: (25mp)", "Input method: D + v + J", none,
     "Corvald rushes forward and sweeps the legs of everyone in his path. Good for breaking "
     "through a group of enemies.", prefixed},

    {"Nishado", "Pounce", "nip.bmp", "Costs: (0mp)", "Input method: D + > + J", none,
     "Nishado leaps forward and lands on his enemy. It costs no mana, so use it freely to "
     "close in.", bare},
    {"Nishado", "Shuriken Spread", "niss.bmp", "Costs: (10mp)", "Input method: D + > + A", none,
     "Nishado throws a spread of stars at his enemies. It is his main attack: keep your "
     "distance and use it again and again.", prefixed},
    {"Nishado", "Mimic", "nim.bmp", "Costs: (30mp)", "Input method: Grip Other + D + J + A",
     "NOTE: Once you have taken another character's form, you can switch between the two "
     "characters at no cost with D + J + A",
     "Nishado takes on the form of the enemy he is gripping and fights with that enemy's moves. "
     "Copy a strong fighter to turn the battle.", prefixed},
    {"Nishado", "Vanish", "niv.bmp", "Costs: (15mp)", "Input method: D + v + J", none,
     "Nishado vanishes in a puff of smoke and appears again a little way off. Use it to get "
     "out of a tight spot.", prefixed},
    {"Nishado", "Twin Shade", "nits.bmp", "Costs: (35mp)", "Input method: D + ^ + J", none,
     "Nishado calls up a shadow double that fights at his side for a while. Use it when you "
     "are outnumbered.", prefixed},

    {"Maudrec", "Storm Jab", "masj1.bmp", "Costs: (10mp)", "Input method: RUN + A", none,
     "While running, Maudrec thrusts forward with a storm-charged punch. A quick way to hit a "
     "foe you are running at.", bare},
    {"Maudrec", "Storm Jab ", "masj2.bmp", "Costs: (15mp)", "Input method: RUN + J + A", none,
     "A leaping Storm Jab: Maudrec jumps while running and strikes down on his enemy. It "
     "reaches foes that the other Storm Jab cannot.", prefixed},
    {"Maudrec", "Storm Heel", "mash.bmp", "Costs: (20mp)", "Input method: D + ^ + A", none,
     "Maudrec kicks upward with a storm-charged heel and throws the enemy into the air. Good "
     "against foes who jump at you.", prefixed},
    {"Maudrec", "Cyclone Toss", "mact.bmp", "Costs: (30mp)", "Input method: D + ^ + J", none,
     "Maudrec spins into a cyclone that tosses every enemy around him into the air. Use it "
     "to clear space when foes crowd in from all sides.", prefixed},
    {"Maudrec", "Ember Hand", "maeh.bmp", "Costs: (25mp)", "Input method: D + > + A", none,
     "Maudrec reaches out with a hand of fire and sets the enemy it touches alight. Use it on "
     "foes at medium range.", prefixed},
    {"Maudrec", "Mimic", "mam.bmp", "Costs: (0mp)", "Input method: D + J + A",
     "NOTE: This only works with less than 33% of your HP",
     "Maudrec throws off his armour and turns into the incredibly fast MaudrecEX. Keep it for "
     "when the fight goes badly.", prefixed},

    {"Gaelith", "Cinder Shot", "gacs.bmp", "Costs: (15mp)", "Input method: D + > + A ( + A + A)",
     none,
     "Gaelith shoots a fireball that sets the enemy alight. Press A again to "
     "fire up to two more.", bare},
    {"Gaelith", "Scorch", "gas.bmp", "Costs: (15mp +...)", "Input method: D + > + J", none,
     "Gaelith rushes forward wrapped in flames and burns everyone he passes. It keeps draining "
     "your mana while it lasts.", prefixed},
    {"Gaelith", "Pyre Ring", "gapr.bmp", "Costs: (30mp +...)", "Input method: D + v + J", none,
     "A ring of fire rises around Gaelith and sets every enemy who touches it alight. The longer "
     "it burns, the more mana it costs: raise it when enemies crowd around you.", prefixed},
    {"Gaelith", "Flashfire", "gaf.bmp", "Costs: (60mp + 8hp)", "Input method: D + ^ + J", none,
     "Gaelith explodes in a flash of fire that burns every enemy on the screen. It costs you "
     "health as well as mana: save it for when you face many enemies.", prefixed},
    {"Gaelith", "Meld", "gvpc.bmp", "Costs: (0mp)", "Input method: RUN to Halvren",
     "NOTE: this only works with less than 33% of your HP",
     "Gaelith and Halvren fuse into Gaelvren, who joins the power of fire with the power of ice. "
     "Use it to turn a losing fight around.", prefixed},

    {"MaudrecEX", "Storm Jab", "maesj1.bmp", "Costs: (6mp)", "Input method: RUN + A", none,
     "While running, MaudrecEX thrusts forward with a storm-charged punch. It costs less than "
     "Maudrec's, so use it often.", bare},
    {"MaudrecEX", "Storm Jab ", "maesj2.bmp", "Costs: (8mp)", "Input method: RUN + J + A", none,
     "A leaping Storm Jab: MaudrecEX jumps while running and strikes down on his enemy. Good "
     "for reaching foes at a distance.", prefixed},
    {"MaudrecEX", "Charging Blow", "maecb.bmp", "Costs: (0mp)", "Input method: Run", none,
     "Just by running, MaudrecEX charges into his enemies and knocks them over. It costs "
     "nothing, so use it again and again to keep foes down.", prefixed},
    {"MaudrecEX", "Ember Waltz", "maeew.bmp", "Costs: (35mp)", "Input method: D + ^ + J", none,
     "MaudrecEX whirls through the enemy ranks wrapped in flames and sets everyone he touches "
     "on fire. Use it against a group.", prefixed},
    {"MaudrecEX", "Ember Hand", "maeeh.bmp", "Costs: (25mp)", "Input method: D + > + A", none,
     "MaudrecEX reaches out with a hand of fire and sets the enemy it touches alight. It works "
     "just like Maudrec's: use it on foes at medium range.", prefixed},

    {"Halvren", "Frost Orb", "hafo.bmp", "Costs: (20mp)", "Input method: D + > + A", none,
     "Halvren throws an orb of ice that freezes the enemy it hits. While the foe is frozen, follow "
     "up with a blow of your own.", bare},
    {"Halvren", "Call Blade", "hacb.bmp", "Costs: (15mp)", "Input method: D + J + A", none,
     "Halvren creates a Frost Blade in his hands. The blade raises your range and damage "
     "and freezes everyone it hits.", prefixed},
    {"Halvren", "Rime Spike", "hars.bmp", "Costs: (25mp)", "Input method: D + v + J", none,
     "Spikes of ice burst from the ground in front of Halvren and freeze the enemies standing "
     "there. Good against foes on the ground.", prefixed},
    {"Halvren", "Gale Spin", "hags.bmp", "Costs: (30mp)", "Input method: D + ^ + J", none,
     "Halvren spins in an icy whirlwind that freezes every enemy around him. Use it to break "
     "free when enemies hem you in.", prefixed},
    {"Halvren", "Meld", "gvpc.bmp", "Costs: (0mp)", "Input method: RUN to Gaelith",
     "NOTE: this only works with less than 33% of your HP",
     "Halvren and Gaelith fuse into Gaelvren, who joins the power of ice with the power of fire. "
     "Use it when the fight is going against you.", prefixed},

    {"Ottaby", "Somersault Heel", "otsh.bmp", "Costs: (0mp)", "Input method: D + ^ + A", none,
     "Ottaby flips over backwards and kicks the enemy in front of him. It costs nothing: use "
     "it to shake off a foe up close.", bare},
    {"Ottaby", "Pivot Heel", "otph.bmp", "Costs: (5mp)", "Input method: D + v + A", none,
     "Ottaby pivots on one foot and kicks the enemies on both sides of him. Little damage, but "
     "it keeps foes off you.", prefixed},
    {"Ottaby", "Blink (to Ally)", "otb.bmp", "Costs: (10mp)", "Input method: D + v + J", none,
     "Ottaby vanishes and appears next to an ally. Use it to get away, or to help a teammate "
     "in trouble.", prefixed},
    {"Ottaby", "Blink (to Foe)", "otb.bmp", "Costs: (10mp)", "Input method: D + ^ + J", none,
     "Ottaby vanishes and appears next to an enemy. Use it to catch a foe who keeps his "
     "distance.", prefixed},
    {"Ottaby", "Spark Bolt", "otsb.bmp", "Costs: (10mp)", "Input method: D + > + A", none,
     "Ottaby hurls a small bolt of energy straight ahead. It does little damage, but it hits "
     "foes at range.", prefixed},
    {"Ottaby", "Lynx Rush", "otlr.bmp", "Costs: (30mp)", "Input method: D + > + J", none,
     "Ottaby rushes at the enemy like a lynx and strikes him again and again. It is the one "
     "move of his that does a lot of damage.", prefixed},

    {"Brunmar", "Pounce", "brp.bmp", "Costs: (5mp)", "Input method: D + ^ + J + A", none,
     "Brunmar leaps high and crashes down on his enemy. Use it to attack from the air, where "
     "he is strongest.", bare},
    {"Brunmar", "Spark Bolt", "brsb.bmp", "Costs: (10mp)", "Input method: D + > + A", none,
     "Brunmar hurls a bolt of energy straight ahead. It is his main weapon at range.",
     prefixed},
    {"Brunmar", "Sweep", "brs.bmp", "Costs: (15mp)", "Input method: D + v + A", none,
     "Brunmar sweeps his leg low and knocks over the enemies in front of him. Good for breaking "
     "free when foes close in.", prefixed},
    {"Brunmar", "Wyrm Fist", "brwf.bmp", "Costs: (35mp)", "Input method: D + > + J", none,
     "Brunmar's fist flies forward in the shape of a wyrm and strikes every enemy in its path. "
     "His strongest attack at range.", prefixed},

    {"Ervane", "Spark Bolt", "ersb.bmp", "Costs: (10mp)", "Input method: D + > + A", none,
     "Ervane hurls a bolt of energy straight ahead. Use it to weaken enemies before you close "
     "in.", prefixed},
    {"Ervane", "Sweep", "ers.bmp", "Costs: (15mp)", "Input method: D + v + A", none,
     "Ervane sweeps his leg low and knocks over the enemies in front of him. Good in close "
     "combat.", prefixed},
    {"Ervane", "Gale Heel", "ergh.bmp", "Costs: (15mp + ...)", "Input method: D + > + J", none,
     "Ervane spins forward on a gust of wind, kicking everyone in his way. It goes on for as "
     "long as your mana lasts.", prefixed},
    {"Ervane", "Ramming Burst", "errb.bmp", "Costs: (30mp)", "Input method: D + ^ + J", none,
     "Ervane bursts forward with great force and rams through a group of enemies. Use it to "
     "break out when they close in around you.", prefixed},

    {"Wendal", "Temple Hand", "weth.bmp", "Costs: (20mp)", "Input method: D + > + A", none,
     "Wendal slams his huge hand onto the enemy's head and knocks him flat. Slow but very "
     "strong: wait until the foe comes to you.", prefixed},

    {"Saffi", "Shade's Verdict", "sasv.bmp", "Costs: (30mp)", "Input method: D + > + J", none,
     "Saffi casts a dark shade that falls on the enemy in front of her and hurts him badly. "
     "Use it against foes at range.", prefixed},
    {"Saffi", "Seraph's Grace", "sasg.bmp", "Costs: (25mp)", "Input method: D + ^ + J", none,
     "A seraph's light surrounds Saffi and restores some of her health. Cast it when you have "
     "room to breathe.", prefixed},

    {"Gaelvren", "Gaelvren Barrage", "gvgb.bmp", "Costs: (5mp + ...)", "Input method: D + > + J",
     none,
     "Gaelvren fires a barrage of fire and ice that burns and freezes the enemies it hits. It "
     "keeps firing for as long as your mana lasts.", prefixed},
    {"Gaelvren", "Sundering Cataclysm", "gvsc.bmp", "Costs: (70mp)", "Input method: D + v + J",
     none,
     "Gaelvren tears the ground apart in a cataclysm of fire and ice that hits every enemy on "
     "the screen. It costs almost all your mana: save it to end a fight.", prefixed},
    {"Gaelvren", "Polar Caldera", "gvpc.bmp", "Costs: (50mp)", "Input method: D + ^ + J", none,
     "A caldera of ice and fire opens around Gaelvren and throws back every enemy near him. "
     "Use it when foes press in on every side.", prefixed},

    {"Lazarre", "Skyward Fist", "lasf.bmp", "Costs: (20mp)", "Input method: D + ^ + A", none,
     "Lazarre drives his fist skyward and knocks the enemy high into the air. A strong answer to "
     "foes who jump at you.", prefixed},
    {"Lazarre", "Spirit Jab", "lasj.bmp", "Costs: (15mp)", "Input method: D + > + J", none,
     "A spirit fist shoots out from Lazarre and strikes the enemy from a distance. Use it to "
     "keep foes at bay.", prefixed},
    {"Lazarre", "Bone Burst", "labb.bmp", "Costs: (2mp + ...)", "Input method: D + > + A ( + A...)",
     none,
     "Lazarre fires a burst of bones at his enemy. Press A again and again to keep firing; "
     "every further burst costs you a little more mana.", prefixed},
    {"Lazarre", "Echo Form", "laef.bmp", "Costs: (5mp)", "Input method: D + J + A ( + J...)",
     CONTINUED "RUN + D ( + J...)",
     "Lazarre splits into echoes of himself that rush at the enemy; you can also start it "
     "while running. Press J again to send out more echoes.", prefixed},
    {"Lazarre", "Grand Rupture", "lagr.bmp", "Costs: (50mp)", "Input method: D + v + J", none,
     "The ground ruptures around Lazarre and hurls every enemy near him into the air. His "
     "strongest spell: save it for when enemies are all around you.", prefixed},
    {"Lazarre", "Spirit Shell", "lass.bmp", "Costs: (30mp)", "Input method: D + v + A", none,
     "A shell of spirits surrounds Lazarre and shields him from attacks for a while. Raise it "
     "when many enemies close in.", prefixed},

    {"Tavrek", "Hound Fist", "tahf.bmp", "Costs: (20mp)", "Input method: D + > + J", none,
     "Tavrek's fist flies out in the shape of a dark hound and strikes the enemy. Much like "
     "Lazarre's Spirit Jab, only weaker.", prefixed},
    {"Tavrek", "Spark Bolt", "tasb.bmp", "Costs: (10mp)", "Input method: D + > + A", none,
     "Tavrek hurls a bolt of energy straight ahead. Use it to wear down enemies at range.",
     prefixed},

    {"Aldrek", "Quick Jab", "alqj.bmp", "Costs: (5mp)", "Input method: D + > + A", none,
     "Aldrek strikes out with a quick jab. Cheap and fast: use it to keep a foe off you in "
     "close combat.", prefixed},
    {"Aldrek", "Gaze Beam", "algb.bmp", "Costs: (20mp)", "Input method: D + > + J", none,
     "A beam shoots from Aldrek's eyes and hits the enemy in front of him. Good for hitting "
     "foes at range.", prefixed},
    {"Aldrek", "Call Swarm", "alcs.bmp", "Costs: (40mp)", "Input method: D + ^ + J", none,
     "Aldrek sends out a swarm that tracks his enemies down wherever they are. Use it against "
     "foes who run from you.", prefixed},
}};
#undef CONTINUED

// The picture prefix of every entry with move pages.
struct PicturePrefix {
    // Compared for exact equality with MovePage::entry, so case and blanks count here too.
    std::string_view entry;
    // The lower-case letters that open the file name. The length varies: "Istrane" has "ist", and
    // "MaudrecEX" has "mae" where "Maudrec" has "ma", which keeps "maesj1.bmp" apart from
    // "masj1.bmp".
    std::string_view prefix;
};
// A character that gains its first move page needs a row here as well, and the array size has to
// grow with it. The rows follow the order of the entry blocks above, but prefixOf searches by name
// and does not depend on that order.
constexpr std::array<PicturePrefix, 20> picturePrefixes = {{
    {"Vorn", "vo"},    {"Rasmod", "ra"},   {"Yzmar", "yz"},    {"Istrane", "ist"},
    {"Kellamor", "ke"}, {"Corvald", "co"}, {"Nishado", "ni"},  {"Maudrec", "ma"},
    {"Gaelith", "ga"}, {"MaudrecEX", "mae"}, {"Halvren", "ha"}, {"Ottaby", "ot"},
    {"Brunmar", "br"}, {"Ervane", "er"},   {"Wendal", "we"},   {"Saffi", "sa"},
    {"Gaelvren", "gv"}, {"Lazarre", "la"}, {"Tavrek", "ta"},   {"Aldrek", "al"},
}};

// Finds the prefix by a linear search, which is enough for 20 rows and can run at compile time. An
// unknown entry gives an empty view and no error; the all_of check below relies on that to catch a
// missing row.
constexpr std::string_view prefixOf(std::string_view entry)
{
    for (const PicturePrefix& row : picturePrefixes)
        if (row.entry == entry)
            return row.prefix;
    return {};
}

// Whether the entry has the same topic again with one trailing blank.
constexpr bool hasLookAlike(const MovePage& page)
{
    // The length test together with starts_with means that the other topic is this one plus
    // exactly one character, and ends_with makes that character a blank. For "Storm Jab" with 9
    // characters, the match is "Storm Jab " with 10, in the same entry only: Maudrec's page is not
    // matched with MaudrecEX's. The page itself cannot match, as its length differs.
    for (const MovePage& other : pages)
        if (other.entry == page.entry && other.topic.size() == page.topic.size() + 1
            && other.topic.starts_with(page.topic) && other.topic.ends_with(' '))
            return true;
    return false;
}

// A picture file name built in place, so that the table is checked against
// the naming rule while it compiles.
class FileName {
public:
    // Adds one character, or drops it when the array is full. The overload for whole strings goes
    // through here too, so this is the one place where the bound is kept.
    constexpr void append(char c)
    {
        // Without this test a long topic would write past the end of the array. A name that gets
        // cut short loses at least the last letter of ".bmp", so it cannot equal a picture file
        // from the table, and the count of pages off the rule would change and stop the build.
        if (size_ < text_.size())
            text_[size_++] = c;
    }
    constexpr void append(std::string_view part)
    {
        // Goes character by character so that a part that fits only partly is cut at the capacity,
        // without a separate length calculation.
        for (const char c : part)
            append(c);
    }
    // The view points into this object and is valid only while the object lives. Callers that use
    // a temporary FileName must compare or copy the view within the same expression, as the naming
    // check and pictureFileByRule do.
    constexpr std::string_view view() const { return {text_.data(), size_}; }

private:
    // The text is not null-terminated: a name may fill the array to the last place, and size_
    // alone tells where it ends. Use view() and do not pass data() on as a C string.
    std::array<char, maxPictureFile> text_{};
    // Both the length so far and the index of the next free place. It starts at 0, grows by one
    // for each stored character and does not pass text_.size().
    std::size_t size_ = 0;
};

constexpr char lower(char c)
{
    // Handles plain A to Z and leaves other characters alone, so a digit or sign at the start of a
    // word would go into the name unchanged. std::tolower will not do here: it is not constexpr
    // and depends on the locale. The cast is there because the arithmetic yields an int.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Builds the name from left to right: prefix, initials, an optional digit, extension. For
// Istrane's "Lullaby of Drift" that is "ist", then "l", nothing for "of", then "d", which gives
// "istld.bmp". For Yzmar's "Mend (Allies)" it is "yz", "m", "a", which gives "yzma.bmp". It does
// not look at page.pictureFile, so the checks below can compare the two.
constexpr FileName fileByRule(const MovePage& page)
{
    FileName file;
    file.append(prefixOf(page.entry));
    // A shrinking view of what is left of the topic; page.topic stays whole because its last
    // character is needed again after the loop.
    std::string_view words = page.topic;
    while (!words.empty()) {
        // For the last word find returns npos, and min turns that into the length of the rest.
        // Only blanks separate words, so "Shade's" stays one word and gives a single "s".
        const std::size_t end = std::min(words.find(' '), words.size());
        std::string_view word = words.substr(0, end);
        // Removes the word and the blank behind it. The last word has no such blank, so end + 1
        // would be one more than is left, and remove_prefix past the end is undefined; min
        // prevents that. The loop ends because each pass removes at least one character.
        words.remove_prefix(std::min(end + 1, words.size()));
        // Only the opening parenthesis has to go, since the first letter is all that is used.
        // "(Self)" becomes "Self)" and gives "s"; the closing one does no harm.
        if (word.starts_with('('))
            word.remove_prefix(1);
        // The empty test has to come first, because front() on an empty view is undefined. A word
        // is empty when two blanks stand together or a parenthesis stands alone. The comparison
        // with "of" is exact: "Of" would add an "o", and other short words count, as the "to" in
        // "Blink (to Ally)" does.
        if (!word.empty() && word != "of")
            file.append(lower(word.front()));
    }
    // The blank at the end added no letter in the loop, so both topics of a pair have the same
    // name up to here and only the digit tells them apart. Maudrec's "Storm Jab " becomes
    // "masj2.bmp" and his "Storm Jab" becomes "masj1.bmp". The trailing blank is tested first, so
    // hasLookAlike is asked only about the plain topic. A topic without a partner gets no digit.
    if (page.topic.ends_with(' '))
        file.append("2");
    else if (hasLookAlike(page))
        file.append("1");
    file.append(".bmp");
    return file;
}

// The fixed openings of the cost, input and follow-on lines.
consteval bool linesWellFormed()
{
    // The first bad row ends the search with false. The failed assertion does not say which row it
    // was, so after a build error look at the rows changed last.
    for (const MovePage& page : pages) {
        // Only the two ends are checked, which leaves room for what differs in between: "(20mp)",
        // "(0mp + ...)" and "(60mp + 8hp)" all pass.
        if (!page.cost.starts_with("Costs: (") || !page.cost.ends_with(")"))
            return false;
        // The blank after the colon is part of the opening, so a row that leaves it out fails too.
        if (!page.input.starts_with("Input method: "))
            return false;
        // Three forms pass: no line at all, a note, or a continuation set in by 23 blanks. A
        // continuation typed without CONTINUED fails here unless it brings the same blanks itself.
        // The comparison respects case, so "Note: " is refused.
        if (!page.followOn.empty() && !page.followOn.starts_with("NOTE: ")
            && !page.followOn.starts_with("                       "))
            return false;
        // The length limit matches the capacity of FileName. A longer name in the table could not
        // be reproduced by the rule, as the built name would be cut.
        if (!page.pictureFile.ends_with(".bmp") || page.pictureFile.size() > maxPictureFile)
            return false;
        // layOutMovePage writes the description line without looking whether there is text, so an
        // empty one would show as a bare "description: " or an empty line.
        if (page.description.empty())
            return false;
    }
    return true;
}

// The move pages stand apart from the three entries of the reference pages,
// so together with the checks below no (entry, topic) key is used twice.
consteval bool noReferenceEntry()
{
    // writeTopicPage looks in both tables, one after the other, and a pair found in both would
    // load two pictures and write two pages. The three names are repeated here by hand, so an
    // entry that newly gets reference pages has to be added to this test.
    for (const MovePage& page : pages)
        if (page.entry == "About" || page.entry == "Weapons" || page.entry == "Game Modes")
            return false;
    return true;
}

// The array type fixes this number, so too many rows fail to compile, but too few would leave
// empty rows at the end. Those are caught by linesWellFormed, as an empty cost line lacks its
// opening.
static_assert(pages.size() == 78);
// With 78 pages this leaves 7 bare ones, for example Nishado's "Pounce" and Halvren's "Frost Orb".
// A new row has to raise the count if it is prefixed, which makes a wrongly chosen flag show up
// while compiling.
static_assert(checks::countIf<MovePage>(pages, [](const MovePage& p) { return p.prefixed; }) == 71);
// The six are Corvald's "Pounce", the "Mimic" of Nishado and of Maudrec, the "Meld" of Gaelith and
// of Halvren, and Lazarre's "Echo Form".
static_assert(checks::countIf<MovePage>(pages, [](const MovePage& p) { return !p.followOn.empty(); }) == 6);
// findMovePage returns the first match, so a second row with the same key could not be reached.
// "Storm Jab" and "Storm Jab " count as two keys because of the blank; an editor that trims it
// inside the literal would break this check.
static_assert(checks::keysUnique<MovePage>(pages), "a move page key is used twice");
// Put a new move inside its character's block and not at the end of the table.
static_assert(checks::entriesInBlocks<MovePage>(pages), "an entry's move pages are split up");
static_assert(checks::noTopicIsItsEntry<MovePage>(pages));
static_assert(noReferenceEntry());
// Fails the build and not the running program, so code that reads the table need not test these
// points again.
static_assert(linesWellFormed(), "a move page line lacks its fixed opening");
// Without this check a missing prefix would show only as one more page off the naming rule, which
// points to the picture name and not to the real cause.
static_assert(std::all_of(pages.begin(), pages.end(), [](const MovePage& p) { return !prefixOf(p.entry).empty(); }),
              "an entry with move pages has no picture prefix");
// Ottaby's two Blinks share "otb.bmp"; Gaelith's and Halvren's Meld show
// Gaelvren's Polar Caldera.
static_assert(checks::countIf<MovePage>(pages, [](const MovePage& p) { return p.pictureFile != fileByRule(p).view(); }) == 4,
              "a move page's picture does not follow the naming rule");

// Every move page has the effect its picture draws, row for row.
consteval bool everyPageHasArt()
{
    // Compares by position, so it is not enough that both tables hold the same keys: a row moved
    // or inserted here has to be moved or inserted at the same index in moveArt. Should moveArt be
    // shorter, reading past its end is not allowed in a constant expression, and the build stops
    // there.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].entry != moveArt[i].entry || pages[i].topic != moveArt[i].topic)
            return false;
    // The loop covers only as many rows as there are pages, so surplus rows at the end of moveArt
    // are noticed here alone.
    return moveArt.size() == pages.size();
}
static_assert(everyPageHasArt(), "a move page has no effect row of its own in the picture tables");

}  // namespace

std::span<const MovePage> movePages()
{
    // The span refers to the constant table itself and copies nothing. The table lives as long as
    // the program, so the span and pointers to its rows may be kept.
    return pages;
}

// Gives the name by the rule even where the table names another file, so it is not the way to find
// the picture to load; picturePath uses page.pictureFile. Ottaby's "Blink (to Ally)" gives
// "otbta.bmp" here while the page shows "otb.bmp", and Gaelith's "Meld" gives "gam.bmp" while the
// page shows "gvpc.bmp".
std::string pictureFileByRule(const MovePage& page)
{
    // The FileName is a temporary that ends with this statement, so its text has to be copied into
    // a string before the return.
    return std::string(fileByRule(page).view());
}

// Walks the table from the top and returns a pointer into it, which the caller must not delete.
// Since keys are unique, the first match is the only one. The topic must arrive untrimmed: without
// its last blank, "Storm Jab " finds the other Storm Jab page, with the wrong input and cost.
const MovePage* findMovePage(std::string_view entry, std::string_view topic)
{
    for (const MovePage& page : pages)
        if (page.entry == entry && page.topic == topic)
            return &page;
    // Reached for the topics of the reference entries as well as for unknown names, so a null
    // result is an ordinary outcome that callers have to test for.
    return nullptr;
}

}  // namespace content
