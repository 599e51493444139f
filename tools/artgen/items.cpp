/*
 * Paints pick-up items as small vector pictures. drawItem moves the painter so that the origin is
 * the centre of the target box and 100 units span its shorter side, then hands over to a shape
 * function chosen by kind. The shape functions work with fixed coordinates in that space, y
 * growing downwards, and stack their parts from back to front, so the order of the calls decides
 * what covers what. They change pen and brush freely, because the save and restore in drawItem
 * bring back the caller's painter state.
 */
#include "tools/artgen/items.h"

#include "tools/artgen/paint.h"
#include "tools/artgen/symbols.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace artgen {
namespace {

// Fills the path and strokes its outline. The width is in item units, so the outline grows and
// shrinks with the box. Pen and brush stay set on the painter afterwards; code that draws lines or
// open curves after this call therefore sets its own pen, and clears the brush where nothing may
// be filled.
void ink(QPainter& p, const QPainterPath& path, const QBrush& brush, qreal width = 1.6)
{
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(brush);
    p.drawPath(path);
}

// The gradient varies only with x, since both ends have y 0. Callers pass the left and right edges
// of a part, which puts the light colour on its left side. The middle stop lies just left of the
// centre: for -6 to 6 it is at -6 + 0.45 * 12 = -0.6. Beyond either end Qt carries on with the end
// colour.
QLinearGradient across(qreal x0, qreal x1, const QColor& light, const QColor& dark)
{
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, light);
    g.setColorAt(0.45, mix(light, dark, 0.35));
    g.setColorAt(1, dark);
    return g;
}

QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal r = 0)
{
    QPainterPath path;
    if (r > 0)
        path.addRoundedRect(QRectF(x, y, w, h), r, r);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

// rx and ry are radii, so ellipse({0, 0}, 40, 40) is 80 units across.
QPainterPath ellipse(QPointF c, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

const QColor kSteelLight(240, 244, 250);
const QColor kSteelDark(110, 118, 138);
const QColor kWood(150, 98, 50);
const QColor kWoodDark(92, 56, 26);

// Each item in a 100 x 100 box around the origin, upright.

void dirk(QPainter& p)
{
    QPainterPath blade;
    blade.moveTo(0, -46);
    blade.lineTo(6, -30);
    blade.lineTo(5, 8);
    blade.lineTo(-5, 8);
    blade.lineTo(-6, -30);
    blade.closeSubpath();
    ink(p, blade, across(-6, 6, kSteelLight, kSteelDark));
    p.setPen(QPen(withAlpha(Qt::white, 200), 1.0));
    p.drawLine(QPointF(-1, -38), QPointF(-1, 4));
    // The guard starts at y 7, one unit above the end of the blade at 8, and is painted later, so
    // it hides the blade's lower outline.
    ink(p, rect(-17, 7, 34, 6, 3), across(-17, 17, QColor(236, 200, 90), QColor(150, 100, 30)));
    ink(p, rect(-4, 13, 8, 24, 2), across(-4, 4, QColor(120, 70, 40), QColor(60, 30, 14)));
    p.setPen(QPen(QColor(40, 20, 8), 1.0));
    // Five slanted lines, y = 16 to 32. The last one ends at 34 on the right, still within the
    // grip, which reaches down to 37.
    for (int y = 16; y < 36; y += 4)
        p.drawLine(QPointF(-4, y), QPointF(4, y + 2));
    ink(p, ellipse({0, 41}, 6, 6), across(-6, 6, QColor(236, 200, 90), QColor(150, 100, 30)));
}

// One closed outline runs up the left side, over the rounded head and down the right side. The
// bands and studs lie inside it and must be painted after it.
void truncheon(QPainter& p)
{
    QPainterPath club;
    club.moveTo(-5, 44);
    club.lineTo(-7, 6);
    club.cubicTo(-14, -14, -15, -34, -9, -44);
    club.quadTo(0, -50, 9, -44);
    club.cubicTo(15, -34, 14, -14, 7, 6);
    club.lineTo(5, 44);
    club.closeSubpath();
    ink(p, club, across(-14, 14, QColor(196, 140, 80), kWoodDark));
    ink(p, rect(-7, 22, 14, 6, 2), QColor(70, 50, 40));
    ink(p, rect(-8, 6, 16, 5, 2), QColor(90, 90, 100));
    for (const QPointF& stud : {QPointF(-6, -30), QPointF(5, -22), QPointF(-2, -12), QPointF(4, -38)})
        ink(p, ellipse(stud, 2.2, 2.2), kSteelLight, 1.0);
}

void halberd(QPainter& p)
{
    // The shaft goes first, from y -40 to 50. The spike then covers its top end, while axe and
    // hook start at x 3 and -3, exactly on the shaft's edges, so moving those edges means moving
    // the blades too.
    ink(p, rect(-3, -40, 6, 90, 2), across(-3, 3, QColor(176, 120, 66), kWoodDark));
    QPainterPath spike;
    spike.moveTo(0, -50);
    spike.lineTo(4, -36);
    spike.lineTo(-4, -36);
    spike.closeSubpath();
    ink(p, spike, across(-4, 4, kSteelLight, kSteelDark));
    QPainterPath axe;
    axe.moveTo(3, -34);
    axe.cubicTo(18, -40, 28, -36, 30, -30);
    // The cutting edge curves inwards: both control points have x 24, so halfway along x is (30 +
    // 72 + 72 + 30) / 8 = 25.5, against 30 at the corners.
    axe.cubicTo(24, -22, 24, -12, 30, -4);
    axe.cubicTo(24, 0, 14, -2, 3, -12);
    axe.closeSubpath();
    ink(p, axe, across(3, 30, kSteelLight, kSteelDark));
    QPainterPath hook;
    hook.moveTo(-3, -30);
    hook.lineTo(-16, -30);
    hook.lineTo(-12, -24);
    hook.lineTo(-3, -20);
    hook.closeSubpath();
    ink(p, hook, across(-16, -3, kSteelLight, kSteelDark));
    ink(p, rect(-4, 20, 8, 4, 1), QColor(200, 160, 60));
}

void frostBlade(QPainter& p)
{
    // Painted before the blade, so that the light stays behind it.
    glow(p, QPointF(0, -16), 36, QColor(150, 220, 255), 170);
    QPainterPath blade;
    blade.moveTo(0, -50);
    blade.lineTo(7, -38);
    blade.lineTo(6, 14);
    blade.lineTo(-6, 14);
    blade.lineTo(-7, -38);
    blade.closeSubpath();
    ink(p, blade, across(-7, 7, QColor(246, 254, 255), QColor(60, 140, 230)));
    const Shades ice = iceShades();
    // The first point of each shard lies at or close to the blade's edge and the second further
    // out and higher, so the shards seem to grow from the steel. A change to the blade's width has
    // to be carried over here.
    drawIceShard(p, QPointF(6, -10), QPointF(16, -22), 5, ice);
    drawIceShard(p, QPointF(-6, -24), QPointF(-15, -36), 4.5, ice);
    drawIceShard(p, QPointF(6, -30), QPointF(13, -42), 3.5, ice);
    ink(p, rect(-18, 13, 36, 6, 3), across(-18, 18, QColor(200, 236, 255), QColor(60, 110, 200)));
    ink(p, rect(-3.5, 19, 7, 22, 2), across(-4, 4, QColor(60, 90, 160), QColor(20, 30, 70)));
    ink(p, ellipse({0, 44}, 5.5, 5.5), QColor(190, 240, 255));
    drawSnowflake(p, QPointF(-18, -4), 5, QColor(236, 250, 255));
    drawSnowflake(p, QPointF(18, 8), 4, QColor(236, 250, 255));
}

void slingPebble(QPainter& p)
{
    QPainterPath cords;
    // Two moveTo calls put both cords into one path, so each of the two strokes below paints the
    // pair at once.
    cords.moveTo(-30, -40);
    cords.cubicTo(-26, -10, -20, 10, -12, 18);
    cords.moveTo(30, -40);
    cords.cubicTo(26, -10, 20, 10, 12, 18);
    // Without this, Qt would fill the area between each open curve and the straight line joining
    // its ends.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cords);
    // The same path again, narrower than the ink below it: (4.2 - 2.2) / 2 leaves an outline of 1
    // unit on either side.
    p.setPen(QPen(QColor(186, 140, 90), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cords);
    QPainterPath pouch;
    pouch.moveTo(-14, 14);
    pouch.quadTo(0, 44, 14, 14);
    pouch.quadTo(0, 22, -14, 14);
    ink(p, pouch, across(-14, 14, QColor(170, 110, 60), QColor(90, 50, 20)));
    QRadialGradient g(QPointF(-4, 4), 16);
    g.setColorAt(0, QColor(214, 214, 220));
    g.setColorAt(1, QColor(96, 96, 108));
    // The stone reaches down to y 21, while the pouch's upper edge dips to 18 in the middle.
    // Painted after the pouch, the stone overlaps that edge and appears to rest in it.
    ink(p, ellipse({0, 10}, 13, 11), g);
    // The knobs cover the upper ends of the cords at y -40, so they come after them.
    ink(p, ellipse({-30, -42}, 4, 4), QColor(120, 80, 40), 1.2);
    ink(p, ellipse({30, -42}, 4, 4), QColor(120, 80, 40), 1.2);
}

void skimmer(QPainter& p)
{
    QPainterPath boomerang;
    // The outline follows the outer edge from the left tip to the right one, then returns along
    // the inner edge.
    boomerang.moveTo(-40, 10);
    boomerang.cubicTo(-30, -12, -12, -26, 0, -30);
    boomerang.cubicTo(12, -26, 30, -12, 40, 10);
    boomerang.cubicTo(36, 16, 30, 16, 26, 10);
    boomerang.cubicTo(18, -4, 8, -12, 0, -14);
    boomerang.cubicTo(-8, -12, -18, -4, -26, 10);
    boomerang.cubicTo(-30, 16, -36, 16, -40, 10);
    boomerang.closeSubpath();
    QLinearGradient g(0, -30, 0, 16);
    g.setColorAt(0, QColor(206, 200, 186));
    g.setColorAt(1, QColor(110, 104, 96));
    ink(p, boomerang, g);
    // The way it comes back.
    QPainterPath back;
    back.moveTo(30, 26);
    back.cubicTo(10, 46, -20, 44, -34, 28);
    // The return path is an open curve, so the brush left by ink has to go or its hollow would be
    // filled.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(236, 236, 246), 2.0, Qt::DashLine, Qt::RoundCap));
    p.drawPath(back);
    QPainterPath head;
    head.moveTo(-38, 24);
    head.lineTo(-28, 26);
    head.lineTo(-34, 34);
    head.closeSubpath();
    // The dashed curve ends at (-34, 28), inside this triangle, so the arrowhead painted on top
    // hides the end of the line.
    ink(p, head, QColor(236, 236, 246), 1.0);
}

// With stone set, draws a round millstone and returns early; otherwise a wooden barrel. The two
// share no parts.
void barrel(QPainter& p, bool stone)
{
    if (stone) {
        QPainterPath wheel = ellipse({0, 0}, 40, 40);
        // Subtracting the inner circle makes a real hole, through which whatever was painted
        // before remains visible.
        wheel = wheel.subtracted(ellipse({0, 0}, 9, 9));
        QRadialGradient g(QPointF(-12, -14), 56);
        g.setColorAt(0, QColor(200, 196, 190));
        g.setColorAt(1, QColor(96, 92, 90));
        ink(p, wheel, g, 1.8);
        p.setPen(QPen(QColor(80, 76, 74), 1.4));
        for (int i = 0; i < 8; ++i) {
            const qreal a = i * 3.14159265 / 4;
            // Eight grooves, 45 degrees apart, from radius 13 to 36. That keeps them clear of both
            // the hole at 9 and the rim at 40.
            p.drawLine(QPointF(std::cos(a) * 13, std::sin(a) * 13), QPointF(std::cos(a) * 36, std::sin(a) * 36));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(236, 232, 226, 160), 1.2));
        p.drawEllipse(QPointF(0, 0), 26, 26);
        return;
    }
    QPainterPath body;
    body.moveTo(-26, -40);
    body.lineTo(26, -40);
    body.cubicTo(36, -16, 36, 16, 26, 40);
    body.lineTo(-26, 40);
    body.cubicTo(-36, 16, -36, -16, -26, -40);
    body.closeSubpath();
    ink(p, body, across(-34, 34, QColor(206, 146, 80), kWoodDark), 1.8);
    p.setPen(QPen(QColor(100, 60, 28), 1.2));
    // Five stave lines at x -18, -9, 0, 9 and 18. Only the lower end is multiplied by 1.1, so the
    // outer lines lean outwards, from 18 to 19.8.
    for (int x = -18; x <= 18; x += 9)
        p.drawLine(QPointF(x, -39), QPointF(x * 1.1, 39));
    for (const qreal y : {-30.0, 30.0})
        ink(p, rect(-31, y - 3.5, 62, 7, 2), across(-31, 31, QColor(176, 180, 190), QColor(70, 72, 82)), 1.2);
    // The middle hoop is wider than the other two because the body bulges: at y 0 its half width
    // is (26 + 108 + 108 + 26) / 8 = 33.5, and the hoop's 34.5 stands out by one unit on each
    // side.
    ink(p, rect(-34.5, -3.5, 69, 7, 2), across(-34, 34, QColor(176, 180, 190), QColor(70, 72, 82)), 1.2);
}

// Without shoulder, draws a breastplate and returns early; with it, a shoulder guard.
void plating(QPainter& p, bool shoulder)
{
    if (!shoulder) {
        QPainterPath plate;
        plate.moveTo(-30, -38);
        plate.quadTo(-12, -30, 0, -36);
        plate.quadTo(12, -30, 30, -38);
        plate.lineTo(34, -18);
        plate.cubicTo(28, 10, 24, 30, 16, 42);
        plate.lineTo(-16, 42);
        plate.cubicTo(-24, 30, -28, 10, -34, -18);
        plate.closeSubpath();
        ink(p, plate, across(-34, 34, kSteelLight, kSteelDark), 1.8);
        p.setPen(QPen(QColor(90, 96, 116), 1.4));
        p.drawLine(QPointF(0, -34), QPointF(0, 40));
        p.setPen(QPen(withAlpha(Qt::white, 210), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-20, -22), QPointF(-14, 18));
        for (const QPointF& r : {QPointF(-24, -28), QPointF(24, -28), QPointF(-14, 36), QPointF(14, 36)})
            ink(p, ellipse(r, 2.2, 2.2), QColor(200, 160, 60), 1.0);
        // The sash comes last, since it crosses the centre seam and the lower end of the
        // highlight.
        ink(p, rect(-18, 14, 36, 6, 2), QColor(150, 30, 42), 1.2);
        return;
    }
    // A shoulder guard of three overlapping plates.
    for (int i = 2; i >= 0; --i) {
        QPainterPath band;
        // Counting down paints the lowest band first and lets each higher one lie over it. For i =
        // 2, y is 10 and the half width 28; for i = 0, y is -26 and the half width 36.
        const qreal y = -26 + i * 18;
        band.moveTo(-36 + i * 4, y + 18);
        band.cubicTo(-36 + i * 4, y - 14, 36 - i * 4, y - 14, 36 - i * 4, y + 18);
        band.cubicTo(20, y + 10, -20, y + 10, -36 + i * 4, y + 18);
        band.closeSubpath();
        ink(p, band, across(-36, 36, kSteelLight, kSteelDark), 1.6);
        // The rivets move inwards by 4 units per band, in step with the narrowing ends: 24 from
        // the centre on the top band, 16 on the lowest.
        ink(p, ellipse({-24.0 + i * 4, y + 8}, 2, 2), QColor(200, 160, 60), 0.9);
        ink(p, ellipse({24.0 - i * 4, y + 8}, 2, 2), QColor(200, 160, 60), 0.9);
    }
    p.setPen(QPen(withAlpha(Qt::white, 210), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-14, -30), QPointF(8, -33));
}

void potion(QPainter& p, const QColor& liquid, const QColor& second)
{
    glow(p, QPointF(0, 14), 40, liquid, 150);
    QPainterPath flask;
    flask.moveTo(-7, -30);
    flask.lineTo(-7, -12);
    flask.cubicTo(-34, -2, -34, 42, 0, 42);
    flask.cubicTo(34, 42, 34, -2, 7, -12);
    flask.lineTo(7, -30);
    flask.closeSubpath();
    // The glass is translucent, so the glow painted before it shows through.
    ink(p, flask, withAlpha(QColor(220, 236, 246), 200), 1.8);
    QPainterPath fill;
    fill.moveTo(-27, 8);
    // The control points at y 2 and 14 make the surface a gentle wave, higher on the left and
    // lower on the right, about the level of 8.
    fill.cubicTo(-12, 2, 12, 14, 27, 8);
    fill.cubicTo(30, 30, 18, 40, 0, 40);
    fill.cubicTo(-18, 40, -30, 30, -27, 8);
    fill.closeSubpath();
    QLinearGradient g(0, 4, 0, 40);
    g.setColorAt(0, liquid.lighter(130));
    g.setColorAt(1, second);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(fill);
    p.setPen(QPen(withAlpha(Qt::white, 220), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-18, 6), QPointF(-20, 20));
    // The stopper reaches down to y -28 and so covers the open top of the neck at -30.
    ink(p, rect(-9, -40, 18, 12, 3), across(-9, 9, QColor(200, 150, 100), QColor(110, 70, 40)));
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Qt::white, 200));
    p.drawEllipse(QPointF(8, 24), 2.5, 2.5);
    p.drawEllipse(QPointF(-6, 30), 1.8, 1.8);
    p.drawEllipse(QPointF(12, 14), 1.5, 1.5);
}

}  // namespace

// Everything is placed about the centre of the box, so turning the item does not shift it.
// Positive degrees turn clockwise, as y grows downwards.
void drawItem(QPainter& p, ItemKind kind, const QRectF& box, qreal degrees)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.center());
    p.rotate(degrees);
    // The shorter side decides, which keeps the proportions: a 200 x 50 box gives 0.5, and the
    // item takes up the middle 50 x 50.
    const qreal s = std::min(box.width(), box.height()) / 100.0;
    p.scale(s, s);
    // Several kinds share a painter and differ by a flag or by their colours. An early return
    // inside one of them still comes back here, so restore is reached.
    switch (kind) {
    case ItemKind::Dirk: dirk(p); break;
    case ItemKind::Truncheon: truncheon(p); break;
    case ItemKind::Halberd: halberd(p); break;
    case ItemKind::FrostBlade: frostBlade(p); break;
    case ItemKind::SlingPebble: slingPebble(p); break;
    case ItemKind::Skimmer: skimmer(p); break;
    case ItemKind::Barrel: barrel(p, false); break;
    case ItemKind::Millstone: barrel(p, true); break;
    case ItemKind::Plating: plating(p, false); break;
    case ItemKind::ShoulderPlating: plating(p, true); break;
    case ItemKind::Tonic: potion(p, QColor(70, 140, 255), QColor(30, 50, 180)); break;
    case ItemKind::Broth: potion(p, QColor(236, 60, 70), QColor(120, 40, 170)); break;
    }
    p.restore();
}

}  // namespace artgen
