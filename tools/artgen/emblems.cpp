// The application icon (32 x 32, 256 colours: a sword before a flame on a blue
// shield) and the Info window's logo (32 x 30: an orange-and-yellow
// flame on black, whose black the window leaves unpainted), each also drawn
// at twice the size for screens of twice the density.
#include "tools/artgen/pictures.h"

#include "tools/artgen/symbols.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <climits>
#include <vector>

namespace artgen {
namespace {

// Down to 255 colours and one clear entry: the most frequent colours are kept
// (ties broken by value, so the result never varies), every other colour goes
// to its nearest kept colour.
QImage toIndexed(const QImage& argb)
{
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const QRgb px = src.pixel(x, y);
            if (qAlpha(px) >= 128)
                ++counts[px | 0xff000000u];
        }
    std::vector<std::pair<QRgb, int>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.emplace_back(it.key(), it.value());
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    if (byCount.size() > 255)
        byCount.resize(255);
    QList<QRgb> table{qRgba(0, 0, 0, 0)};
    for (const auto& [colour, count] : byCount)
        table.push_back(colour);

    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const QRgb px = src.pixel(x, y);
            int best = 0;
            if (qAlpha(px) >= 128) {
                int bestDistance = INT_MAX;
                for (int i = 1; i < table.size(); ++i) {
                    const int dr = qRed(px) - qRed(table[i]);
                    const int dg = qGreen(px) - qGreen(table[i]);
                    const int db = qBlue(px) - qBlue(table[i]);
                    const int d = dr * dr + dg * dg + db * db;
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
            }
            out.setPixel(x, y, uint(best));
        }
    return out;
}

void sword(QPainter& p, QPointF hilt, QPointF tip)
{
    const QPointF d = tip - hilt;
    const QPointF n(-d.y() * 0.12, d.x() * 0.12);
    QPainterPath blade;
    blade.moveTo(hilt + n * 0.9);
    blade.lineTo(hilt + d * 0.86 + n * 0.9);
    blade.lineTo(tip);
    blade.lineTo(hilt + d * 0.86 - n * 0.9);
    blade.lineTo(hilt - n * 0.9);
    blade.closeSubpath();
    QLinearGradient g(hilt + n, hilt - n);
    g.setColorAt(0, QColor(250, 252, 255));
    g.setColorAt(1, QColor(130, 140, 166));
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(blade);
    p.setPen(QPen(kInk, 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hilt + n * 2.2, hilt - n * 2.2);
    p.setPen(QPen(QColor(230, 180, 60), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hilt + n * 2.2, hilt - n * 2.2);
    const QPointF grip = hilt - d * 0.2;
    p.setPen(QPen(kInk, 16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hilt, grip);
    p.setPen(QPen(QColor(120, 60, 30), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hilt, grip);
}

}  // namespace

void paintIconArtwork(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    shield.moveTo(12, 10);
    shield.lineTo(116, 10);
    shield.cubicTo(118, 62, 100, 98, 64, 122);
    shield.cubicTo(28, 98, 10, 62, 12, 10);
    shield.closeSubpath();
    QLinearGradient g(0, 10, 0, 122);
    g.setColorAt(0, QColor(44, 78, 170));
    g.setColorAt(1, QColor(16, 32, 96));
    p.setPen(QPen(QColor(80, 119, 208), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(shield);
    drawFlame(p, QPointF(64, 108), 86, 92, fireShades(), 0, false);
    sword(p, QPointF(64, 94), QPointF(64, 14));
}

QImage applicationIcon(int scale)
{
    // Painted at four times the size and scaled down, for clean edges.
    const int size = 32 * scale;
    QImage big(4 * size, 4 * size, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.scale(scale, scale);
    paintIconArtwork(p);
    p.end();
    return toIndexed(big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage desktopIcon(int size)
{
    // Painted at twice the size (at least 128) and scaled down, in full colour.
    const int paintSize = std::max(128, size * 2);
    QImage big(paintSize, paintSize, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.scale(paintSize / 128.0, paintSize / 128.0);
    paintIconArtwork(p);
    p.end();
    return big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QImage logo(int scale)
{
    QImage big(128 * scale, 120 * scale, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    const Shades flame{QColor(255, 246, 120), QColor(255, 200, 40), QColor(240, 110, 20)};
    drawFlame(p, QPointF(64, 112), 84, 104, flame, 0, false);
    drawFlame(p, QPointF(30, 112), 30, 44, flame, -0.2, false);
    drawFlame(p, QPointF(98, 112), 30, 50, flame, 0.2, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 160, 30));
    p.drawRoundedRect(QRectF(16, 106, 96, 8), 4, 4);
    p.end();
    // Hard edges: a pixel is the figure's own colour or the black ground, so
    // that no dark fringe is left when the window drops the black.
    const QImage small = big.scaled(32 * scale, 30 * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    QImage out(small.size(), QImage::Format_RGB32);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QRgb px = small.pixel(x, y);
            const bool ground = qAlpha(px) < 128 || x < scale || y >= small.height() - scale;
            out.setPixel(x, y, ground ? qRgb(0, 0, 0) : qRgb(qMax(qRed(px), 1), qGreen(px), qBlue(px)));
        }
    return out;
}

}  // namespace artgen
