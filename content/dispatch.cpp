// Writing pages into a PageSurface: an entry's overview, the topic page of an
// (entry, topic) pair, and the picture paths that the pages name.
#include "content/content.h"
#include "content/table_checks.h"

#include <algorithm>
#include <array>

namespace content {
namespace {

constexpr std::string_view portraitFolder = "pics\\portrets\\";
constexpr std::string_view attacksFolder = "pics\\attacks\\";
constexpr std::string_view missingOpening = "Couldn't find ";
constexpr std::string_view descriptionPrefix = "description: ";
// The one entry whose topics switch Transparent off, whatever the topic.
constexpr std::string_view gameModes = "Game Modes";

// A short text joined on the stack: a page change builds its picture path
// and message without touching the heap.
class ShortText {
public:
    ShortText& operator<<(std::string_view part)
    {
        const std::size_t n = std::min(part.size(), buffer.size() - length);
        std::copy_n(part.data(), n, buffer.data() + length);
        length += n;
        return *this;
    }
    std::string_view view() const { return {buffer.data(), length}; }

private:
    std::array<char, 64> buffer{};
    std::size_t length = 0;
};
static_assert(attacksFolder.size() + maxPictureFile <= 64);
static_assert(missingOpening.size() + maxPictureFile <= 64);

// The lines of a move page in the order they are written.
template <class Emit>
void layOutMovePage(const MovePage& page, Emit&& emit)
{
    emit(page.cost, false);
    emit(page.input, page.followOn.empty());
    if (!page.followOn.empty())
        emit(page.followOn, true);
    if (page.prefixed) {
        std::string line;
        line.reserve(descriptionPrefix.size() + page.description.size());
        line.append(descriptionPrefix).append(page.description);
        emit(std::string_view(line), false);
    } else {
        emit(page.description, false);
    }
}

void addUnique(std::vector<std::string>& files, std::string file)
{
    if (std::find(files.begin(), files.end(), file) == files.end())
        files.push_back(std::move(file));
}

}  // namespace

std::vector<OwnedLine> moveLines(const MovePage& page)
{
    std::vector<OwnedLine> lines;
    layOutMovePage(page, [&](std::string_view text, bool blankAfter) {
        lines.push_back({std::string(text), blankAfter});
    });
    return lines;
}

void writeOverview(std::string_view entryName, PageSurface& surface)
{
    const RosterEntry* entry = findEntry(entryName);
    if (!entry)
        return;
    if (entry->transparent)
        surface.setTransparent(true);
    for (std::string_view topic : entry->topics)
        surface.addTopic(topic);
    if (const std::string_view label = classLabel(entry->group); !label.empty())
        surface.addLine(label, true);
    for (const PageLine& line : entry->overview)
        surface.addLine(line.text, line.blankAfter);
}

void writeTopicPage(std::string_view entryName, std::string_view topicName, PageSurface& surface)
{
    if (entryName == gameModes)
        surface.setTransparent(false);

    if (const ReferencePage* page = findReferencePage(entryName, topicName)) {
        surface.loadPicture(page->picture, page->message);
        if (page->transparentAfterPicture)
            surface.setTransparent(true);
        for (const PageLine& line : page->lines)
            surface.addLine(line.text, line.blankAfter);
    }

    if (const MovePage* page = findMovePage(entryName, topicName)) {
        ShortText path;
        path << attacksFolder << page->pictureFile;
        ShortText message;
        message << missingOpening << page->pictureFile;
        surface.loadPicture(path.view(), message.view());
        layOutMovePage(*page, [&](std::string_view text, bool blankAfter) {
            surface.addLine(text, blankAfter);
        });
    }
}

std::string portraitPath(std::string_view entryName)
{
    std::string path(portraitFolder);
    path.append(entryName).append(".bmp");
    return path;
}

std::string portraitMessage(std::string_view entryName)
{
    std::string message(missingOpening);
    message.append(entryName).append(".bmp");
    return message;
}

std::vector<std::string> pictureFiles()
{
    std::vector<std::string> files;
    for (const RosterEntry& entry : roster())
        addUnique(files, portraitPath(entry.name));
    for (const ReferencePage& page : referencePages())
        addUnique(files, std::string(page.picture));
    for (const MovePage& page : movePages())
        addUnique(files, std::string(attacksFolder) + std::string(page.pictureFile));
    return files;
}

}  // namespace content
