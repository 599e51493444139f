/*
 * Turns the picture names of the content into output paths, using fold here only to recognise
 * repeats.
 */
#include "tools/artgen/outputs.h"

#include "content/content.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace artgen {

std::string fold(std::string_view path)
{
    std::string out(path);
    // The cast matters because std::tolower is undefined for negative char values.
    for (char& c : out)
        c = c == '\\' ? '/' : char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<PictureOutput> pictureOutputs()
{
    std::vector<PictureOutput> out;
    std::set<std::string> seen;
    for (const std::string& name : content::pictureFiles()) {
        // Compares folded names, so "Pics\A.bmp" and "pics/a.bmp" collide and the second is
        // skipped.
        if (!seen.insert(fold(name)).second)
            continue;
        PictureOutput picture{name, name, content::doubleSizePath(name)};
        std::replace(picture.file.begin(), picture.file.end(), '\\', '/');
        std::replace(picture.twiceFile.begin(), picture.twiceFile.end(), '\\', '/');
        out.push_back(std::move(picture));
    }
    return out;
}

}  // namespace artgen
