// Windows bitmap files: our own checks of the file and information headers,
// of the picture's size and of the pixel data, then Qt's decoder on the bytes
// read; uncompressed 24-bit rows only need their bytes reordered, which is
// done here. The headers are read and checked first; the pixel data is read
// only when they promise a picture within the limits below, and only as far
// as the picture needs.
#include "bitmap.h"

#include <QByteArray>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace media {

namespace {

constexpr qint64 kFileHeaderSize = 14;

// The box shows 239 x 149 pixels, 478 x 298 at twice the size: a side of
// 4096 is over eight times the longest any supported scale needs, room
// enough for pictures made elsewhere; a header declaring more is refused.
constexpr qint64 kMaxSide = 4096;

// 4 Mi pixels decode to 16 MiB at 32 bits; with the file's bytes and the
// box's keyed copy of the same size, the largest picture allowed stays well
// under the 64 MiB one file may cost (16 Mi pixels would need about 200),
// and it still holds the box's double size (0.14 Mi pixels) 29 times.
constexpr qint64 kMaxPixels = qint64(4) * 1024 * 1024;

// The most bytes read from one file: 32 bits for every pixel allowed, plus
// 1 MiB for headers, colour table and a gap before the pixels (run-length
// code needs at most 2 bytes a pixel). Uncompressed rows are read only as
// far as their last row; run-length code must end within this.
constexpr qint64 kMaxFileBytes = kMaxPixels * 4 + 1024 * 1024;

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

    qint64 rows() const { return std::abs(height); }
    bool runLength() const { return compression == kRle8 || compression == kRle4; }
    // Entries in the colour table: what the header says, or all that the
    // depth can index (the short header has no count).
    qint64 colours() const
    {
        if (bitCount > 8)
            return 0;
        return size != 12 && coloursUsed ? coloursUsed : qint64(1) << bitCount;
    }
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

// `bytes` holds the file header and the whole information header.
DibHeader parseDibHeader(const QByteArray& bytes)
{
    const qint64 at = kFileHeaderSize;
    DibHeader h;
    h.size = u32(bytes, at);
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
    return h.width <= kMaxSide && h.rows() <= kMaxSide && h.width * h.rows() <= kMaxPixels;
}

// Where the colour table (or the pixel data, when there is none) would end.
qint64 colourTableEnd(const DibHeader& h)
{
    qint64 end = kFileHeaderSize + h.size;
    if (h.size == 40 && h.compression == kBitfields)
        end += 12;  // the three colour masks follow the short header
    return end + h.colours() * (h.size == 12 ? 3 : 4);
}

qint64 stride(const DibHeader& h)
{
    return (h.width * h.bitCount + 31) / 32 * 4;
}

// Every colour index of uncompressed rows lies within the colour table.
bool indexesInTable(const QByteArray& bytes, qint64 start, const DibHeader& h)
{
    const qint64 colours = h.colours();
    if (colours == 0 || colours >= (qint64(1) << h.bitCount))
        return true;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const int bits = h.bitCount;
    for (qint64 row = 0; row < h.rows(); ++row) {
        const unsigned char* line = data + start + row * stride(h);
        for (qint64 x = 0; x < h.width; ++x) {
            const qint64 bit = x * bits;
            const int shift = 8 - bits - int(bit % 8);
            if (((line[bit / 8] >> shift) & ((1 << bits) - 1)) >= colours)
                return false;
        }
    }
    return true;
}

// Walks a run-length stream without decoding it: true only when every run
// stays inside its row and the rows of the picture, every colour index lies
// within the colour table, and the stream ends with its end-of-bitmap code.
// skipped(row, from, to) is told of every span of pixels that the stream
// leaves unset (rows counted from the bottom, as stored), in stream order.
template <typename Skipped>
bool walkRunLengthStream(const QByteArray& bytes, qint64 pos, const DibHeader& h, Skipped skipped)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qint64 end = bytes.size();
    const qint64 colours = h.colours();
    const qint64 rows = h.rows();
    const bool fourBit = h.compression == kRle4;
    // Checks the one or two colour indexes a byte holds.
    const auto inTable = [&](unsigned value, qint64 pixels) {
        if (!fourBit)
            return value < colours;
        return (value >> 4) < colours && (pixels < 2 || (value & 0x0f) < colours);
    };
    // Every pixel from (x, row) up to (toX, toRow), in storage order.
    const auto skip = [&](qint64 x, qint64 row, qint64 toX, qint64 toRow) {
        for (; row < toRow && row < rows; ++row, x = 0)
            skipped(row, x, h.width);
        if (row < rows && x < toX)
            skipped(row, x, toX);
    };
    qint64 x = 0;
    qint64 row = 0;
    while (pos + 2 <= end) {
        const int count = data[pos];
        const int code = data[pos + 1];
        pos += 2;
        if (count > 0) {  // a run of one value (or of two alternating nibbles)
            if (row >= rows || x + count > h.width || !inTable(code, count))
                return false;
            x += count;
        } else if (code == 0) {  // end of row
            if (row + 1 > rows)
                return false;
            skip(x, row, 0, row + 1);
            ++row;
            x = 0;
        } else if (code == 1) {  // end of bitmap
            skip(x, row, 0, rows);
            return true;
        } else if (code == 2) {  // a jump right and up
            if (pos + 2 > end)
                return false;
            const qint64 toX = x + data[pos];
            const qint64 toRow = row + data[pos + 1];
            pos += 2;
            if (toX > h.width || toRow > rows)
                return false;
            skip(x, row, toX, toRow);
            x = toX;
            row = toRow;
        } else {  // `code` pixels stored one by one
            if (row >= rows || x + code > h.width)
                return false;
            qint64 literal = fourBit ? (code + 1) / 2 : code;
            const qint64 padded = literal + (literal & 1);  // padded to a 16-bit boundary
            if (pos + padded > end)
                return false;
            for (qint64 i = 0; i < literal; ++i) {
                const qint64 pixels = fourBit ? std::min<qint64>(2, code - 2 * i) : 1;
                if (!inTable(data[pos + i], pixels))
                    return false;
            }
            x += code;
            pos += padded;
        }
    }
    return false;  // the data ends before the end-of-bitmap code
}

bool isSoundRunLengthStream(const QByteArray& bytes, qint64 pos, const DibHeader& h)
{
    return walkRunLengthStream(bytes, pos, h, [](qint64, qint64, qint64) {});
}

// Qt's decoder leaves the pixels that run-length code jumps over or never
// reaches as it found the memory; they get the first colour of the table,
// as a bitmap made from the file by Windows does.
bool clearSkippedPixels(QImage& image, const QByteArray& bytes, qint64 pos, const DibHeader& h)
{
    if (image.format() != QImage::Format_Indexed8)
        return false;
    return walkRunLengthStream(bytes, pos, h, [&](qint64 row, qint64 from, qint64 to) {
        uchar* line = image.scanLine(int(h.rows() - 1 - row));
        std::fill(line + from, line + to, uchar(0));
    });
}

// Qt's decoder knows the 40-, 108- and 124-byte headers but not the 52- and
// 56-byte ones in between, which are the 40-byte header followed by the colour
// masks. Those are widened to the 108-byte layout, with the masks in place.
QByteArray widenedHeader(QByteArray bytes, const DibHeader& h)
{
    if (h.size != 52 && h.size != 56)
        return bytes;
    const qint64 extra = 108 - qint64(h.size);
    const quint32 offBits = u32(bytes, 10);
    const quint32 fileSize = u32(bytes, 2);
    bytes.insert(kFileHeaderSize + h.size, QByteArray(extra, '\0'));
    qToLittleEndian<quint32>(108, bytes.data() + kFileHeaderSize);
    if (offBits >= kFileHeaderSize + h.size)
        qToLittleEndian<quint32>(quint32(offBits + extra), bytes.data() + 10);
    qToLittleEndian<quint32>(quint32(fileSize + extra), bytes.data() + 2);
    return bytes;
}

// Uncompressed 24-bit rows, the form of every picture the guide ships: each
// pixel's blue, green and red bytes become one opaque 32-bit colour, the
// picture Qt's decoder gives for these files, without its per-pixel
// colour masks and row-by-row reads.
QImage decodeRgb24(const QByteArray& bytes, qint64 start, const DibHeader& h)
{
    QImage image(int(h.width), int(h.rows()), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const int width = int(h.width);
    const int rows = int(h.rows());
    const qint64 rowBytes = stride(h);
    const auto* first = reinterpret_cast<const uchar*>(bytes.constData() + start);
    for (int y = 0; y < rows; ++y) {
        // Rows are stored bottom up unless the height is negative.
        const uchar* in = first + rowBytes * (h.height > 0 ? rows - 1 - y : y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        int x = 0;
        // Four pixels from three little-endian words at a time:
        // BGRB GRBG RBGR.
        for (; x + 4 <= width; x += 4, in += 12) {
            const quint32 a = qFromLittleEndian<quint32>(in);
            const quint32 b = qFromLittleEndian<quint32>(in + 4);
            const quint32 c = qFromLittleEndian<quint32>(in + 8);
            out[x] = 0xff000000u | (a & 0xffffffu);
            out[x + 1] = 0xff000000u | a >> 24 | (b & 0xffffu) << 8;
            out[x + 2] = 0xff000000u | b >> 16 | (c & 0xffu) << 16;
            out[x + 3] = 0xff000000u | c >> 8;
        }
        for (; x < width; ++x, in += 3)
            out[x] = 0xff000000u | quint32(in[2]) << 16 | quint32(in[1]) << 8 | in[0];
    }
    return image;
}

// Appends bytes from the device until `bytes` holds `size` of them.
bool readTo(QIODevice& device, QByteArray& bytes, qint64 size)
{
    const qint64 had = bytes.size();
    const qint64 missing = size - had;
    if (missing <= 0)
        return true;
    // Read in place: a picture's rows are copied once, not twice.
    bytes.resize(size);
    const qint64 got = device.read(bytes.data() + had, missing);
    if (got != missing) {
        bytes.resize(had + std::max<qint64>(got, 0));
        return false;
    }
    return true;
}

// `bytes` comes empty and holds what was read from the file afterwards.
std::optional<Picture> readBitmapWith(QIODevice& device, QByteArray& bytes)
{
    if (!device.isOpen() || device.isSequential() || !device.seek(0))
        return std::nullopt;
    const qint64 size = device.size();
    if (size == 0)
        return Picture{};

    // The file header and the size of the information header, then the
    // whole information header.
    if (size < kFileHeaderSize + 4 || !readTo(device, bytes, kFileHeaderSize + 4))
        return std::nullopt;
    if (bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const quint32 headerSize = u32(bytes, kFileHeaderSize);
    if (!isKnownHeaderSize(headerSize) || !readTo(device, bytes, kFileHeaderSize + headerSize))
        return std::nullopt;
    const DibHeader header = parseDibHeader(bytes);
    if (!isPlausible(header))
        return std::nullopt;

    // Like the decoder, read the pixels after the colour table when the
    // offset points into it.
    const qint64 start = std::max<qint64>(u32(bytes, 10), colourTableEnd(header));
    // Uncompressed rows need an exact amount of data; a run-length stream is
    // as long as it is, up to its end code.
    const qint64 wanted = header.runLength() ? std::min(size, kMaxFileBytes)
                                             : start + stride(header) * header.rows();
    if (start >= wanted || wanted > size || wanted > kMaxFileBytes
        || !readTo(device, bytes, wanted))
        return std::nullopt;
    if (header.runLength() ? !isSoundRunLengthStream(bytes, start, header)
                           : !indexesInTable(bytes, start, header))
        return std::nullopt;

    QImage image;
    if (header.compression == kRgb && header.bitCount == 24) {
        image = decodeRgb24(bytes, start, header);
    } else {
        QByteArray decodable = widenedHeader(bytes, header);
        if (!header.runLength())
            bytes = QByteArray();  // only run-length code is walked again below
        QBuffer buffer(&decodable);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "bmp");
        reader.setAllocationLimit(int(kMaxPixels * 4 / (1024 * 1024)) + 1);
        image = reader.read();
    }
    if (image.isNull() || image.width() != header.width || image.height() != header.rows())
        return std::nullopt;
    if (header.runLength() && !clearSkippedPixels(image, bytes, start, header))
        return std::nullopt;

    Picture picture;
    picture.image = std::move(image);
    picture.oneBit = header.bitCount == 1;
    return picture;
}

// The guide's own pictures are files of about 100 KB: the memory their bytes
// are read into is kept from one to the next, so that a page change does not
// map fresh pages for them. A larger file's memory is given back at once.
constexpr qsizetype kKeptReadBuffer = 1024 * 1024;

}  // namespace

std::optional<Picture> readBitmap(QIODevice& device)
{
    QByteArray bytes;
    return readBitmapWith(device, bytes);
}

std::optional<Picture> readBitmap(const QString& path)
{
    // Only a regular file: a folder, a pipe or a device of that name is
    // refused before it is opened, and opening does not wait, so that a
    // pipe put there in between is refused too instead of blocking.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    QFile file;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    thread_local QByteArray bytes;
    bytes.resize(0);
    std::optional<Picture> picture = readBitmapWith(file, bytes);
    if (bytes.capacity() > kKeptReadBuffer)
        bytes = QByteArray();
    else
        bytes.resize(0);
    return picture;
}

}  // namespace media
