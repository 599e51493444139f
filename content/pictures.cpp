// What the pictures show: the figures of the fighters, the scenes of the
// portraits and reference pictures, the effect of each move picture, and the
// sentences and spoken inputs made from them.
#include "content/pictures.h"

#include "content/table_checks.h"

#include <algorithm>
#include <cctype>

namespace content {
namespace {

// Turns a picture's path into one English sentence and a move's input notation into words fit for
// speech, working from constant tables. pictureDescription tries portraits, then reference pages,
// then move pages, and passes the first match to a sentence builder, which looks up the table row
// and joins it with phrases from the enum helpers. spokenInput cuts the notation at brackets, plus
// signs and " or ", and speaks each piece, taking button names from the Keys page. Table lookups
// compare keys exactly and stop at the first match, so compile-time checks reject repeated keys.
constexpr std::array<Figure, 24> figureTable = {{
    {"Aldrek", Element::Nature, Build::Normal, Head::Hood, Gear::None, true, "green"},
    {"Brunmar", Element::Storm, Build::Normal, Head::WingHelm, Gear::None, false, "teal"},
    {"Corvald", Element::Steel, Build::Broad, Head::Spiky, Gear::Sword, false, "red"},
    {"Ervane", Element::Wind, Build::Slim, Head::Hair, Gear::None, true, "purple"},
    {"Gaelith", Element::Fire, Build::Normal, Head::FlameHair, Gear::None, false, "red"},
    {"Halvren", Element::Ice, Build::Normal, Head::FrostHair, Gear::None, false, "blue"},
    {"Istrane", Element::Earth, Build::Slim, Head::Hair, Gear::Bow, true, "green"},
    {"Kellamor", Element::Holy, Build::Normal, Head::Hair, Gear::Staff, true, "white"},
    {"Maudrec", Element::Steel, Build::Heavy, Head::Helmet, Gear::None, true, "silver"},
    {"Nishado", Element::Shadow, Build::Slim, Head::Mask, Gear::None, false, "black"},
    {"Ottaby", Element::Arcane, Build::Small, Head::Spiky, Gear::None, false, "orange"},
    {"Pellick", Element::None, Build::Normal, Head::Hair, Gear::None, false, "brown"},
    {"Quoran", Element::None, Build::Slim, Head::Hood, Gear::Bow, false, "brown"},
    {"Rasmod", Element::Storm, Build::Normal, Head::Hair, Gear::None, false, "red"},
    {"Saffi", Element::Holy, Build::Slim, Head::LongHair, Gear::None, false, "pink"},
    {"Tavrek", Element::Dark, Build::Normal, Head::Hood, Gear::None, true, "black"},
    {"Umbrecht", Element::Steel, Build::Heavy, Head::Helmet, Gear::None, false, "brown"},
    {"Vorn", Element::Earth, Build::Broad, Head::HornHelm, Gear::None, false, "brown"},
    {"Wendal", Element::Holy, Build::Fat, Head::Bald, Gear::None, false, "orange"},
    {"Yzmar", Element::Arcane, Build::Slim, Head::Hat, Gear::Staff, true, "blue"},
    {"Gaelvren", Element::FireIce, Build::Broad, Head::FlameHair, Gear::None, false, "red and blue"},
    {"Lazarre", Element::Dark, Build::Heavy, Head::HornHelm, Gear::None, true, "black"},
    {"MaudrecEX", Element::Storm, Build::Slim, Head::Spiky, Gear::None, false, "blue"},
    {"Template", Element::None, Build::Normal, Head::Bald, Gear::None, false, "silver"},
}};
// portraitSentence writes the colour straight after " in " without testing it, so a row with an
// empty colour would leave a hole in the sentence.
static_assert(checks::countIf<Figure>(figureTable, [](const Figure& f) { return f.colour.empty(); }) == 0);

// Compares each row with the rows after it, which covers each pair once. findFigure returns the
// first row with a given name, so a second row of that name could not be reached. Being consteval,
// the check costs nothing at run time.
consteval bool figuresUnique()
{
    for (std::size_t i = 0; i < figureTable.size(); ++i)
        for (std::size_t j = i + 1; j < figureTable.size(); ++j)
            if (figureTable[i].entry == figureTable[j].entry)
                return false;
    return true;
}
static_assert(figuresUnique(), "a figure is given twice");

// The pictures of the reference pages that are drawn for the page itself.
constexpr std::array<ReferenceArt, 21> referenceArt = {{
    {"About", "Standard Moves", ReferenceScene::StandardMoves,
     "fighters running, dodging and gripping another, with their inputs"},
    {"About", "Commands", ReferenceScene::Commands,
     "a fighter calling to three allies, with the inputs of Come, Stay and Move"},
    {"About", "Hostages", ReferenceScene::Hostages, "a fighter freeing a tied-up hostage"},
    {"Weapons", "Dirk", ReferenceScene::Item, "a dirk"},
    {"Weapons", "Truncheon", ReferenceScene::Item, "a truncheon"},
    {"Weapons", "Halberd", ReferenceScene::Item, "a halberd"},
    {"Weapons", "Frost Blade", ReferenceScene::Item, "a frost blade"},
    {"Weapons", "Sling Pebble", ReferenceScene::Item, "a sling pebble"},
    {"Weapons", "Skimmer", ReferenceScene::Item, "a skimmer"},
    {"Weapons", "Barrel", ReferenceScene::Item, "a barrel"},
    {"Weapons", "Millstone", ReferenceScene::Item, "a millstone"},
    {"Weapons", "Plating", ReferenceScene::Item, "a breastplate"},
    {"Weapons", "Plating ", ReferenceScene::Item, "a shoulder plate"},
    {"Weapons", "Tonic", ReferenceScene::Item, "a bottle of tonic"},
    {"Weapons", "Broth", ReferenceScene::Item, "a bowl of broth"},
    {"Game Modes", "Duel Setup", ReferenceScene::DuelSetup,
     "the character selection of a duel, two players' fighters face to face"},
    {"Game Modes", "Campaign", ReferenceScene::Campaign,
     "a map of the campaign's numbered stages on the road to a castle"},
    {"Game Modes", "Solo Cup", ReferenceScene::SoloCup, "a tournament bracket of single fighters ending at a cup"},
    {"Game Modes", "Pair Cup", ReferenceScene::PairCup, "a tournament bracket of pairs ending at a cup"},
    {"Game Modes", "Army Clash", ReferenceScene::ArmyClash, "a red army and a blue army clashing"},
    {"Game Modes", "Showcase", ReferenceScene::Showcase,
     "four fighters in a spotlight between two question marks"},
}};
// The key is entry and topic together, compared to the last character. "Plating" and "Plating "
// are therefore two keys, and the trailing space is what tells the breastplate from the shoulder
// plate. Trimming it here would make the two rows collide.
static_assert(checks::keysUnique<ReferenceArt>(referenceArt));
static_assert(checks::keysUnique<MoveArt>(moveArt), "a move has two effects");

// What each effect shows the fighter doing.
std::string_view effectWords(Effect effect)
{
    // Each phrase is a predicate that follows the fighter's name in moveSentence, so it starts
    // with a verb and has no full stop. There is no default case, which lets a compiler that
    // checks enum switches point out an effect added without words.
    switch (effect) {
    case Effect::Strike: return "strikes a foe";
    case Effect::Kick: return "kicks a foe";
    case Effect::Spin: return "spins into a foe";
    case Effect::Dash: return "dashes at a foe";
    case Effect::Bolt: return "hurls a bolt of energy";
    case Effect::Orb: return "throws a glowing orb";
    case Effect::Fireball: return "shoots a ball of fire";
    case Effect::FlameWave: return "sends a wave of flame along the ground";
    case Effect::FireRing: return "stands in a ring of fire";
    case Effect::Blast: return "bursts in a blast of fire";
    case Effect::Vortex: return "calls up a vortex of fire and ice";
    case Effect::Heal: return "glows with healing light";
    case Effect::Halo: return "shines under a halo";
    case Effect::Shield: return "stands inside a shield";
    case Effect::Rings: return "sends seeking rings at a foe";
    case Effect::Swarm: return "sends a swarm at a foe";
    case Effect::Beam: return "fires a beam at a foe";
    case Effect::Volley: return "shoots a fan of arrows";
    case Effect::Darts: return "shoots a dart through two foes";
    case Effect::Stars: return "throws a spread of throwing stars";
    case Effect::Shards: return "bursts into shards of bone";
    case Effect::Notes: return "plays a tune that sends a foe to sleep";
    case Effect::Mimic: return "takes another fighter's form";
    case Effect::Echo: return "leaves echoes of its own form";
    case Effect::Twin: return "splits into two shades";
    case Effect::Vanish: return "vanishes in smoke";
    case Effect::Blink: return "blinks to another place";
    case Effect::Summon: return "calls a blade to hand";
    case Effect::Cleave: return "cleaves a foe";
    case Effect::Spikes: return "raises spikes of ice";
    case Effect::Barrage: return "unleashes a barrage";
    case Effect::Cataclysm: return "splits the ground";
    case Effect::Smite: return "smites a foe";
    }
    return {};
}

std::string_view headWords(Head head)
{
    switch (head) {
    // Plain hair is not worth a word: portraitSentence sees the empty text and leaves out both the
    // adjective and the space after it.
    case Head::Hair: return {};
    case Head::LongHair: return "long-haired";
    case Head::FlameHair: return "flame-haired";
    case Head::FrostHair: return "frost-haired";
    case Head::Spiky: return "spiky-haired";
    case Head::Hood: return "hooded";
    case Head::Helmet: return "helmeted";
    case Head::HornHelm: return "horn-helmed";
    case Head::WingHelm: return "wing-helmed";
    case Head::Hat: return "hatted";
    case Head::Mask: return "masked";
    case Head::Bald: return "bald";
    }
    return {};
}

std::string_view gearWords(Gear gear)
{
    switch (gear) {
    // The other phrases carry their own leading space, so a fighter without gear adds nothing and
    // the sentence ends cleanly at the colour.
    case Gear::None: return {};
    case Gear::Bow: return " with a bow";
    case Gear::Staff: return " with a staff";
    case Gear::Sword: return " with a sword";
    case Gear::Claws: return " with claws";
    }
    return {};
}

std::string_view roleWords(Group group)
{
    switch (group) {
    case Group::Hero: return "hero";
    case Group::Special: return "special fighter";
    default: return "fighter";
    }
}

std::string_view sceneWords(PortraitScene scene)
{
    switch (scene) {
    case PortraitScene::Book: return "an open book above the game's buttons";
    case PortraitScene::Arena: return "two fighters squaring up in an arena under banners";
    case PortraitScene::Rack: return "a rack of the items that can be picked up";
    case PortraitScene::Outline: return "the see-through outline of a fighter on a checked ground";
    // A fighter has no fixed phrase; portraitSentence words it from its figure row instead.
    case PortraitScene::Fighter: break;
    }
    return {};
}

char lowered(char c)
{
    // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
    // so the character goes through unsigned char first.
    return char(std::tolower(static_cast<unsigned char>(c)));
}

// Paths and file names are compared as the file system compares them: case
// and the kind of separator do not count.
bool samePath(std::string_view a, std::string_view b)
{
    // Equal lengths are also what keeps b[i] in range in the loop below.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Both sides are brought to backslash and lower case, so "Art/X.bmp" and "art\x.bmp"
        // compare equal.
        const char x = a[i] == '/' ? '\\' : lowered(a[i]);
        const char y = b[i] == '/' ? '\\' : lowered(b[i]);
        if (x != y)
            return false;
    }
    return true;
}

// Whether the path ends in that file name, compared as samePath compares:
// what every path made of a folder and that file name does.
bool endsWithFile(std::string_view path, std::string_view file)
{
    // The size test has to come first: with a file name longer than the path the subtraction would
    // wrap round and substr would throw. No separator is required before the match, so this is
    // only a quick filter, and pictureDescription confirms it by comparing the full path.
    return path.size() >= file.size() && samePath(path.substr(path.size() - file.size()), file);
}

std::string_view trimmed(std::string_view text)
{
    // Only blanks are removed, not tabs. The result is a view into the caller's characters and
    // must not outlive them; text made of blanks alone comes out empty.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// The part of the names that the pages sharing one picture have in common,
// without a bracketed part: "Blink" for "Blink (to Ally)" and "Blink (to Foe)".
std::string sharedTitle(const std::vector<const MovePage*>& pages)
{
    // The list must not be empty. The first topic is the starting guess, and each page can only
    // shorten it.
    std::string_view name = pages.front()->topic;
    for (const MovePage* page : pages) {
        std::size_t n = 0;
        while (n < name.size() && n < page->topic.size() && name[n] == page->topic[n])
            ++n;
        // Keeps the prefix that this page shares too. "Blink (to Ally)" and "Blink (to Foe)" agree
        // up to "Blink (to ", which the bracket cut below reduces to "Blink " and trimming to
        // "Blink".
        name = name.substr(0, n);
    }
    name = trimmed(name.substr(0, name.find('(')));
    // Topics that differ from their first letter leave nothing in common; the first page's full
    // topic then serves as the title.
    return std::string(name.empty() ? trimmed(pages.front()->topic) : name);
}

std::string portraitSentence(const RosterEntry& entry)
{
    std::string out(entry.name);
    const PortraitScene scene = portraitScene(entry);
    const Figure* figure = findFigure(entry.name);
    // The scene is tested as well as the figure, so an entry of the template group is described as
    // an outline even if it has a figure row. Past this point figure is not null.
    if (scene != PortraitScene::Fighter || !figure)
        return out.append(": ").append(sceneWords(scene));
    // The article is fixed as "a", so the words of headWords and roleWords that can follow it must
    // begin with a consonant sound.
    out += ", a ";
    if (const std::string_view head = headWords(figure->head); !head.empty())
        out.append(head) += ' ';
    out.append(roleWords(entry.group)).append(" in ").append(figure->colour).append(gearWords(figure->gear));
    return out;
}

std::string referenceSentence(const ReferencePage& page, const ReferenceArt& art)
{
    // Topics may carry a trailing blank that only serves to keep keys apart; trimmed, "Plating "
    // gives "Plating: a shoulder plate".
    std::string out(trimmed(page.topic));
    out.append(": ").append(art.shows);
    constexpr std::string_view throwing = "Throwing: ";
    // One line that starts with exactly this text is enough; the words elsewhere in a line do not
    // count.
    if (std::any_of(page.lines.begin(), page.lines.end(),
                    [&](const PageLine& line) { return line.text.starts_with(throwing); }))
        out += ", with the input that throws it";
    return out;
}

std::string moveSentence(const std::vector<const MovePage*>& pages)
{
    const MovePage& page = *pages.front();
    // The list must not be empty. A lone page keeps its whole topic, brackets included, while
    // several pages are reduced to their shared title. The fighter and the effect come from the
    // first page, so the two Blink pages together give "Blink: Ottaby blinks to another place".
    std::string out = pages.size() > 1 ? sharedTitle(pages) : std::string(trimmed(page.topic));
    out.append(": ").append(page.entry) += ' ';
    return out.append(effectWords(moveArtOf(page).effect));
}

// "A = Attackbutton" on the Keys page names the button A "Attack".
std::string buttonName(std::string_view letter)
{
    if (const ReferencePage* keys = findReferencePage("About", "Keys")) {
        constexpr std::string_view button = "button";
        for (const PageLine& line : keys->lines) {
            const std::string_view text = line.text;
            const std::size_t equals = text.find(" = ");
            // The part before " = " must be the letter and nothing else. In "A = Attackbutton" the
            // sign is found at 1, the name starts at 1 + 3 = 4, and dropping the six letters of
            // "button" leaves "Attack".
            if (equals == std::string_view::npos || text.substr(0, equals) != letter)
                continue;
            std::string_view name = text.substr(equals + 3);
            if (name.ends_with(button))
                name.remove_suffix(button.size());
            return std::string(name);
        }
    }
    // Without a Keys page or a line for this letter, the letter itself is spoken.
    return std::string(letter);
}

// One press or move of an input: a button, an arrow, running, or the name
// of a move that comes first ("Grip Other", "Cleave").
std::string spokenPress(std::string_view press)
{
    press = trimmed(press);
    if (press == ">")
        return "forward";
    if (press == "^")
        return "up";
    if (press == "v")
        return "down";
    // Only these three letters are looked up. The comparison is exact, so the lower-case "v" above
    // means down and is not a button.
    if (press == "A" || press == "J" || press == "D")
        return buttonName(press);
    if (press == "RUN" || press == "Run")
        return "run";
    constexpr std::string_view runTo = "RUN to ";
    if (press.starts_with(runTo))
        return "run to " + std::string(press.substr(runTo.size()));
    // Anything not recognised is spoken as written, which is how the name of a preceding move
    // passes through.
    return std::string(press);
}

// The presses joined by "+", each spoken; "A or J" keeps its "or".
std::string spokenPresses(std::string_view presses, bool& more)
{
    std::string out;
    std::size_t at = 0;
    // The bound is <= because at moves to end + 1: after the last piece it is size + 1, which ends
    // the loop. Empty text, or text ending in "+", gives one more empty piece, which is skipped
    // below.
    while (at <= presses.size()) {
        const std::size_t end = std::min(presses.find('+', at), presses.size());
        std::string_view press = trimmed(presses.substr(at, end - at));
        at = end + 1;
        // The dots are taken off before the test for an empty piece, so a piece of dots alone
        // still sets more while adding no word. The flag is only set here, not cleared, which lets
        // spokenInput share one flag between two calls.
        if (press.ends_with("...")) {
            press = trimmed(press.substr(0, press.size() - 3));
            more = true;
        }
        if (press.empty())
            continue;
        std::string spoken;
        std::size_t from = 0;
        // The same splitting, now on " or ", whose length is the 4 added below. For "A or J", orAt
        // is 1 and the next piece starts at 5; the second search finds nothing, so the piece runs
        // to the end at 6.
        while (from <= press.size()) {
            const std::size_t orAt = std::min(press.find(" or ", from), press.size());
            if (!spoken.empty())
                spoken += " or ";
            spoken += spokenPress(press.substr(from, orAt - from));
            from = orAt + 4;
        }
        if (!out.empty())
            out += ", ";
        out += spoken;
    }
    return out;
}

}  // namespace

std::span<const Figure> figures()
{
    return figureTable;
}

const Figure* findFigure(std::string_view entry)
{
    // The name must match exactly, case included, so "Maudrec" does not find "MaudrecEX". The
    // pointer leads into the constant table and stays valid for the whole run; an unknown name
    // gives null, which callers must test.
    for (const Figure& figure : figureTable)
        if (figure.entry == entry)
            return &figure;
    return nullptr;
}

PortraitScene portraitScene(const RosterEntry& entry)
{
    // The three names are tested before the group, so these entries get their own scene whatever
    // group they belong to.
    if (entry.name == "About")
        return PortraitScene::Book;
    if (entry.name == "Game Modes")
        return PortraitScene::Arena;
    if (entry.name == "Weapons")
        return PortraitScene::Rack;
    if (entry.group == Group::Template)
        return PortraitScene::Outline;
    return PortraitScene::Fighter;
}

const ReferenceArt* findReferenceArt(std::string_view entry, std::string_view topic)
{
    // The topic is compared untrimmed, so callers must pass it as the page holds it, trailing
    // blank included. Null means the page has no picture of its own in the table.
    for (const ReferenceArt& art : referenceArt)
        if (art.entry == entry && art.topic == topic)
            return &art;
    return nullptr;
}

const MoveArt& moveArtOf(const MovePage& page)
{
    for (const MoveArt& art : moveArt)
        if (art.entry == page.entry && art.topic == page.topic)
            return art;
    // The move table's compile-time check makes this unreachable.
    static constexpr MoveArt none{"", "", Effect::Strike};
    // The function returns a reference, so the fallback is static; a local object would be gone
    // once the call ended.
    return none;
}

std::vector<const MovePage*> picturePages(std::string_view pictureFile)
{
    std::vector<const MovePage*> pages;
    for (const MovePage& page : movePages())
        if (samePath(page.pictureFile, pictureFile))
            pages.push_back(&page);
    if (pages.empty())
        return pages;
    // Pages of a single character can be described together, since moveSentence names just one
    // fighter, the first page's. Pages of several characters must be narrowed to one page below.
    const bool oneEntry = std::all_of(pages.begin(), pages.end(),
                                      [&](const MovePage* p) { return p->entry == pages.front()->entry; });
    if (oneEntry)
        return pages;
    // Picks the page whose own rule-made file name is the name stored for it, that is, the move
    // the file is named after. The first page found stands in when none fits.
    for (const MovePage* page : pages)
        if (pictureFileByRule(*page) == page->pictureFile)
            return {page};
    return {pages.front()};
}

std::string pictureDescription(std::string_view relativePath)
{
    // The order of the three searches decides which sentence wins if a path should match more than
    // one kind of page.
    for (const RosterEntry& entry : roster())
        if (samePath(portraitPath(entry.name), relativePath))
            return portraitSentence(entry);
    // Of the many topic pages, only those whose file the path ends in have
    // their path made and compared.
    for (const ReferencePage& page : referencePages())
        if (endsWithFile(relativePath, page.pictureFile) && samePath(picturePath(page), relativePath))
            if (const ReferenceArt* art = findReferenceArt(page.entry, page.topic))
                return referenceSentence(page, *art);
    // A reference page whose path matches but which has no art row does not return above, so the
    // search can still arrive here. The sentence is made from all the pages picturePages selects
    // for the file, not just the one that matched.
    for (const MovePage& page : movePages())
        if (endsWithFile(relativePath, page.pictureFile) && samePath(picturePath(page), relativePath))
            return moveSentence(picturePages(page.pictureFile));
    return {};
}

std::string spokenInput(std::string_view notation)
{
    // Without a bracket, open is npos and the substr below takes the whole notation.
    const std::size_t open = notation.find('(');
    bool more = false;
    std::string out = spokenPresses(notation.substr(0, open), more);
    if (open != std::string_view::npos) {
        std::string_view tail = notation.substr(open + 1);
        // The tail ends at the first closing bracket, or at the end of the text if there is none;
        // anything after the bracket is ignored.
        tail = tail.substr(0, tail.find(')'));
        // For "D + > + A ( + A + A)" the tail is " + A + A". Its leading "+" yields an empty piece
        // that is skipped, leaving "Attack, Attack", and the whole reads "Defend, forward, Attack,
        // then optionally Attack, Attack".
        const std::string optional = spokenPresses(tail, more);
        // A tail holding only "..." gives no words, so "then optionally" is left out and just the
        // flag remains.
        if (!optional.empty())
            out.append(out.empty() ? "" : ", ").append("then optionally ").append(optional);
    }
    // Said once at the very end, even if both the main part and the tail had dots.
    if (more)
        out += ", and so on";
    return out;
}

// Speaks the input without its written label, then adds the follow-on line if that line starts
// with a blank. An empty follow-on, or one that starts with any other character, is not treated as
// a second input and is left out. The leading blanks need no removal here, since spokenPresses
// trims each piece.
std::string spokenMoveInput(const MovePage& page)
{
    constexpr std::string_view opening = "Input method: ";
    std::string_view input = page.input;
    if (input.starts_with(opening))
        input.remove_prefix(opening.size());
    std::string out = "Input: " + spokenInput(input);
    // A continuation line: blanks, then a second input for the same move.
    if (page.followOn.starts_with(' '))
        out.append(", or ").append(spokenInput(page.followOn));
    return out;
}

}  // namespace content
