// Writes small Windows bitmap files byte by byte, so that each test builds
// exactly the file (sound or damaged) it needs.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QtEndian>

#include <functional>

namespace bmptest {

inline void put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

inline void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

struct Dib {
    int headerSize = 40;  // 12, 40, 52, 56, 108 or 124
    int width = 1;
    int height = 1;  // negative: rows stored top to bottom
    int bitCount = 24;
    quint32 compression = 0;
    QList<QRgb> palette;
    QList<quint32> masks;  // red, green, blue (and alpha) for bit fields
    QByteArray pixels;     // as stored in the file
};

// The whole file: file header, information header, masks, colour table and
// pixels, with the pixel offset pointing just behind the colour table.
inline QByteArray encode(const Dib& d)
{
    QByteArray info;
    put32(info, quint32(d.headerSize));
    if (d.headerSize == 12) {
        put16(info, quint16(d.width));
        put16(info, quint16(d.height));
        put16(info, 1);
        put16(info, quint16(d.bitCount));
    } else {
        put32(info, quint32(d.width));
        put32(info, quint32(d.height));
        put16(info, 1);
        put16(info, quint16(d.bitCount));
        put32(info, d.compression);
        put32(info, quint32(d.pixels.size()));
        put32(info, 2835);
        put32(info, 2835);
        put32(info, quint32(d.palette.size()));
        put32(info, 0);
        for (quint32 mask : d.masks)  // inside the longer headers, after the short one
            put32(info, mask);
        while (info.size() < d.headerSize)
            info.append('\0');
    }
    for (QRgb c : d.palette) {
        info.append(char(qBlue(c)));
        info.append(char(qGreen(c)));
        info.append(char(qRed(c)));
        if (d.headerSize != 12)
            info.append('\0');
    }
    QByteArray file("BM");
    put32(file, quint32(14 + info.size() + d.pixels.size()));
    put32(file, 0);
    put32(file, quint32(14 + info.size()));
    return file + info + d.pixels;
}

// Uncompressed rows, bottom row first, each padded to four bytes. value(x, y)
// gives the stored value of the pixel at (x, y) counted from the top: a
// colour index for up to 8 bits, a colour otherwise.
inline QByteArray packRows(int width, int height, int bitCount,
                           const std::function<quint32(int x, int y)>& value)
{
    const int stride = (width * bitCount + 31) / 32 * 4;
    QByteArray out;
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const quint32 v = value(x, y);
            if (bitCount < 8) {
                const int bit = x * bitCount;
                const int shift = 8 - bitCount - bit % 8;
                row[bit / 8] = char(uchar(row[bit / 8]) | (v << shift));
            } else if (bitCount == 8) {
                row[x] = char(v);
            } else if (bitCount == 16) {
                qToLittleEndian<quint16>(quint16(v), row.data() + 2 * x);
            } else if (bitCount == 24) {
                row[3 * x] = char(qBlue(v));
                row[3 * x + 1] = char(qGreen(v));
                row[3 * x + 2] = char(qRed(v));
            } else {
                qToLittleEndian<quint32>(v, row.data() + 4 * x);
            }
        }
        out += row;
    }
    return out;
}

}  // namespace bmptest
