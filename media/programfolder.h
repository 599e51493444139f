// Where the program's pictures and sounds are looked for.
#pragma once

#include <QString>
#include <QStringView>

namespace media {

// The folder of the running program file, ending with '/'. Derived anew on
// every call: nothing is cached.
QString programFolder();

// Maps a relative path written with backslashes ("pics\portrets\About.bmp")
// onto this file system below folder. Where the exact name is missing, each
// component is matched without regard to case, as on the guide's original
// platform. Returns the exact path when nothing matches, so that the caller's
// open fails as for a missing file; returns an empty name for an absolute path
// or one with a ".." component, which must not leave the folder.
QString resolvePath(const QString& folder, QStringView relativePath);

}  // namespace media
