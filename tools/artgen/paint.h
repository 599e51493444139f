// What every picture is painted with: the box size, the key colour of the
// pictures shown with Transparent on, fonts, outlined titles, colour mixing
// and a seeded random source, so that every build paints the same bytes.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <string_view>

namespace artgen {

// The picture box inside the picture panel.
inline constexpr int kBoxWidth = 239;
inline constexpr int kBoxHeight = 149;

// The background of every picture shown with Transparent on: the guide leaves
// pixels of the bottom-left pixel's colour unpainted. Nothing in a figure is
// ever exactly this colour.
inline constexpr QRgb kKey = qRgb(255, 0, 255);
// The picture panel's colour, which shows through around such a figure; the
// soft edges of a figure are blended towards it.
inline constexpr QRgb kPanel = qRgb(16, 32, 104);
// The dark line around every figure, symbol and title.
inline const QColor kInk(18, 14, 24);

// Every picture is drawn in the picture box's own pixels. At a scale of 2 the
// same drawing is made on twice as many pixels in each direction, for screens
// of twice the density (the "@2x" files): the images below then carry a
// device pixel ratio of 2, so painters keep using box coordinates.
void setPictureScale(int scale);
int pictureScale();

// A picture shown with Transparent on is painted onto a clear layer first.
QImage newLayer(int width = kBoxWidth, int height = kBoxHeight);
// The layer as a bitmap: uncovered pixels and the frame (one box pixel wide,
// whatever the scale) become the key colour, partly covered ones are blended over the panel colour, and a
// figure pixel that would come out as the key is moved off it.
QImage flattenOnKey(const QImage& layer, QRgb key = kKey, QRgb under = kPanel);
// A picture shown opaque is painted onto this (black to start with).
QImage newScene(int width = kBoxWidth, int height = kBoxHeight);

// Registers Liberation Sans and Liberation Mono from their files, so that the
// faces do not depend on font substitution. False when a face is missing.
bool loadFonts();
QFont sansFont(qreal pixelSize, bool bold = true);
QFont monoFont(qreal pixelSize, bool bold = true);

// Text filled with fill and ringed by an outline, centred in box (or aligned
// as asked); shrunk until it fits the box's width.
void drawTitle(QPainter& p, const QString& text, const QRectF& box, const QColor& fill,
               const QColor& outline, qreal pixelSize, Qt::Alignment align = Qt::AlignCenter,
               qreal outlineWidth = 3.0, bool bold = true);

QColor mix(const QColor& a, const QColor& b, qreal t);
QColor withAlpha(const QColor& c, int alpha);

// A glow: a radial gradient from colour to clear.
void glow(QPainter& p, QPointF centre, qreal radius, const QColor& colour, int alpha = 200);

// Random numbers from a seed text; the same text gives the same sequence.
class Rng {
public:
    explicit Rng(std::string_view seed);
    std::uint32_t next();
    qreal unit();                       // in [0, 1)
    qreal range(qreal low, qreal high);
    int below(int n);

private:
    std::uint64_t state_;
};

}  // namespace artgen
