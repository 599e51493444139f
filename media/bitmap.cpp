// Windows bitmap files: our own checks of the file and information headers
// and of the amount of pixel data, then Qt's decoder on the bytes read.
#include "bitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace media {

namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kMaxPixels = qint64(64) * 1024 * 1024;
// The largest file a picture within the pixel limit needs, with room for
// headers, colour table and trailing bytes; bigger files are not read at all.
constexpr qint64 kMaxFileSize = kMaxPixels * 4 + 16 * 1024 * 1024;

enum Compression : quint32 { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3 };

// What the information header says, whichever of its versions the file uses.
struct DibHeader {
    quint32 size = 0;
    qint64 width = 0;
    qint64 height = 0;  // negative for rows stored top to bottom
    quint16 planes = 0;
    quint16 bitCount = 0;
    quint32 compression = kRgb;
    quint32 coloursUsed = 0;
};

quint16 u16(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

bool isKnownHeaderSize(quint32 size)
{
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

std::optional<DibHeader> readDibHeader(const QByteArray& bytes)
{
    const qint64 at = kFileHeaderSize;
    if (bytes.size() < at + 4)
        return std::nullopt;
    DibHeader h;
    h.size = u32(bytes, at);
    if (!isKnownHeaderSize(h.size) || bytes.size() < at + qint64(h.size))
        return std::nullopt;
    if (h.size == 12) {
        h.width = u16(bytes, at + 4);
        h.height = u16(bytes, at + 6);
        h.planes = u16(bytes, at + 8);
        h.bitCount = u16(bytes, at + 10);
    } else {
        h.width = qint32(u32(bytes, at + 4));
        h.height = qint32(u32(bytes, at + 8));
        h.planes = u16(bytes, at + 12);
        h.bitCount = u16(bytes, at + 14);
        h.compression = u32(bytes, at + 16);
        h.coloursUsed = u32(bytes, at + 32);
    }
    return h;
}

bool isPlausible(const DibHeader& h)
{
    if (h.width <= 0 || h.height == 0 || h.planes != 1)
        return false;
    switch (h.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
    }
    switch (h.compression) {
    case kRgb: break;
    case kRle8: if (h.bitCount != 8 || h.height < 0) return false; break;
    case kRle4: if (h.bitCount != 4 || h.height < 0) return false; break;
    case kBitfields: if (h.bitCount != 16 && h.bitCount != 32) return false; break;
    default: return false;
    }
    if (h.bitCount <= 8 && h.coloursUsed > 256)
        return false;
    return h.width * std::abs(h.height) <= kMaxPixels;
}

// Where the colour table (or the pixel data, when there is none) would begin.
qint64 colourTableEnd(const DibHeader& h)
{
    qint64 end = kFileHeaderSize + h.size;
    if (h.size == 40 && h.compression == kBitfields)
        end += 12;  // the three colour masks follow the short header
    if (h.bitCount <= 8) {
        const qint64 entries = h.coloursUsed ? h.coloursUsed : (qint64(1) << h.bitCount);
        end += entries * (h.size == 12 ? 3 : 4);
    }
    return end;
}

// Walks a run-length stream without decoding it: false when the data ends
// before the end-of-bitmap code or the last row.
bool isCompleteRunLengthStream(const QByteArray& bytes, qint64 pos, const DibHeader& h)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qint64 end = bytes.size();
    qint64 row = 0;
    while (row < h.height) {
        if (pos + 2 > end)
            return false;
        const int count = data[pos];
        const int code = data[pos + 1];
        pos += 2;
        if (count > 0)
            continue;  // a run of one value (or two alternating nibbles)
        if (code == 0) {
            ++row;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            if (pos + 2 > end)
                return false;
            row += data[pos + 1];
            pos += 2;
        } else {
            qint64 literal = h.compression == kRle8 ? code : (code + 1) / 2;
            literal += literal & 1;  // literal runs are padded to a 16-bit boundary
            if (pos + literal > end)
                return false;
            pos += literal;
        }
    }
    return true;
}

bool holdsAllPixels(const QByteArray& bytes, const DibHeader& h)
{
    const qint64 offBits = u32(bytes, 10);
    if (offBits > bytes.size())
        return false;
    // Like the decoder, read the pixels after the colour table when the
    // offset points into it.
    const qint64 tableEnd = colourTableEnd(h);
    if (tableEnd > bytes.size())
        return false;
    const qint64 start = std::max(offBits, tableEnd);
    if (h.compression == kRle8 || h.compression == kRle4)
        return isCompleteRunLengthStream(bytes, start, h);
    const qint64 stride = (h.width * h.bitCount + 31) / 32 * 4;
    return start + stride * std::abs(h.height) <= bytes.size();
}

// Qt's decoder knows the 40-, 108- and 124-byte headers but not the 52- and
// 56-byte ones in between, which are the 40-byte header followed by the colour
// masks. Those are widened to the 108-byte layout, with the masks in place.
QByteArray widenedHeader(const QByteArray& bytes, const DibHeader& h)
{
    if (h.size != 52 && h.size != 56)
        return bytes;
    const qint64 extra = 108 - qint64(h.size);
    QByteArray out = bytes;
    out.insert(kFileHeaderSize + h.size, QByteArray(extra, '\0'));
    qToLittleEndian<quint32>(108, out.data() + kFileHeaderSize);
    const quint32 offBits = u32(bytes, 10);
    if (offBits >= kFileHeaderSize + h.size)
        qToLittleEndian<quint32>(quint32(offBits + extra), out.data() + 10);
    const quint32 fileSize = u32(bytes, 2);
    qToLittleEndian<quint32>(quint32(fileSize + extra), out.data() + 2);
    return out;
}

}  // namespace

std::optional<Picture> readBitmap(const QString& path)
{
    // Only a regular file: a folder, a pipe or a device of that name is
    // refused before it is opened, so nothing can block or read forever.
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    if (size == 0)
        return Picture{};
    if (size < kFileHeaderSize || size > kMaxFileSize)
        return std::nullopt;
    const QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        return std::nullopt;

    if (bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const std::optional<DibHeader> header = readDibHeader(bytes);
    if (!header || !isPlausible(*header) || !holdsAllPixels(bytes, *header))
        return std::nullopt;

    QByteArray decodable = widenedHeader(bytes, *header);
    QBuffer buffer(&decodable);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(int(kMaxPixels * 4 / (1024 * 1024)) + 64);
    QImage image = reader.read();
    if (image.isNull() || image.width() != header->width
        || image.height() != std::abs(header->height))
        return std::nullopt;

    Picture picture;
    picture.image = std::move(image);
    picture.oneBit = header->bitCount == 1;
    return picture;
}

}  // namespace media
