/*
 * Builds a whole bitmap file in memory, then stores bytes on disk in a separate step that knows
 * nothing of the format. Headers and pixels are appended to one array, so the order of the appends
 * is the file's layout.
 */
#include "tools/artgen/bmpfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace artgen {
namespace {

void put16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

void put32(QByteArray& out, quint32 v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((v >> shift) & 0xff));
}

}  // namespace

QByteArray encodeBmp24(const QImage& image)
{
    // Gives four bytes per pixel, which the cast of each scan line to QRgb below relies on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const quint32 width = quint32(rgb.width());
    const quint32 height = quint32(rgb.height());
    // Rounds up to a multiple of 4: width 5 gives 15, then 18 with the low two bits cleared, 16,
    // so one pad byte.
    const quint32 stride = (width * 3 + 3) & ~quint32(3);
    const quint32 headerSize = 14 + 40;
    const quint32 pixelBytes = stride * height;

    QByteArray out;
    out.reserve(int(headerSize + pixelBytes));
    out.append("BM", 2);              // BITMAPFILEHEADER
    put32(out, headerSize + pixelBytes);
    put16(out, 0);
    put16(out, 0);
    put32(out, headerSize);
    put32(out, 40);                   // BITMAPINFOHEADER
    put32(out, width);
    put32(out, height);               // positive: bottom-up rows
    put16(out, 1);                    // planes
    put16(out, 24);                   // bits per pixel
    put32(out, 0);                    // BI_RGB
    put32(out, pixelBytes);
    put32(out, 3780);                 // 96 dots per inch
    put32(out, 3780);
    put32(out, 0);                    // no colour table
    put32(out, 0);

    // Row 0 of a QImage is the top one, hence the count down.
    for (int y = int(height) - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (quint32 x = 0; x < width; ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
        }
        for (quint32 pad = width * 3; pad < stride; ++pad)
            out.append('\0');
    }
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes, bool onlyIfChanged)
{
    if (onlyIfChanged) {
        QFile existing(path);
        // Comparing sizes first spares reading a file of another length; one that can't be opened
        // falls through to the write.
        if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() && existing.readAll() == bytes)
            return true;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Flushing brings out errors that buffered writes have not yet met, such as a full disk.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace artgen
