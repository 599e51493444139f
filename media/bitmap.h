// Reading the guide's Windows bitmap files, with the checks the guide relies
// on: a zero-byte file is an empty picture, anything else must start with the
// "BM" file header, stay within the size limits and hold all the data its
// header promises, undamaged.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

class QIODevice;

namespace media {

struct Picture {
    QImage image;         // null for the empty picture of a zero-byte file
    bool oneBit = false;  // 1 bit per pixel: its transparent colour is white
};

// The picture in the file, or nothing when the file is missing, is not a
// regular file, cannot be opened, lacks the "BM" signature, is too large, or
// is truncated or damaged.
std::optional<Picture> readBitmap(const QString& path);

// The same checks and decoding on the bytes of an open, seekable device
// whose size is the size of the file (a file already opened, or a buffer).
std::optional<Picture> readBitmap(QIODevice& device);

}  // namespace media
