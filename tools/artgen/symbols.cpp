/*
 * Paints vector symbols straight onto a caller's QPainter, working in painter units with y growing
 * downward. The shape functions build a QPainterPath from fractions of the requested size, then
 * fill and stroke it between save and restore, so the caller's pen, brush and render hints
 * survive. Two local helpers carry the common work: one turns angles into points, the other gives
 * shapes their dark outline. Colour comes in as a Shades triple or a single colour, and random
 * shapes draw from an Rng the caller owns. drawElementMark sits on top, choosing and placing the
 * other symbols for an element.
 */
#include "tools/artgen/symbols.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace artgen {
namespace {

constexpr qreal kPi = 3.14159265358979323846;

// Degrees count clockwise on screen, because y grows downward: 0 is right, 90 is below the centre
// and -90 is straight up.
QPointF polar(QPointF centre, qreal radius, qreal degrees)
{
    const qreal a = degrees * kPi / 180.0;
    return centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
}

// Leaves its pen and brush set on the painter, so callers wrap it in save and restore, and set a
// new pen before drawing anything that should not be inked. Round joins keep sharp tips from
// growing long mitre spikes.
void inked(QPainter& p, const QPainterPath& path, const QBrush& brush, qreal width = 1.2)
{
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(brush);
    p.drawPath(path);
}

}  // namespace

Shades fireShades() { return {QColor(255, 244, 170), QColor(255, 152, 28), QColor(206, 42, 10)}; }
Shades iceShades() { return {QColor(244, 254, 255), QColor(150, 214, 255), QColor(44, 112, 222)}; }
Shades darkShades() { return {QColor(236, 206, 255), QColor(150, 62, 202), QColor(58, 12, 92)}; }
Shades healShades() { return {QColor(240, 255, 222), QColor(122, 232, 122), QColor(30, 152, 62)}; }
Shades holyShades() { return {QColor(255, 255, 240), QColor(255, 230, 142), QColor(222, 170, 60)}; }

Shades shadesOf(const Look& look)
{
    const QColor mid(look.glow);
    // The core is blended from glow and white, so a look needs to supply just two colours, glow
    // and glow2, to make a full triple.
    return {mix(mid, Qt::white, 0.65), mid, QColor(look.glow2)};
}

// Elements without a fixed palette here, such as Storm or FireIce, fall through to the look's own
// colours. The heal palette is not reachable this way; callers ask for it directly.
Shades shadesOf(Element element, const Look& look)
{
    switch (element) {
    case Element::Fire: return fireShades();
    case Element::Ice: return iceShades();
    case Element::Dark: return darkShades();
    case Element::Holy: return holyShades();
    default: return shadesOf(look);
    }
}

// base is the middle of the flame's bottom edge and the flame grows upward from it. lean is a
// fraction of the height: 0.2 on a flame 50 high puts the tip 10 to the right.
void drawFlame(QPainter& p, QPointF base, qreal width, qreal height, const Shades& s, qreal lean, bool outlined)
{
    // The sides bulge a little past the base width, the right more than the left, so the flame is
    // not a mirror image. Since lean is multiplied by h, the three nested tongues have their tips
    // on one slanted line and stay inside each other's sweep.
    auto tongue = [&](qreal w, qreal h) {
        QPainterPath path;
        path.moveTo(base + QPointF(-w / 2, 0));
        path.cubicTo(base + QPointF(-w * 0.7, -h * 0.45), base + QPointF(lean * h * 0.3 - w * 0.1, -h * 0.6),
                     base + QPointF(lean * h, -h));
        path.cubicTo(base + QPointF(lean * h * 0.3 + w * 0.45, -h * 0.55), base + QPointF(w * 0.75, -h * 0.35),
                     base + QPointF(w / 2, 0));
        path.closeSubpath();
        return path;
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (outlined) {
        inked(p, tongue(width, height), s.edge, 1.0);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(s.edge);
        p.drawPath(tongue(width, height));
    }
    // The outlined branch has left an ink pen behind; without this the inner tongues would be
    // outlined too.
    p.setPen(Qt::NoPen);
    p.setBrush(s.mid);
    p.drawPath(tongue(width * 0.7, height * 0.75));
    p.setBrush(s.core);
    p.drawPath(tongue(width * 0.38, height * 0.42));
    p.restore();
}

// Only the direction of tailDirection counts, as it is reduced to unit length; the tail always
// reaches 3.6 radii from the centre. A zero vector gives a tail to the left instead of a division
// by zero.
void drawFireball(QPainter& p, QPointF centre, qreal radius, QPointF tailDirection, const Shades& s)
{
    const qreal len = std::hypot(tailDirection.x(), tailDirection.y());
    const QPointF d = len > 0 ? tailDirection / len : QPointF(-1, 0);
    const QPointF n(-d.y(), d.x());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    glow(p, centre, radius * 2.2, s.mid, 150);
    // The tail starts at the ball's full width and is painted before it, so the ball covers the
    // joint.
    QPainterPath tail;
    tail.moveTo(centre + n * radius);
    tail.quadTo(centre + d * radius * 2 + n * radius * 0.8, centre + d * radius * 3.6);
    tail.quadTo(centre + d * radius * 2 - n * radius * 0.8, centre - n * radius);
    tail.closeSubpath();
    QLinearGradient tg(centre, centre + d * radius * 3.6);
    tg.setColorAt(0, s.mid);
    tg.setColorAt(1, withAlpha(s.edge, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(tg);
    p.drawPath(tail);
    // The highlight is shifted 0.3 radii away from the tail, onto the leading side. The front rim
    // is then 0.7 along the gradient, between mid and edge, while the rear rim lies beyond its end
    // and takes the plain edge colour.
    QRadialGradient g(centre - d * radius * 0.3, radius);
    g.setColorAt(0, s.core);
    g.setColorAt(0.55, s.mid);
    g.setColorAt(1, s.edge);
    p.setPen(QPen(withAlpha(kInk, 160), 1.0));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void drawSnowflake(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arms;
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * 60.0;
        arms.moveTo(centre);
        arms.lineTo(polar(centre, radius, a));
        const QPointF mid = polar(centre, radius * 0.55, a);
        // Each barb starts again from the same point on the arm, so the two form a V pointing
        // outward, 45 degrees to either side.
        arms.moveTo(mid);
        arms.lineTo(polar(mid, radius * 0.32, a + 45));
        arms.moveTo(mid);
        arms.lineTo(polar(mid, radius * 0.32, a - 45));
    }
    // The stroke scales with the flake but never drops below 1. Radius 12 gives 2, and the dark
    // pass below is then 3.6 wide, showing 0.8 on each side of the coloured one.
    const qreal w = std::max(1.0, radius / 6.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(QColor(20, 50, 110), 200), w + 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arms);
    p.setPen(QPen(colour, w, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arms);
    p.restore();
}

void drawIceShard(QPainter& p, QPointF base, QPointF tip, qreal width, const Shades& s)
{
    // d keeps its full length, so multiples of it are fractions of the shard, while n has unit
    // length and is scaled by width. When base and tip coincide, n falls back to a fixed direction
    // to avoid dividing by zero.
    const QPointF d = tip - base;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF n = len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF(1, 0);
    QPainterPath shard;
    shard.moveTo(base + n * width / 2);
    // The two shoulders differ in height and width, which makes the crystal look chipped rather
    // than symmetrical.
    shard.lineTo(base + d * 0.75 + n * width * 0.3);
    shard.lineTo(tip);
    shard.lineTo(base + d * 0.7 - n * width * 0.35);
    shard.lineTo(base - n * width / 2);
    shard.closeSubpath();
    // Shading runs across the shard, bright on the n side; the white glint further down lies on
    // that same side. For a shard pointing up, that is the right.
    QLinearGradient g(base + n * width / 2, base - n * width / 2);
    g.setColorAt(0, s.core);
    g.setColorAt(0.5, s.mid);
    g.setColorAt(1, s.edge);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    inked(p, shard, g, 1.1);
    p.setPen(QPen(withAlpha(Qt::white, 200), 1.0));
    p.drawLine(base + d * 0.15 + n * width * 0.15, base + d * 0.8 + n * width * 0.08);
    p.restore();
}

void drawLightning(QPainter& p, QPointF a, QPointF b, qreal width, const Shades& s, Rng& rng, int kinks)
{
    const QPointF d = b - a;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF n = len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF(0, 1);
    QPainterPath bolt;
    bolt.moveTo(a);
    // Bends are placed at equal steps and alternate sides, giving kinks - 1 of them; a value of 1
    // leaves a straight line. Each takes one number from rng and moves off the line by 3.15% to 9%
    // of the length, so a bolt 100 long strays 3.15 to 9.
    for (int i = 1; i < kinks; ++i) {
        const qreal t = qreal(i) / kinks;
        const qreal off = (i % 2 ? 1 : -1) * rng.range(0.35, 1.0) * len * 0.09;
        bolt.lineTo(a + d * t + n * off);
    }
    bolt.lineTo(b);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // One path is stroked three times, widest first, so that the halo, body and core lie on top of
    // each other. The halo is 3.2 times width, which callers must allow for in their layout.
    p.setPen(QPen(withAlpha(s.edge, 110), width * 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bolt);
    p.setPen(QPen(s.mid, width * 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bolt);
    p.setPen(QPen(s.core, width * 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bolt);
    p.restore();
}

void drawStar(QPainter& p, QPointF centre, qreal outer, qreal inner, int points, const QColor& fill, qreal rotation)
{
    QPainterPath star;
    // Even steps land on the outer radius and odd ones on the inner. Five points make ten corners
    // 36 degrees apart, and rotation is the direction of the first tip.
    for (int i = 0; i < points * 2; ++i) {
        const QPointF pt = polar(centre, i % 2 ? inner : outer, rotation + i * 180.0 / points);
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    inked(p, star, fill, 1.1);
    p.restore();
}

void drawImpact(QPainter& p, QPointF centre, qreal radius, const Shades& s, int points, qreal rotation)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    glow(p, centre, radius * 1.5, s.mid, 140);
    drawStar(p, centre, radius, radius * 0.5, points, s.edge, rotation);
    // Turning by half a point step, 18 degrees for 10 points, puts the inner star's tips over the
    // outer star's notches. At 0.72 radii they reach past the notches at 0.5, so both colours show
    // as spikes.
    drawStar(p, centre, radius * 0.72, radius * 0.38, points, s.mid, rotation + 180.0 / points);
    p.setPen(Qt::NoPen);
    p.setBrush(s.core);
    p.drawEllipse(centre, radius * 0.3, radius * 0.3);
    p.restore();
}

void drawShuriken(QPainter& p, QPointF centre, qreal radius, qreal rotation)
{
    QPainterPath star;
    for (int i = 0; i < 4; ++i) {
        const qreal a = rotation + i * 90;
        const QPointF tip = polar(centre, radius, a);
        const QPointF side1 = polar(centre, radius * 0.32, a + 45);
        if (i == 0)
            star.moveTo(polar(centre, radius * 0.32, a - 45));
        // Each blade has one curved and one straight edge, which suggests spin. It ends at a + 45,
        // exactly where the next blade begins, so a single starting point is enough for all four.
        star.quadTo(polar(centre, radius * 0.55, a - 20), tip);
        star.lineTo(side1);
    }
    star.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, radius * 0.14, radius * 0.14);
    QLinearGradient g(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    g.setColorAt(0, QColor(236, 240, 250));
    g.setColorAt(1, QColor(120, 126, 150));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The hole is cut from the path rather than painted over, so the background shows through and
    // its rim gets inked as well.
    inked(p, star.subtracted(hole), g, 1.1);
    p.restore();
}

// Head, feathers and line widths are fixed sizes; only the shaft stretches with the distance.
// Coinciding ends give no direction, so nothing is drawn.
void drawArrow(QPainter& p, QPointF tail, QPointF tip, const QColor& shaft)
{
    const QPointF d = tip - tail;
    const qreal len = std::hypot(d.x(), d.y());
    if (len <= 0)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 3.4, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops 5 short of the tip, just inside the head, whose rear notch is 6 back.
    // Running it to the tip would let its round cap blunt the point.
    p.drawLine(tail, tip - u * 5);
    p.setPen(QPen(shaft, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tail, tip - u * 5);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - u * 8 + n * 3.6);
    head.lineTo(tip - u * 6);
    head.lineTo(tip - u * 8 - n * 3.6);
    head.closeSubpath();
    inked(p, head, QColor(214, 218, 230), 1.0);
    // side mirrors the feather across the shaft. The outer edge lies further back than the root,
    // from 1 ahead of the tail to 1 behind it, so the feathers sweep backward.
    for (const qreal side : {1.0, -1.0}) {
        QPainterPath fletch;
        fletch.moveTo(tail + u * 7);
        fletch.lineTo(tail + u * 1 + n * side * 4);
        fletch.lineTo(tail - u * 1 + n * side * 4);
        fletch.lineTo(tail + u * 4);
        fletch.closeSubpath();
        inked(p, fletch, QColor(236, 236, 236), 0.8);
    }
    p.restore();
}

void drawPlus(QPainter& p, QPointF centre, qreal size, const QColor& colour)
{
    QPainterPath plus;
    const qreal a = size / 2;
    const qreal b = size / 6;
    plus.addRect(QRectF(centre.x() - a, centre.y() - b, size, 2 * b));
    plus.addRect(QRectF(centre.x() - b, centre.y() - a, 2 * b, size));
    // The bars overlap in the middle. Merging them removes the inner outlines, and the hole that
    // the path's default odd-even fill would leave at the crossing.
    plus = plus.simplified();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    inked(p, plus, colour, 1.0);
    p.restore();
}

void drawNote(QPainter& p, QPointF head, qreal size, const QColor& colour, bool twin)
{
    QPainterPath note;
    auto oneHead = [&](QPointF at) {
        QPainterPath e;
        e.addEllipse(at, size * 0.36, size * 0.26);
        // Qt applies the last call first: the ellipse moves to the origin, tilts with its right
        // end up, then moves back. Rotating alone would swing it around the painter's origin.
        QTransform t;
        t.translate(at.x(), at.y());
        t.rotate(-25);
        t.translate(-at.x(), -at.y());
        return t.map(e);
    };
    note.addPath(oneHead(head));
    const QPointF stemTop = head + QPointF(size * 0.3, -size * 1.2);
    note.addRect(QRectF(head.x() + size * 0.22, stemTop.y(), size * 0.13, size * 1.2));
    if (twin) {
        // The second head and its stem top are raised by the same amount, so both stems have equal
        // length and the beam runs parallel to the heads. With size 10 the second note sits 9
        // right and 2 up.
        const QPointF second = head + QPointF(size * 0.9, -size * 0.2);
        note.addPath(oneHead(second));
        note.addRect(QRectF(second.x() + size * 0.22, stemTop.y() - size * 0.2, size * 0.13, size * 1.2));
        QPainterPath beam;
        beam.moveTo(stemTop + QPointF(-0.2, 0));
        beam.lineTo(stemTop + QPointF(size * 0.9, -size * 0.2));
        beam.lineTo(stemTop + QPointF(size * 0.9, size * 0.1));
        beam.lineTo(stemTop + QPointF(-0.2, size * 0.3));
        beam.closeSubpath();
        note.addPath(beam);
    } else {
        QPainterPath flag;
        flag.moveTo(stemTop + QPointF(size * 0.1, 0));
        flag.cubicTo(stemTop + QPointF(size * 0.5, size * 0.2), stemTop + QPointF(size * 0.7, size * 0.5),
                     stemTop + QPointF(size * 0.45, size * 0.85));
        flag.cubicTo(stemTop + QPointF(size * 0.5, size * 0.5), stemTop + QPointF(size * 0.3, size * 0.35),
                     stemTop + QPointF(size * 0.1, size * 0.3));
        flag.closeSubpath();
        note.addPath(flag);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Heads, stems and beam or flag overlap on purpose, so they must be merged before inking to
    // come out as one solid silhouette.
    inked(p, note.simplified(), colour, 1.0);
    p.restore();
}

void drawLeaf(QPainter& p, QPointF centre, qreal size, qreal angle, const QColor& colour)
{
    QPainterPath leaf;
    // The leaf is laid out along the x axis around the origin, then t turns it and moves it to
    // centre. A quadratic curve reaches half its control height, so a leaf 20 long is 8 across.
    leaf.moveTo(-size / 2, 0);
    leaf.quadTo(0, -size * 0.4, size / 2, 0);
    leaf.quadTo(0, size * 0.4, -size / 2, 0);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angle);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    inked(p, t.map(leaf), colour, 0.9);
    p.setPen(QPen(colour.darker(150), 0.8));
    // Mapped through the same transform to stay on the leaf's axis; it stops at 0.4 of the size,
    // short of the tip at 0.5.
    p.drawLine(t.map(QPointF(-size / 2, 0)), t.map(QPointF(size * 0.4, 0)));
    p.restore();
}

void drawSun(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    glow(p, centre, radius * 2.0, colour, 120);
    // The notches sit at 0.7 radii and the disc below covers 0.6, so a ring of the darker ray
    // colour stays visible around it.
    drawStar(p, centre, radius, radius * 0.7, 12, colour.darker(110), 0);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(colour.lighter(115));
    p.drawEllipse(centre, radius * 0.6, radius * 0.6);
    p.restore();
}

void drawSwirl(QPainter& p, QPointF centre, qreal radius, qreal turns, const QColor& colour, qreal width,
               qreal start)
{
    QPainterPath spiral;
    // 48 segments a turn means about 7.5 degrees each, fine enough to look curved. t divides by
    // this count, so turns has to be at least 1/48. For 1.6 turns it is 76.
    const int steps = int(turns * 48);
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        // The radius grows evenly from 0.15 of the full size, leaving a small open eye in the
        // middle instead of a blot of overlapping stroke.
        const QPointF pt = polar(centre, radius * (0.15 + 0.85 * t), start + t * turns * 360);
        if (i == 0)
            spiral.moveTo(pt);
        else
            spiral.lineTo(pt);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kInk, 150), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spiral);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spiral);
    p.restore();
}

void drawMoon(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    QPainterPath bite;
    // The bite reaches past the disc's edge at the upper right, so the cut leaves an open crescent
    // facing that way, about 0.64 radii thick at its widest.
    bite.addEllipse(centre + QPointF(radius * 0.45, -radius * 0.2), radius * 0.85, radius * 0.85);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Centred on the whole disc, so light also fills the bitten part.
    glow(p, centre, radius * 1.8, colour, 90);
    inked(p, disc.subtracted(bite), colour, 1.0);
    p.restore();
}

void drawRock(QPainter& p, QPointF centre, qreal radius, const QColor& colour, Rng& rng)
{
    QPainterPath rock;
    const int corners = 7;
    for (int i = 0; i < corners; ++i) {
        // Corners are about 51 degrees apart and shift by at most 12, so neighbours keep at least
        // 27 degrees between them and the outline cannot cross itself.
        const QPointF pt = polar(centre, radius * rng.range(0.7, 1.0), i * 360.0 / corners + rng.range(-12, 12));
        if (i == 0)
            rock.moveTo(pt);
        else
            rock.lineTo(pt);
    }
    rock.closeSubpath();
    QLinearGradient g(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    g.setColorAt(0, colour.lighter(130));
    g.setColorAt(1, colour.darker(150));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    inked(p, rock, g, 1.0);
    p.restore();
}

void drawSpeedLines(QPainter& p, const QRectF& area, int count, const QColor& colour, Rng& rng)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        // The area is split into count bands with one line in the middle part of each, so lines
        // never bunch up. For height 100 and 5 lines, the first lies between 4 and 16.
        const qreal y = area.top() + area.height() * (i + rng.range(0.2, 0.8)) / count;
        const qreal len = area.width() * rng.range(0.45, 1.0);
        // The random shift is limited to the slack, which keeps both ends inside the area. Width
        // 100 and length 60 leave 40, so x lies 0 to 40 from the left edge.
        const qreal x = area.right() - len - rng.range(0, area.width() - len);
        QLinearGradient g(x, y, x + len, y);
        g.setColorAt(0, withAlpha(colour, 0));
        g.setColorAt(1, withAlpha(colour, 230));
        p.setPen(QPen(QBrush(g), rng.range(1.2, 2.4), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    p.restore();
}

void drawShieldBadge(QPainter& p, QPointF centre, qreal size, const QColor& metal, const QString& text)
{
    const qreal w = size * 0.8;
    const qreal h = size;
    QPainterPath shield;
    shield.moveTo(centre + QPointF(-w / 2, -h / 2));
    shield.lineTo(centre + QPointF(w / 2, -h / 2));
    shield.cubicTo(centre + QPointF(w / 2, h * 0.1), centre + QPointF(w * 0.3, h * 0.35), centre + QPointF(0, h / 2));
    shield.cubicTo(centre + QPointF(-w * 0.3, h * 0.35), centre + QPointF(-w / 2, h * 0.1), centre + QPointF(-w / 2, -h / 2));
    shield.closeSubpath();
    QLinearGradient g(centre + QPointF(-w / 2, -h / 2), centre + QPointF(w / 2, h / 2));
    g.setColorAt(0, metal.lighter(150));
    g.setColorAt(0.5, metal);
    g.setColorAt(1, metal.darker(170));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    inked(p, shield, g, 1.4);
    p.restore();
    // Runs after restore, so drawTitle starts from the caller's painter state. The box leaves out
    // the bottom 15%, lifting the text to where the shield is still wide: by 3 for size 40.
    if (!text.isEmpty())
        drawTitle(p, text, QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h * 0.85), Qt::white, kInk,
                  size * 0.62, Qt::AlignCenter, 2.5);
}

void drawElementMark(QPainter& p, Element element, QPointF centre, qreal size, const Look& look)
{
    // Made afresh from look.entry on each call, so the bolt or rock does not depend on what was
    // drawn before it.
    Rng rng(look.entry);
    const qreal r = size / 2;
    // Fire, Ice and FireIce keep fixed colours whatever the look, and so does the Shadow shuriken;
    // the other cases take theirs from look. A value without a case draws nothing.
    switch (element) {
    case Element::Fire:
        // drawFlame grows upward from its base, so the base goes at the bottom edge of the mark to
        // centre it.
        drawFlame(p, centre + QPointF(0, r), size * 0.75, size, fireShades());
        break;
    case Element::Ice:
        drawSnowflake(p, centre, r, QColor(224, 246, 255));
        break;
    case Element::FireIce:
        drawSnowflake(p, centre + QPointF(-r * 0.55, 0), r * 0.7, QColor(224, 246, 255));
        // Drawn second, so the flame overlaps the flake. With size 20 its base is 7 below the
        // centre and its tip 9 above.
        drawFlame(p, centre + QPointF(r * 0.55, r * 0.7), size * 0.5, size * 0.8, fireShades());
        break;
    case Element::Dark:
        drawMoon(p, centre, r * 0.8, QColor(look.glow));
        break;
    case Element::Storm:
        // Three kinks give two bends, enough for a readable zigzag at this scale.
        drawLightning(p, centre + QPointF(-r * 0.3, -r), centre + QPointF(r * 0.3, r), size / 9, shadesOf(look), rng, 3);
        break;
    case Element::Nature:
        drawLeaf(p, centre + QPointF(-r * 0.3, 0), size * 0.7, -40, QColor(look.glow2));
        drawLeaf(p, centre + QPointF(r * 0.35, r * 0.1), size * 0.55, 30, QColor(look.glow));
        break;
    case Element::Holy:
        drawSun(p, centre, r * 0.8, QColor(look.glow));
        break;
    case Element::Wind:
        drawSwirl(p, centre, r, 1.6, QColor(look.glow), size / 10);
        break;
    case Element::Earth:
        drawRock(p, centre, r * 0.85, QColor(look.glow2), rng);
        break;
    case Element::Steel:
        drawShieldBadge(p, centre, size, QColor(look.body), QString());
        break;
    case Element::Arcane:
        drawStar(p, centre, r, r * 0.42, 5, QColor(look.glow));
        break;
    case Element::Shadow:
        drawShuriken(p, centre, r, 15);
        break;
    case Element::None:
        drawStar(p, centre, r * 0.8, r * 0.6, 8, QColor(look.glow2));
        break;
    }
}

}  // namespace artgen
