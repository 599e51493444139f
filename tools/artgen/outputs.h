// The files that `artgen pictures` writes below the program folder, known
// without painting anything, so that the build can declare them: plain C++,
// no Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace artgen {

// A relative path folded for comparison as the guide finds its files:
// forward slashes, lower case.
std::string fold(std::string_view path);

struct PictureOutput {
    std::string name;       // as the content names it, backslash separators
    std::string file;       // the 1x file, relative, forward slashes
    std::string twiceFile;  // the same picture at twice the size beside it
};

// One entry per picture file the content names, in the content's order;
// names that differ only in case are one file, spelled as first named.
std::vector<PictureOutput> pictureOutputs();

}  // namespace artgen
