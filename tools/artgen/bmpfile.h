// Our own writer of 24-bit Windows bitmaps: BITMAPFILEHEADER, a 40-byte
// BITMAPINFOHEADER, BI_RGB, rows bottom-up in blue-green-red order, each row
// padded to a multiple of 4 bytes. The same picture always gives the same
// bytes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace artgen {

// The file bytes of the picture; alpha, if any, is dropped.
QByteArray encodeBmp24(const QImage& image);

// Writes bytes to path, creating its folder; with onlyIfChanged, a file that
// already holds the same bytes is left untouched. False when the file cannot
// be written.
bool writeFile(const QString& path, const QByteArray& bytes, bool onlyIfChanged);

}  // namespace artgen
