// Reading the guide's Windows bitmap files, with the checks the guide relies
// on: a zero-byte file is an empty picture, anything else must start with the
// "BM" file header and hold all the data its header promises.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace media {

struct Picture {
    QImage image;         // null for the empty picture of a zero-byte file
    bool oneBit = false;  // 1 bit per pixel: its transparent colour is white
};

// The picture in the file, or nothing when the file is missing, is a folder,
// cannot be opened, lacks the "BM" signature, or is truncated or damaged.
std::optional<Picture> readBitmap(const QString& path);

}  // namespace media
