// Writing pages into a PageSurface: an entry's overview, the topic page of an
// (entry, topic) pair, and the picture paths that the pages name.
#include "content/content.h"
#include "content/table_checks.h"

#include <algorithm>

namespace content {
namespace {

// Both folder names end in a separator, so pathIn can append the file name directly; without it,
// folder and name would run together.
constexpr std::string_view portraitFolder = "pics\\portrets\\";
constexpr std::string_view attacksFolder = "pics\\attacks\\";
constexpr std::string_view missingOpening = "Couldn't find ";
constexpr std::string_view descriptionPrefix = "description: ";
// The one entry whose topics switch Transparent off, whatever the topic.
constexpr std::string_view gameModes = "Game Modes";

bool switchesTransparentOff(std::string_view entryName)
{
    return entryName == gameModes;
}

std::string pathIn(PictureFolder folder, std::string_view file)
{
    std::string path(folder == PictureFolder::Portraits ? portraitFolder : attacksFolder);
    return path.append(file);
}

// The lines of a move page in the order they are written.
template <class Emit>
void layOutMovePage(const MovePage& page, Emit&& emit)
{
    emit(page.cost, false);
    // The blank line moves behind the follow-on line when there is one, so exactly one blank line
    // stands before the description either way. Corvald's "Pounce" gives cost, input, "Cleave + J
    // + A", blank line, description.
    emit(page.input, page.followOn.empty());
    if (!page.followOn.empty())
        emit(page.followOn, true);
    if (page.prefixed) {
        // The joined line lives only inside this block, so emit has to copy the text or finish
        // with it before it returns; moveLines copies it into a std::string of its own.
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
    // The linear search keeps the order of first appearance. Ottaby's two Blinks both name
    // "otb.bmp", which is stored once.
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
    // Transparent is only ever switched on here; an entry without the flag leaves the surface as
    // it was.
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
    // This stands before the lookups, so a "Game Modes" topic that matches no page still switches
    // Transparent off.
    if (switchesTransparentOff(entryName))
        surface.setTransparent(false);

    if (const ReferencePage* page = findReferencePage(entryName, topicName)) {
        surface.loadPicture(picturePath(*page), missingFileMessage(page->pictureFile));
        if (page->transparentAfterPicture)
            surface.setTransparent(true);
        for (const PageLine& line : page->lines)
            surface.addLine(line.text, line.blankAfter);
    }

    // No else is needed: noReferenceEntry in moves.cpp keeps the three reference entries out of
    // the move table, so a pair served above finds nothing here.
    if (const MovePage* page = findMovePage(entryName, topicName)) {
        surface.loadPicture(picturePath(*page), missingFileMessage(page->pictureFile));
        layOutMovePage(*page, [&](std::string_view text, bool blankAfter) {
            surface.addLine(text, blankAfter);
        });
    }
}

std::string topicPicturePath(std::string_view entryName, std::string_view topicName)
{
    // In the order writeTopicPage offers the pair to the pages.
    if (const ReferencePage* page = findReferencePage(entryName, topicName))
        return picturePath(*page);
    if (const MovePage* page = findMovePage(entryName, topicName))
        return picturePath(*page);
    return {};
}

std::string picturePath(const ReferencePage& page)
{
    return pathIn(page.folder, page.pictureFile);
}

std::string picturePath(const MovePage& page)
{
    return pathIn(PictureFolder::Attacks, page.pictureFile);
}

std::string missingFileMessage(std::string_view fileName)
{
    return std::string(missingOpening).append(fileName);
}

bool shownTransparent(const ReferencePage& page)
{
    // For "Game Modes" the page's own flag decides; for other entries the result is true. It has
    // to mirror the switching in writeTopicPage, so change the two together.
    return !switchesTransparentOff(page.entry) || page.transparentAfterPicture;
}

bool shownTransparent(const MovePage& page)
{
    return !switchesTransparentOff(page.entry);
}

std::string portraitPath(std::string_view entryName)
{
    // The temporary string lives until the full expression ends, and pathIn copies its text, so no
    // view is left dangling.
    return pathIn(PictureFolder::Portraits, std::string(entryName) + ".bmp");
}

std::string portraitMessage(std::string_view entryName)
{
    return missingFileMessage(std::string(entryName) + ".bmp");
}

std::vector<std::string> pictureFiles()
{
    std::vector<std::string> files;
    for (const RosterEntry& entry : roster())
        addUnique(files, portraitPath(entry.name));
    for (const ReferencePage& page : referencePages())
        addUnique(files, picturePath(page));
    for (const MovePage& page : movePages())
        addUnique(files, picturePath(page));
    return files;
}

std::string doubleSizePath(std::string_view relativePath)
{
    // When no separator is found, find_last_of gives npos, the largest size_t, and adding one
    // wraps round to 0.
    const std::size_t nameStart = relativePath.find_last_of("\\/") + 1;  // 0 when there is no folder
    std::size_t dot = relativePath.rfind('.');
    // A dot before the file's own name belongs to a folder, so "a.b\pic" becomes "a.b\pic@2x".
    // With no extension, substr at the very end is valid and yields nothing.
    if (dot == std::string_view::npos || dot < nameStart)
        dot = relativePath.size();
    std::string path(relativePath.substr(0, dot));
    path.append("@2x").append(relativePath.substr(dot));
    return path;
}

}  // namespace content
