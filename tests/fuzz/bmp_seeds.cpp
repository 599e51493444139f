// Writes the seed corpus of fuzz_picture_load: small bitmaps of every depth
// and layout Qt's decoder reads, each a sound file the guide accepts, so that
// the fuzzer starts from every branch of the reader. Usage: bmp_seeds DIR
#include "media/bitmap.h"
#include "tests/media/bmp_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <cstdio>

using bmptest::Dib;
using bmptest::encode;
using bmptest::packRows;

namespace {

QList<QRgb> palette(int n)
{
    QList<QRgb> colours;
    for (int i = 0; i < n; ++i)
        colours << qRgb(i * 37 % 256, 255 - i * 255 / std::max(1, n - 1), i * 11 % 256);
    return colours;
}

QRgb colourAt(int x, int y) { return qRgb(30 * x % 256, 40 * y % 256, 90 + x * y % 160); }

// An uncompressed picture of `width` x `height`.
Dib plain(int headerSize, int bitCount, int width, int height, int colours = 0)
{
    Dib d;
    d.headerSize = headerSize;
    d.width = width;
    d.height = height;
    d.bitCount = bitCount;
    const int rows = std::abs(height);
    if (bitCount <= 8) {
        const int n = colours ? colours : 1 << bitCount;
        d.palette = palette(n);
        d.pixels = packRows(width, rows, bitCount, [n](int x, int y) { return quint32(x + 2 * y) % n; });
    } else if (bitCount == 16) {
        d.pixels = packRows(width, rows, 16, [](int x, int y) { return quint32(x * 1057 + y * 31) & 0x7fff; });
    } else {
        d.pixels = packRows(width, rows, bitCount, colourAt);
    }
    return d;
}

Dib bitfields(int headerSize, int bitCount, QList<quint32> masks, int width = 7, int height = 5)
{
    Dib d;
    d.headerSize = headerSize;
    d.width = width;
    d.height = height;
    d.bitCount = bitCount;
    d.compression = 3;
    d.masks = std::move(masks);
    d.pixels = packRows(width, std::abs(height), bitCount, [bitCount](int x, int y) {
        return bitCount == 16 ? quint32(x * 2081 + y * 63) & 0xffff : colourAt(x, y) | (quint32(x * 40) << 24);
    });
    return d;
}

// Run-length code of 8 x 4 pixels (bottom row first) that uses every kind of
// code: runs, literal runs of odd and even length, a jump, row ends and the
// end of the bitmap.
Dib runLength(bool fourBit)
{
    Dib d;
    d.width = 8;
    d.height = 4;
    d.bitCount = fourBit ? 4 : 8;
    d.compression = fourBit ? 2 : 1;
    d.palette = palette(fourBit ? 16 : 12);
    if (fourBit) {
        d.pixels = QByteArray::fromHex(
            "0812" "0000"                  // eight pixels alternating 1 and 2
            "000512345000" "0334" "0000"   // five literal pixels, padded; a run of three
            "00020300" "0456" "0000"       // a jump of three to the right; a run of four
            "0600" "0001");                // a run of six, and the end
    } else {
        d.pixels = QByteArray::fromHex(
            "0801" "0000"
            "000302030400" "0505" "0000"
            "00020300" "0506" "0000"
            "00040708090a" "040b" "0001");
    }
    return d;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bmp_seeds DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "bmp_seeds: cannot make %s\n", argv[1]);
        return 1;
    }
    struct Seed {
        const char* name;
        Dib dib;
    };
    const QList<Seed> seeds = {
        {"1bit", plain(40, 1, 13, 5)},
        {"1bit-os2", plain(12, 1, 9, 3)},
        {"4bit", plain(40, 4, 7, 5)},
        {"4bit-6colours", plain(40, 4, 5, 3, 6)},
        {"4bit-os2", plain(12, 4, 6, 2)},
        {"8bit", plain(40, 8, 7, 5)},
        {"8bit-20colours", plain(40, 8, 9, 4, 20)},
        {"8bit-os2", plain(12, 8, 5, 3)},
        {"8bit-topdown", plain(40, 8, 6, -3)},
        {"8bit-header124", plain(124, 8, 5, 3)},
        {"rle4", runLength(true)},
        {"rle8", runLength(false)},
        {"16bit-555", plain(40, 16, 7, 5)},
        {"16bit-565-bitfields", bitfields(40, 16, {0xf800, 0x07e0, 0x001f})},
        {"16bit-bitfields-header52", bitfields(52, 16, {0x7c00, 0x03e0, 0x001f})},
        {"24bit", plain(40, 24, 7, 5)},
        {"24bit-topdown", plain(40, 24, 5, -4)},
        {"24bit-os2", plain(12, 24, 3, 3)},
        {"24bit-header108", plain(108, 24, 6, 2)},
        {"24bit-header124", plain(124, 24, 6, 2)},
        {"32bit", plain(40, 32, 4, 3)},
        {"32bit-bitfields", bitfields(40, 32, {0xff0000, 0xff00, 0xff})},
        {"32bit-bitfields-alpha-header56", bitfields(56, 32, {0xff0000, 0xff00, 0xff, 0xff000000})},
        {"32bit-bitfields-alpha-header108", bitfields(108, 32, {0xff0000, 0xff00, 0xff, 0xff000000})},
        {"32bit-bitfields-topdown", bitfields(40, 32, {0xff, 0xff00, 0xff0000}, 3, -3)},
    };
    for (const Seed& seed : seeds) {
        QByteArray bytes = encode(seed.dib);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const std::optional<media::Picture> picture = media::readBitmap(buffer);
        if (!picture || picture->image.size() != QSize(seed.dib.width, std::abs(seed.dib.height))) {
            std::fprintf(stderr, "bmp_seeds: the guide refuses its own seed %s\n", seed.name);
            return 1;
        }
        QFile file(dir.filePath(QString::fromLatin1(seed.name) + QStringLiteral(".bmp")));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0) {
            std::fprintf(stderr, "bmp_seeds: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
