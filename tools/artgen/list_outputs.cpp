// Prints the files that `artgen pictures` writes, one relative path a line:
// the build runs it when it is configured, to declare them as outputs, so
// that a deleted picture is painted again by the next build.
#include "tools/artgen/outputs.h"

#include <cstdio>

int main()
{
    for (const artgen::PictureOutput& picture : artgen::pictureOutputs())
        std::printf("%s\n%s\n", picture.file.c_str(), picture.twiceFile.c_str());
    return 0;
}
