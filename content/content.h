// The guide's text: the roster of 27 entries with their topic lists and
// overview pages, the 23 reference pages of "About", "Weapons" and
// "Game Modes", and the 78 move pages of the characters.
//
// Everything here is constant data and plain C++: no widgets, no Qt. The
// windows see the content only through PageSurface, so the order in which a
// page is written can be recorded and tested without a GUI.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// One line of a page; when blankAfter is set, one empty line follows it.
struct PageLine {
    std::string_view text;
    bool blankAfter = false;
};

enum class Group { General, Hero, Normal, Special, Template, Items };

// "HERO", "Normal", "SPECIAL" (special and template), or "" for none.
std::string_view classLabel(Group group);

struct RosterEntry {
    std::string_view name;                      // exact; case and blanks count
    Group group;
    std::span<const std::string_view> topics;   // the topics after the entry name
    std::span<const PageLine> overview;         // overview lines after the class label
    bool transparent;                           // picture drawn transparent ("About", "Weapons")
};

// The 27 entries in list order.
std::span<const RosterEntry> roster();
// The entry of exactly that name, or nullptr.
const RosterEntry* findEntry(std::string_view name);

// The two folders of pictures below the program folder.
enum class PictureFolder { Portraits, Attacks };  // "pics\portrets\", "pics\attacks\"

// A topic page of "About", "Weapons" or "Game Modes".
struct ReferencePage {
    std::string_view entry;
    std::string_view topic;
    std::string_view pictureFile;  // file name, such as "id.bmp"
    std::span<const PageLine> lines;
    bool transparentAfterPicture;  // "Showcase" switches Transparent on after its picture
    PictureFolder folder = PictureFolder::Attacks;  // two "About" pages show a portrait's file
};

// The 23 reference pages: "About" (5), "Weapons" (12), "Game Modes" (6).
std::span<const ReferencePage> referencePages();
// The reference page keyed by exactly that pair, or nullptr.
const ReferencePage* findReferencePage(std::string_view entry, std::string_view topic);

// A character's move page. Its lines are: cost; input (+ blank when there is
// no follow-on line); the follow-on line if any (+ blank); the description,
// with the "description: " prefix when prefixed is set.
struct MovePage {
    std::string_view entry;
    std::string_view topic;
    std::string_view pictureFile;  // file name in pics\attacks\, such as "vorf.bmp"
    std::string_view cost;         // "Costs: (...)"
    std::string_view input;        // "Input method: ..."
    std::string_view followOn;     // a continuation or "NOTE: " line, or empty
    std::string_view description;  // without the prefix
    bool prefixed;
};

// The 78 move pages in table order.
std::span<const MovePage> movePages();
// The picture file a move's names give by the naming rule: the entry's
// picture prefix, the lower-case first letter of each word of the topic ("of"
// adds nothing, a word in parentheses counts, an apostrophe does not end a
// word), "1" or "2" for two look-alike topics of one entry, then ".bmp".
// Four pages show another move's picture instead.
std::string pictureFileByRule(const MovePage& page);
// The move page keyed by exactly that pair, or nullptr.
const MovePage* findMovePage(std::string_view entry, std::string_view topic);

// The page lines of a move page in the order they are written. Texts that are
// built (the prefixed description) are owned by the result.
struct OwnedLine {
    std::string text;
    bool blankAfter = false;
};
std::vector<OwnedLine> moveLines(const MovePage& page);

// What a page writes into. The main window implements it; tests record it.
class PageSurface {
public:
    virtual ~PageSurface() = default;
    virtual void addTopic(std::string_view topic) = 0;
    virtual void addLine(std::string_view text, bool blankAfter) = 0;
    // Loads a picture (relative path, backslash separators) or shows the
    // message; returns in every case.
    virtual void loadPicture(std::string_view relativePath, std::string_view message) = 0;
    virtual void setTransparent(bool on) = 0;
};

// The content step of an overview: Transparent on for the two flagged
// entries, the topics after the entry name, the class label + empty line, the
// overview lines. A name that is no roster entry writes nothing.
void writeOverview(std::string_view entryName, PageSurface& surface);

// The topic-page dispatch: offers the exact pair to the reference pages and
// the move pages, at most one of which matches; that page loads its picture
// and writes its lines. For the entry "Game Modes" Transparent is switched off
// first, for every topic of it.
void writeTopicPage(std::string_view entryName, std::string_view topicName, PageSurface& surface);
// The path of the first picture writeTopicPage loads for the pair; empty
// when it loads none.
std::string topicPicturePath(std::string_view entryName, std::string_view topicName);

// Where a page's picture is, relative to the program folder with backslash
// separators: its folder + its file. A move page's folder is "pics\attacks\".
std::string picturePath(const ReferencePage& page);
std::string picturePath(const MovePage& page);
// The message shown when a picture cannot be loaded: "Couldn't find " + the
// file's own name, without folders.
std::string missingFileMessage(std::string_view fileName);

// Whether a topic page shows its picture with Transparent on: every page
// does but those of "Game Modes", of which "Showcase" switches it on again
// after its picture.
bool shownTransparent(const ReferencePage& page);
bool shownTransparent(const MovePage& page);

// The portrait of an entry: "pics\portrets\" + name + ".bmp", and its message.
std::string portraitPath(std::string_view entryName);
std::string portraitMessage(std::string_view entryName);

// Every picture file the content names, as relative paths with backslashes,
// each once: the 27 portraits first, then the topic pictures in page order.
std::vector<std::string> pictureFiles();

// The same picture drawn at twice the size, for screens of twice the density:
// "@2x" before the extension of the file's own name
// ("pics\portrets\About.bmp" gives "pics\portrets\About@2x.bmp").
std::string doubleSizePath(std::string_view relativePath);

}  // namespace content
