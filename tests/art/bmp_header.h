// A 24-bit Windows bitmap read by hand from its header bytes, so that the
// tests check the files' layout and not what a library makes of them.
#pragma once

#include <QByteArray>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <optional>

namespace art_test {

struct Bmp24 {
    int width = 0;
    int height = 0;      // rows bottom-up
    QByteArray pixels;   // the rows as stored, padding included
    int stride = 0;

    // Pixel (x, y) counted from the top-left, as the guide draws it.
    QRgb pixel(int x, int y) const
    {
        const int row = height - 1 - y;
        const auto* p = reinterpret_cast<const unsigned char*>(pixels.constData()) + row * stride + x * 3;
        return qRgb(p[2], p[1], p[0]);
    }
};

// The bitmap in bytes, or a description of what is wrong with it.
struct Parsed {
    std::optional<Bmp24> bmp;
    QString fault;
};

inline std::uint32_t le32(const QByteArray& b, int at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

inline std::uint16_t le16(const QByteArray& b, int at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return std::uint16_t(p[0] | (p[1] << 8));
}

// A BITMAPFILEHEADER and BITMAPINFOHEADER, 24 bits, BI_RGB, bottom-up rows
// padded to 4 bytes, and exactly the bytes the header promises.
inline Parsed parseBmp24(const QByteArray& bytes)
{
    if (bytes.size() < 54)
        return {std::nullopt, QStringLiteral("shorter than the two headers")};
    if (bytes[0] != 'B' || bytes[1] != 'M')
        return {std::nullopt, QStringLiteral("no \"BM\" signature")};
    if (le32(bytes, 2) != std::uint32_t(bytes.size()))
        return {std::nullopt, QStringLiteral("file size field %1, file %2").arg(le32(bytes, 2)).arg(bytes.size())};
    if (le32(bytes, 14) != 40)
        return {std::nullopt, QStringLiteral("not a BITMAPINFOHEADER")};
    const auto width = std::int32_t(le32(bytes, 18));
    const auto height = std::int32_t(le32(bytes, 22));
    if (width <= 0 || height <= 0)
        return {std::nullopt, QStringLiteral("size %1 x %2 (rows must be bottom-up)").arg(width).arg(height)};
    if (le16(bytes, 26) != 1 || le16(bytes, 28) != 24)
        return {std::nullopt, QStringLiteral("planes %1, %2 bits").arg(le16(bytes, 26)).arg(le16(bytes, 28))};
    if (le32(bytes, 30) != 0)
        return {std::nullopt, QStringLiteral("compression %1, not BI_RGB").arg(le32(bytes, 30))};
    const int stride = (width * 3 + 3) & ~3;
    const std::uint32_t offset = le32(bytes, 10);
    if (offset != 54 || std::int64_t(offset) + std::int64_t(stride) * height != bytes.size())
        return {std::nullopt, QStringLiteral("pixel data at %1 does not fill the file").arg(offset)};
    return {Bmp24{width, height, bytes.mid(int(offset)), stride}, QString()};
}

}  // namespace art_test
