// The 27 portraits: a fighter in a scene of its element with its name, class
// and marks, and the four entries that are no fighter ("About", "Game Modes",
// "Weapons", and the see-through "Template").
#include "tools/artgen/pictures.h"

#include "tools/artgen/fighter.h"
#include "tools/artgen/items.h"
#include "tools/artgen/keycaps.h"
#include "tools/artgen/symbols.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

// Passes the length along because a string_view need not end in a null character.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

void skyGradient(QPainter& p, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(0, 0, 0, kBoxHeight);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(0, 0, kBoxWidth, kBoxHeight), g);
}

// A quadratic curve reaches only half the height of its control point, so the control point sits
// at h * 2 to make the hill h tall. With a height of 10, the bumps rise between 5 and 10 pixels
// above baseY. The shape is closed along the bottom of the box, so it also fills everything below
// baseY.
void hills(QPainter& p, const QColor& colour, qreal baseY, qreal height, Rng& rng, int bumps)
{
    QPainterPath path;
    path.moveTo(0, kBoxHeight);
    path.lineTo(0, baseY);
    const qreal step = qreal(kBoxWidth) / bumps;
    for (int i = 0; i < bumps; ++i) {
        const qreal x = step * (i + 0.5);
        const qreal h = height * rng.range(0.5, 1.0);
        path.quadTo(x, baseY - h * 2, step * (i + 1), baseY);
    }
    path.lineTo(kBoxWidth, kBoxHeight);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// Draws the mountains one after another, so later ones cover earlier ones. Centres may lie up to
// 20 pixels outside the box, which lets a mountain be cut off by the edge.
void peaks(QPainter& p, const QColor& colour, const QColor& cap, qreal baseY, Rng& rng, int count)
{
    for (int i = 0; i < count; ++i) {
        const qreal x = rng.range(-20, kBoxWidth + 20);
        const qreal h = rng.range(40, 85);
        const qreal w = rng.range(40, 70);
        QPainterPath m;
        m.moveTo(x - w, baseY);
        m.lineTo(x, baseY - h);
        m.lineTo(x + w, baseY);
        m.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(m);
        QPainterPath snow;
        // The cap's outer corners lie exactly on the slopes: 0.3 of the half width from the
        // middle, a straight side has reached 0.7 of the height. The two inner points at 0.62 and
        // 0.72 make the lower edge jagged.
        snow.moveTo(x - w * 0.3, baseY - h * 0.7);
        snow.lineTo(x, baseY - h);
        snow.lineTo(x + w * 0.3, baseY - h * 0.7);
        snow.lineTo(x + w * 0.1, baseY - h * 0.62);
        snow.lineTo(x - w * 0.05, baseY - h * 0.72);
        snow.closeSubpath();
        p.setBrush(cap);
        p.drawPath(snow);
    }
}

// Each mote is a soft halo of three radii with a small, lighter core. A size of 1.6 gives halos of
// 2.4 to 4.8 pixels and cores of at most 0.96. The pen needs clearing only once because glow
// restores the painter.
void motes(QPainter& p, const QColor& colour, int count, qreal top, qreal bottom, qreal size, Rng& rng)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(0, kBoxWidth), rng.range(top, bottom));
        const qreal r = size * rng.range(0.5, 1.0);
        glow(p, at, r * 3, colour, 110);
        p.setBrush(colour.lighter(130));
        p.drawEllipse(at, r * 0.6, r * 0.6);
    }
}

// Paints from back to front: sky, the scenery of the look's element, then the ground strip. All
// scenery draws from the one rng, so adding or removing a draw shifts the random values of
// whatever follows it. Pens and brushes are left changed, so the caller must set its own
// afterwards.
void backdrop(QPainter& p, const Look& look, Rng& rng)
{
    const QColor sky(look.sky);
    const QColor ground(look.ground);
    skyGradient(p, sky, ground);
    switch (look.element) {
    case Element::Fire:
        // Fourteen flames 18 pixels apart run from x = 0 to 234, and their feet lie 2 pixels below
        // the box so that the bases are cut off.
        for (int i = 0; i < 14; ++i)
            drawFlame(p, QPointF(i * 18 + rng.range(-4, 4), kBoxHeight + 2), rng.range(16, 24), rng.range(22, 52),
                      fireShades(), rng.range(-0.15, 0.15));
        motes(p, QColor(255, 170, 50), 22, 6, 110, 1.6, rng);
        break;
    case Element::Ice:
        peaks(p, QColor(150, 196, 236), QColor(240, 250, 255), 132, rng, 5);
        for (int i = 0; i < 18; ++i)
            drawSnowflake(p, QPointF(rng.range(0, kBoxWidth), rng.range(4, 120)), rng.range(2.5, 6), QColor(236, 248, 255));
        break;
    case Element::FireIce: {
        // This sideways gradient replaces the sky painted above: blue on the left, red on the
        // right. Snowflakes keep to x below 110 and the flames start around 120, so the two halves
        // stay apart.
        QLinearGradient g(0, 0, kBoxWidth, 0);
        g.setColorAt(0, QColor(24, 62, 132));
        g.setColorAt(0.45, QColor(60, 40, 90));
        g.setColorAt(1, QColor(160, 40, 16));
        p.fillRect(QRect(0, 0, kBoxWidth, kBoxHeight), g);
        peaks(p, QColor(120, 170, 226), QColor(236, 248, 255), 134, rng, 2);
        for (int i = 0; i < 10; ++i)
            drawSnowflake(p, QPointF(rng.range(0, 110), rng.range(4, 120)), rng.range(2.5, 5.5), QColor(236, 248, 255));
        for (int i = 0; i < 7; ++i)
            drawFlame(p, QPointF(120 + i * 18 + rng.range(-4, 4), kBoxHeight + 2), rng.range(16, 22), rng.range(22, 48),
                      fireShades(), rng.range(-0.15, 0.15));
        motes(p, QColor(255, 170, 50), 10, 6, 100, 1.5, rng);
        break;
    }
    case Element::Dark:
        drawMoon(p, QPointF(200, 26), 15, QColor(look.glow).darker(120));
        for (int i = 0; i < 9; ++i)
            glow(p, QPointF(rng.range(0, kBoxWidth), rng.range(60, 150)), rng.range(25, 50), QColor(look.glow2), 90);
        break;
    case Element::Storm:
        for (int i = 0; i < 3; ++i)
            drawLightning(p, QPointF(rng.range(90, 230), 0), QPointF(rng.range(90, 230), rng.range(60, 110)), 1.0,
                          shadesOf(look), rng, 5);
        // The clouds come after the bolts, which start at y = 0, so that they cover the starting
        // points.
        for (int i = 0; i < 9; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(QColor(look.sky).darker(160), 220));
            p.drawEllipse(QPointF(i * 30 + rng.range(-8, 8), rng.range(0, 10)), rng.range(20, 32), rng.range(10, 16));
        }
        hills(p, QColor(look.ground).lighter(140), 132, 10, rng, 4);
        break;
    case Element::Nature:
        // Trunk and crown both scale with h and overlap. At h = 100 the trunk spans y = 82 to 132
        // and the crown y = 27 to 107, so no gap opens between them at any height.
        for (int i = 0; i < 7; ++i) {
            const qreal x = rng.range(0, kBoxWidth);
            const qreal h = rng.range(60, 110);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(look.ground).lighter(150));
            p.drawRect(QRectF(x - 3, 132 - h * 0.5, 6, h * 0.5));
            p.setBrush(QColor(look.sky).darker(130));
            p.drawEllipse(QPointF(x, 132 - h * 0.65), h * 0.28, h * 0.4);
        }
        motes(p, QColor(look.glow), 26, 10, 125, 1.3, rng);
        break;
    case Element::Holy: {
        p.setPen(Qt::NoPen);
        // The rays share an apex 20 pixels above the box, so they enter the picture already
        // spread. At the bottom they are 18 wide and 26 apart, leaving 8 pixels of sky between
        // neighbours.
        for (int i = 0; i < 9; ++i) {
            QPainterPath ray;
            const qreal x = 20 + i * 26;
            ray.moveTo(120, -20);
            ray.lineTo(x - 9, kBoxHeight);
            ray.lineTo(x + 9, kBoxHeight);
            ray.closeSubpath();
            p.setBrush(withAlpha(QColor(look.glow), 40));
            p.drawPath(ray);
        }
        glow(p, QPointF(120, 0), 70, QColor(look.glow), 160);
        motes(p, QColor(look.glow), 12, 10, 120, 1.2, rng);
        break;
    }
    case Element::Wind:
        for (int i = 0; i < 6; ++i)
            drawSwirl(p, QPointF(rng.range(0, kBoxWidth), rng.range(10, 110)), rng.range(8, 16), 1.3,
                      withAlpha(QColor(look.glow), 150), 1.4, rng.range(0, 360));
        for (int i = 0; i < 6; ++i)
            drawLeaf(p, QPointF(rng.range(0, kBoxWidth), rng.range(10, 120)), rng.range(6, 9), rng.range(0, 180),
                     QColor(look.glow2));
        break;
    case Element::Earth:
        peaks(p, QColor(look.ground).lighter(170), QColor(look.sky).lighter(150), 132, rng, 4);
        for (int i = 0; i < 6; ++i)
            drawRock(p, QPointF(rng.range(0, kBoxWidth), rng.range(130, 146)), rng.range(4, 8), QColor(look.glow2), rng);
        break;
    case Element::Steel: {
        p.setPen(QPen(withAlpha(Qt::black, 90), 1));
        p.setBrush(withAlpha(QColor(look.sky).lighter(130), 120));
        // Odd rows move half a brick, 14 pixels, to the right. Column -1 fills the hole this
        // leaves at the left edge: in row 1 it spans x = -14 to 14.
        for (int row = 0; row < 10; ++row)
            for (int col = -1; col < 10; ++col)
                p.drawRect(QRectF(col * 28 + (row % 2) * 14, 20 + row * 11, 28, 11));
        break;
    }
    case Element::Arcane:
        for (int i = 0; i < 30; ++i) {
            p.setPen(Qt::NoPen);
            // The alpha runs from 80 to 229, so the faintest star still shows.
            p.setBrush(withAlpha(Qt::white, rng.below(150) + 80));
            p.drawEllipse(QPointF(rng.range(0, kBoxWidth), rng.range(0, 120)), 0.9, 0.9);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(QColor(look.glow), 120), 1.5));
        p.drawEllipse(QPointF(62, 84), 52, 52);
        p.drawEllipse(QPointF(62, 84), 44, 44);
        // The step of 1.2566 is a fifth of a full turn, and -1.57 puts the first star at the top.
        // The radius of 48 lies midway between the two rings of 44 and 52.
        for (int i = 0; i < 5; ++i)
            drawStar(p, QPointF(62 + 48 * std::cos(i * 1.2566 - 1.57), 84 + 48 * std::sin(i * 1.2566 - 1.57)), 4, 1.7,
                     5, withAlpha(QColor(look.glow), 200));
        break;
    case Element::Shadow: {
        drawMoon(p, QPointF(188, 30), 18, QColor(236, 226, 200));
        QPainterPath roofs;
        roofs.moveTo(0, 150);
        roofs.lineTo(0, 112);
        // Every second roof is 12 pixels higher. The curve rises half way to its control point, so
        // an even roof with eaves at 112 and control at 92 tops out at 102.
        for (int i = 0; i < 5; ++i) {
            const qreal x = i * 52;
            roofs.lineTo(x + 4, 112 - (i % 2) * 12);
            roofs.quadTo(x + 26, 92 - (i % 2) * 12, x + 48, 112 - (i % 2) * 12);
        }
        roofs.lineTo(kBoxWidth, 150);
        roofs.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(8, 6, 14));
        p.drawPath(roofs);
        break;
    }
    case Element::None:
        // The lighter, taller hills go first, and the darker, lower row then overlaps them, which
        // gives depth.
        hills(p, QColor(look.ground).lighter(160), 128, 14, rng, 3);
        hills(p, QColor(look.ground).lighter(120), 136, 8, rng, 5);
        break;
    }
    // The ground the fighter stands on.
    QLinearGradient g(0, 134, 0, kBoxHeight);
    // The strip is translucent, so scenery still shows faintly through it. It starts at y = 134,
    // above the fighter's foot point at 141.
    g.setColorAt(0, withAlpha(QColor(look.ground).darker(130), 200));
    g.setColorAt(1, withAlpha(QColor(look.ground).darker(200), 240));
    p.fillRect(QRectF(0, 134, kBoxWidth, 16), g);
}

// Fills the right of the box, x = 108 to 234, beside the fighter, which is placed around x = 56.
// From top to bottom come the name, the class label and the marks; the rows have fixed positions,
// so a longer name is shrunk by drawTitle instead of pushing the others down.
void nameCard(QPainter& p, const content::RosterEntry& entry, const Look& look)
{
    const QRectF card(108, 14, 126, 121);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(withAlpha(QColor(look.glow), 170), 1.2));
    p.setBrush(withAlpha(Qt::black, 105));
    p.drawRoundedRect(card, 8, 8);
    p.restore();

    drawTitle(p, qs(entry.name), QRectF(card.left() + 4, 24, card.width() - 8, 34),
              mix(QColor(look.glow), Qt::white, 0.45), kInk, 27, Qt::AlignCenter, 3.5);
    const std::string_view label = content::classLabel(entry.group);
    QColor labelColour(210, 216, 230);
    if (label == "HERO")
        labelColour = QColor(255, 212, 72);
    else if (label == "SPECIAL")
        labelColour = QColor(255, 128, 112);
    // Without a label the row and its two short rules are left out, but the marks below do not
    // move up. The rules sit at y = 68, the middle of the label's box from 60 to 76.
    if (!label.empty()) {
        drawTitle(p, qs(label), QRectF(card.left(), 60, card.width(), 16), labelColour, kInk, 13, Qt::AlignCenter, 2.5);
        p.setPen(QPen(withAlpha(labelColour, 200), 1.2));
        p.drawLine(QPointF(card.left() + 10, 68), QPointF(card.left() + 28, 68));
        p.drawLine(QPointF(card.right() - 28, 68), QPointF(card.right() - 10, 68));
    }

    // The armour class, where the overview gives one, beside the element mark.
    QString armour;
    for (const content::PageLine& line : entry.overview) {
        constexpr std::string_view kArmour = "Armorclass: ";
        // The prefix must match exactly, including case and the trailing space; a shorter line
        // simply fails to match. "Armorclass: 5" leaves "5". If several lines match, the last one
        // wins.
        if (line.text.substr(0, kArmour.size()) == kArmour)
            armour = qs(line.text.substr(kArmour.size()));
    }
    const qreal markY = 104;
    // An empty value counts as no armour class. The element mark then stands alone at the card's
    // centre, x = 171; otherwise the mark and the badge move 24 pixels to either side, to 147 and
    // 195.
    if (armour.isEmpty()) {
        drawElementMark(p, look.element, QPointF(card.center().x(), markY), 30, look);
    } else {
        drawElementMark(p, look.element, QPointF(card.center().x() - 24, markY), 28, look);
        drawShieldBadge(p, QPointF(card.center().x() + 24, markY), 30, QColor(190, 196, 210), armour);
    }
}

// Layers the picture strictly from back to front: backdrop, a glow behind the figure, the shadow,
// the fighter, and the card last so that nothing covers the text.
QImage fighterPortrait(const content::RosterEntry& entry, const Look& look)
{
    QImage image = newScene();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The name is the seed, so each fighter gets its own scenery, and renaming an entry rearranges
    // its background.
    Rng rng(entry.name);
    backdrop(p, look, rng);
    glow(p, QPointF(58, 90), 62, QColor(look.glow), 120);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::black, 110));
    // The shadow is centred on y = 141, the same height that is passed to drawFighter; move both
    // together or the figure seems to float.
    p.drawEllipse(QPointF(58, 141), 34, 5);
    drawFighter(p, look, QPointF(56, 141), 114, Pose::Guard);
    nameCard(p, entry, look);
    return image;
}

QImage templatePortrait(const content::RosterEntry& entry, const Look& look)
{
    QImage image = newScene();
    QPainter p(&image);
    // The squares alternate with the parity of the column plus the row: (10, 0) is light and (10,
    // 10) is dark. The last column and row run past the box and are clipped.
    for (int y = 0; y < kBoxHeight; y += 10)
        for (int x = 0; x < kBoxWidth; x += 10)
            p.fillRect(QRect(x, y, 10, 10), ((x + y) / 10) % 2 ? QColor(204, 204, 210) : QColor(150, 150, 158));
    p.setRenderHint(QPainter::Antialiasing);
    // Only the figure is half see-through. The opacity has to go back to 1.0 before the dashed
    // frame, the question mark and the card, or they would fade as well.
    p.setOpacity(0.5);
    drawFighter(p, look, QPointF(56, 141), 114, Pose::Guard);
    p.setOpacity(1.0);
    p.setPen(QPen(QColor(40, 40, 52), 1.4, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(16, 8, 84, 136), 6, 6);
    drawTitle(p, QStringLiteral("?"), QRectF(16, 8, 84, 40), QColor(255, 255, 255), kInk, 26, Qt::AlignCenter, 3);
    nameCard(p, entry, look);
    return image;
}

// "About": the guide itself, an open book with the buttons it explains.
QImage aboutPortrait(const content::RosterEntry& entry)
{
    // Starts from a clear layer because the areas left unpainted have to become the key colour at
    // the end.
    QImage layer = newLayer();
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    drawCaption(p, qs(entry.name), 3, 24, QColor(142, 186, 255), 21);

    const QPointF spine(119, 44);
    // Builds one page outward from the spine; a side of -1 or 1 mirrors only the x offsets, so
    // both pages share the same curves.
    auto page = [&](qreal side) {
        QPainterPath path;
        path.moveTo(spine);
        path.cubicTo(spine + QPointF(side * 26, -10), spine + QPointF(side * 58, -8), spine + QPointF(side * 78, -2));
        path.lineTo(spine + QPointF(side * 78, 62));
        path.cubicTo(spine + QPointF(side * 58, 56), spine + QPointF(side * 26, 56), spine + QPointF(0, 66));
        path.closeSubpath();
        return path;
    };
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(QColor(120, 44, 28));
    // The cover reaches 84 pixels from the spine and the pages 78, so a rim of 6 shows at each
    // side.
    p.drawRoundedRect(QRectF(spine.x() - 84, spine.y() - 6, 168, 78), 6, 6);
    for (const qreal side : {-1.0, 1.0}) {
        QLinearGradient g(spine, spine + QPointF(side * 78, 0));
        g.setColorAt(0, QColor(206, 190, 150));
        g.setColorAt(0.2, QColor(246, 236, 206));
        g.setColorAt(1, QColor(236, 222, 186));
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(g);
        p.drawPath(page(side));
    }
    // Left page: the game's name and a flame; right page: lines of text.
    drawTitle(p, QStringLiteral("Brawlmere 2"), QRectF(spine.x() - 76, 52, 70, 16), QColor(150, 40, 20),
              QColor(246, 236, 206), 12, Qt::AlignCenter, 0);
    drawFlame(p, QPointF(spine.x() - 40, 100), 20, 28, fireShades());
    p.setPen(QPen(QColor(120, 110, 90), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        const qreal y = 52 + i * 8;
        // The third and sixth lines stop at 46 instead of 66, like the ends of paragraphs.
        p.drawLine(QPointF(spine.x() + 10, y), QPointF(spine.x() + (i % 3 == 2 ? 46 : 66), y));
    }
    drawCaps(p, parseInput("A + J + D + ^ + v + >", false), QRectF(4, 124, kBoxWidth - 8, 22), Qt::white);
    // Painting ends before the layer is read and flattened.
    p.end();
    return flattenOnKey(layer);
}

// "Game Modes": an arena under banners with two fighters squaring up.
QImage gameModesPortrait(const content::RosterEntry& entry)
{
    QImage image = newScene();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    skyGradient(p, QColor(40, 60, 120), QColor(12, 16, 40));
    Rng rng(entry.name);
    // Stands full of onlookers.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 44, 62));
    p.drawRect(QRectF(0, 40, kBoxWidth, 62));
    // The rows are 13 pixels apart, and odd ones shift by 4, about half the spacing of 8.2, so
    // heads fall between those in the next row. The random wobble moves only the heads, not the
    // shoulders.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 30; ++i) {
            const QColor c = QColor::fromHsv(rng.below(360), 120, 150 + rng.below(80));
            p.setBrush(c);
            p.drawEllipse(QPointF(i * 8.2 + (row % 2) * 4 + rng.range(-1, 1), 48 + row * 13), 3, 3);
            p.drawRoundedRect(QRectF(i * 8.2 + (row % 2) * 4 - 3, 51 + row * 13, 6, 6), 2, 2);
        }
    // Banners.
    const QColor banners[] = {QColor(200, 40, 40), QColor(40, 120, 220), QColor(230, 180, 40), QColor(60, 170, 80)};
    // The loop count must not exceed the number of colours in banners. The poles stand at x = 22,
    // 84, 146 and 208, and the last flag ends at 226, inside the box.
    for (int i = 0; i < 4; ++i) {
        const qreal x = 22 + i * 62;
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(QPointF(x, 4), QPointF(x, 40));
        QPainterPath flag;
        flag.moveTo(x, 6);
        flag.lineTo(x + 18, 6);
        flag.lineTo(x + 18, 34);
        flag.lineTo(x + 9, 28);
        flag.lineTo(x, 34);
        flag.closeSubpath();
        p.setBrush(banners[i]);
        p.drawPath(flag);
    }
    // The arena floor.
    QLinearGradient floor(0, 100, 0, kBoxHeight);
    floor.setColorAt(0, QColor(176, 146, 100));
    floor.setColorAt(1, QColor(110, 84, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(floor);
    // The floor starts at y = 100 and overlaps the stands, which end at 102, so no seam of sky
    // shows between them.
    p.drawRect(QRectF(0, 100, kBoxWidth, 49));
    p.setPen(QPen(QColor(240, 230, 200, 160), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(119, 128), 90, 14);
    const Look* left = findLook("Halvren");
    const Look* right = findLook("Gaelith");
    // The lookup can come back empty, and the arena is then drawn without fighters. With both
    // looks found, they stand at 74 and 164, each 45 pixels from the impact at 119.
    if (left && right) {
        drawFighter(p, *left, QPointF(74, 138), 74, Pose::Guard);
        drawFighter(p, *right, QPointF(164, 138), 74, Pose::Guard, true);
    }
    drawImpact(p, QPointF(119, 96), 12, holyShades(), 8);
    // The title shares its height with the banners, so it is drawn after them to stay readable.
    drawTitle(p, qs(entry.name), QRectF(4, 6, kBoxWidth - 8, 34), QColor(255, 226, 120), kInk, 28, Qt::AlignCenter, 4);
    return image;
}

// "Weapons": a rack of the items that can be picked up.
QImage weaponsPortrait(const content::RosterEntry& entry)
{
    QImage layer = newLayer();
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    drawCaption(p, qs(entry.name), 3, 24, QColor(255, 206, 120), 21);
    // The rack.
    p.setPen(QPen(kInk, 1.3));
    p.setBrush(QColor(120, 80, 44));
    p.drawRoundedRect(QRectF(30, 118, 180, 10), 3, 3);
    p.drawRoundedRect(QRectF(40, 126, 8, 18), 2, 2);
    p.drawRoundedRect(QRectF(192, 126, 8, 18), 2, 2);
    // The items follow the rack so that they stand in front of it, and where boxes overlap the
    // later item is on top. The two long weapons mirror each other around x = 120 with opposite
    // angles; the plating's box, from x = 82, reaches over the first one's, which ends at 96.
    drawItem(p, ItemKind::Halberd, QRectF(26, 26, 70, 96), -28);
    drawItem(p, ItemKind::FrostBlade, QRectF(144, 26, 70, 96), 28);
    drawItem(p, ItemKind::Plating, QRectF(82, 44, 76, 76), 0);
    drawItem(p, ItemKind::Dirk, QRectF(60, 84, 40, 36), -60);
    drawItem(p, ItemKind::Tonic, QRectF(156, 90, 22, 30), 0);
    drawItem(p, ItemKind::Broth, QRectF(180, 90, 22, 30), 0);
    p.end();
    return flattenOnKey(layer);
}

}  // namespace

void drawCaption(QPainter& p, const QString& text, qreal top, qreal height, const QColor& fill, qreal pixelSize)
{
    // Leaves 4 pixels free at each side, so a long caption shrinks before it reaches the frame
    // that flattenOnKey overwrites.
    drawTitle(p, text, QRectF(4, top, kBoxWidth - 8, height), fill, kInk, pixelSize, Qt::AlignCenter, 3.5);
}

QImage portrait(const content::RosterEntry& entry)
{
    // The book, arena and rack scenes return at once and need no look of their own. The other two
    // leave the switch because they share the lookup below.
    switch (content::portraitScene(entry)) {
    case content::PortraitScene::Book:
        return aboutPortrait(entry);
    case content::PortraitScene::Arena:
        return gameModesPortrait(entry);
    case content::PortraitScene::Rack:
        return weaponsPortrait(entry);
    case content::PortraitScene::Outline:
    case content::PortraitScene::Fighter:
        break;
    }
    // A fighter or outline entry without a look stops the run with an exception naming the entry,
    // so no incomplete portrait is returned.
    const Look* look = findLook(entry.name);
    if (!look)
        throw std::runtime_error("no look for the roster entry \"" + std::string(entry.name) + "\"");
    if (content::portraitScene(entry) == content::PortraitScene::Outline)
        return templatePortrait(entry, *look);
    return fighterPortrait(entry, *look);
}

}  // namespace artgen
