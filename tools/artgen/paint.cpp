/*
 * Creates the images that pictures are painted on, sets type and soft light on them, and turns
 * clear layers into key-coloured bitmaps. The scale and the two font families are shared by the
 * whole module, so setPictureScale has to run before an image is created and loadFonts before text
 * is drawn. A see-through picture goes from newLayer through a painter to flattenOnKey, while an
 * opaque one stays on the image from newScene.
 */
#include "tools/artgen/paint.h"

#include <QFontDatabase>
#include <QPainterPath>
#include <QRadialGradient>

namespace artgen {
namespace {

int scale = 1;

QString sansFamily = QStringLiteral("Liberation Sans");
QString monoFamily = QStringLiteral("Liberation Mono");

// Overwrites family with the name Qt reports for the file; if registration fails, the preset name
// stays in use.
bool addFace(const char* file, QString& family)
{
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/liberation/") + QLatin1String(file));
    if (id < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        family = families.first();
    return true;
}

QFont makeFont(const QString& family, qreal pixelSize, bool bold)
{
    QFont font(family);
    // Qt accepts only pixel sizes above zero, and whole ones, so 26.5 becomes 27.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

void setPictureScale(int factor) { scale = factor; }
int pictureScale() { return scale; }

QImage newLayer(int width, int height)
{
    // At a scale of 2 the default box gives 478 x 298 real pixels.
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

QImage flattenOnKey(const QImage& layer, QRgb key, QRgb under)
{
    const QImage src = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(src.devicePixelRatio());
    const int w = src.width();
    const int h = src.height();
    // The ratio is 1 or 2 like the scale, so the frame covers one box pixel.
    const int frame = qMax(1, qRound(src.devicePixelRatio()));
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb px = in[x];
            const int a = qAlpha(px);
            // The frame is overwritten even where something was painted, which guarantees that the
            // bottom-left pixel holds the key.
            if (a == 0 || x < frame || y < frame || x >= w - frame || y >= h - frame) {
                line[x] = key;
                continue;
            }
            const int rest = 255 - a;
            // The layer's channels are already multiplied by alpha, so only the colour underneath
            // is weighted. White at alpha 128 over a red of 16 gives 128 + (16 * 127 + 127) / 255
            // = 136.
            int r = qRed(px) + (qRed(under) * rest + 127) / 255;
            int g = qGreen(px) + (qGreen(under) * rest + 127) / 255;
            int b = qBlue(px) + (qBlue(under) * rest + 127) / 255;
            r = qMin(r, 255);
            g = qMin(g, 255);
            b = qMin(b, 255);
            // One step of red is enough to differ: the default key's 255 becomes 254, and a red of
            // 0 becomes 1.
            if (qRgb(r, g, b) == key)
                r = r > 0 ? r - 1 : 1;
            line[x] = qRgb(r, g, b);
        }
    }
    return out;
}

QImage newScene(int width, int height)
{
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    return image;
}

bool loadFonts()
{
    const bool sans = addFace("LiberationSans-Regular.ttf", sansFamily)
        && addFace("LiberationSans-Bold.ttf", sansFamily);
    const bool mono = addFace("LiberationMono-Regular.ttf", monoFamily)
        && addFace("LiberationMono-Bold.ttf", monoFamily);
    return sans && mono;
}

QFont sansFont(qreal pixelSize, bool bold) { return makeFont(sansFamily, pixelSize, bold); }
QFont monoFont(qreal pixelSize, bool bold) { return makeFont(monoFamily, pixelSize, bold); }

void drawTitle(QPainter& p, const QString& text, const QRectF& box, const QColor& fill,
               const QColor& outline, qreal pixelSize, Qt::Alignment align, qreal outlineWidth,
               bool bold)
{
    QPainterPath path;
    qreal size = pixelSize;
    // Shrinks by one pixel per round and gives up at 6, so a very long text can still overrun the
    // box.
    for (;;) {
        path = QPainterPath();
        path.addText(0, 0, sansFont(size, bold), text);
        if (path.boundingRect().width() + outlineWidth <= box.width() || size <= 6)
            break;
        size -= 1;
    }
    const QRectF bounds = path.boundingRect();
    // Centre on the cap height rather than on the ink, so that titles with and
    // without descenders sit on the same line.
    const qreal capHeight = size * 0.72;
    qreal x = box.center().x() - bounds.center().x();
    if (align & Qt::AlignLeft)
        x = box.left() + outlineWidth / 2 - bounds.left();
    else if (align & Qt::AlignRight)
        x = box.right() - outlineWidth / 2 - bounds.right();
    // This is the baseline: at size 27 in a box centred on 41, it is 41 + 19.44 / 2 = 50.72.
    qreal y = box.center().y() + capHeight / 2;
    if (align & Qt::AlignTop)
        y = box.top() + capHeight + outlineWidth / 2;
    else if (align & Qt::AlignBottom)
        y = box.bottom() - outlineWidth / 2;
    path.translate(x, y);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke straddles the letter edge and the fill then covers its inner half, so a width of
    // 3 shows as 1.5 outside.
    if (outlineWidth > 0) {
        p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// A t of 0 gives a and 1 gives b; alpha is mixed too.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    const qreal s = 1.0 - t;
    return QColor::fromRgbF(float(a.redF() * s + b.redF() * t), float(a.greenF() * s + b.greenF() * t),
                            float(a.blueF() * s + b.blueF() * t), float(a.alphaF() * s + b.alphaF() * t));
}

QColor withAlpha(const QColor& c, int alpha)
{
    QColor out = c;
    out.setAlpha(alpha);
    return out;
}

void glow(QPainter& p, QPointF centre, qreal radius, const QColor& colour, int alpha)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, withAlpha(colour, alpha));
    g.setColorAt(0.45, withAlpha(colour, alpha / 3));
    g.setColorAt(1.0, withAlpha(colour, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

Rng::Rng(std::string_view seed)
{
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (const char c : seed) {
        // The cast keeps the hash the same whether char is signed or not.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    state_ = h;
}

std::uint32_t Rng::next()
{
    // The state moves by a fixed step and wraps at 64 bits; only the upper half of the scrambled
    // copy is returned.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);  // splitmix64
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

qreal Rng::unit() { return next() / 4294967296.0; }
qreal Rng::range(qreal low, qreal high) { return low + (high - low) * unit(); }
// An n of zero or less returns 0 without drawing, so the sequence does not advance.
int Rng::below(int n) { return n <= 0 ? 0 : int(next() % std::uint32_t(n)); }

}  // namespace artgen
