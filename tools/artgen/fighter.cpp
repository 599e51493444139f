/*
 * Paints the game's fighters as outlined vector figures and answers where a posed figure's hand
 * and head land. At the first request for a look, joinLooks merges the content's figure table with
 * the colours here and throws if the two disagree; the result is then kept and shared. To draw, a
 * pose gives the joints, a build gives the thicknesses, and drawFigure lays the parts from back to
 * front in a space about 100 units tall. One transform, placement, carries that space to the
 * caller's coordinates, both for painting and for the hand and head points.
 */
#include "tools/artgen/fighter.h"

#include "tools/artgen/paint.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen {
namespace {

// The colours of each fighter; its shape (build, headgear, what it carries,
// its element) and its colour in words are the content's figure table. The
// colours say at a glance who it is (fire for Gaelith, ice for Halvren, both
// halves for Gaelvren, dark for Tavrek and Lazarre, shining armour for
// Maudrec).
struct Colours {
    // Must equal the entry of a row in the content's figure table, letter for letter, because
    // joinLooks matches on it.
    std::string_view entry;
    QRgb body, trim, skin, hair, glow, glow2, sky, ground;
    // Second colour of a fused figure, 0 for none. Zero cannot clash with a real colour, since
    // qRgb sets the alpha to 255 and so even black is not 0.
    QRgb body2 = 0;
    // Paints both arms in the skin colour instead of the body colour. It wins over the armoured
    // look for the arms, though not for the hands.
    bool bareArms = false;
};

// Rows are found by entry, so their order is free and the order of the looks comes from the figure
// table. Within a row the values are positional: two swapped colours still compile, and only body
// and body2 are checked later against the colour words.
constexpr std::array kColours{
    Colours{"Aldrek",
         qRgb(86, 124, 48), qRgb(96, 66, 38), qRgb(232, 190, 150), qRgb(64, 96, 42),
         qRgb(214, 236, 70), qRgb(96, 150, 24), qRgb(52, 92, 48), qRgb(16, 34, 14)},
    Colours{"Brunmar",
         qRgb(30, 132, 144), qRgb(176, 122, 52), qRgb(226, 184, 146), qRgb(196, 164, 84),
         qRgb(130, 232, 255), qRgb(30, 120, 210), qRgb(76, 130, 190), qRgb(18, 40, 74)},
    Colours{"Corvald",
         qRgb(156, 32, 32), qRgb(150, 150, 164), qRgb(222, 176, 136), qRgb(58, 34, 22),
         qRgb(255, 206, 130), qRgb(206, 64, 30), qRgb(120, 44, 32), qRgb(40, 16, 12)},
    Colours{"Ervane",
         qRgb(112, 62, 164), qRgb(212, 172, 62), qRgb(230, 188, 152), qRgb(206, 206, 218),
         qRgb(170, 255, 220), qRgb(40, 172, 140), qRgb(84, 62, 140), qRgb(26, 20, 52)},
    Colours{"Gaelith",
         qRgb(196, 42, 20), qRgb(255, 160, 32), qRgb(236, 186, 140), qRgb(255, 124, 0),
         qRgb(255, 176, 40), qRgb(222, 52, 10), qRgb(156, 44, 10), qRgb(52, 10, 4)},
    Colours{"Halvren",
         qRgb(72, 142, 214), qRgb(226, 240, 255), qRgb(226, 214, 220), qRgb(222, 246, 255),
         qRgb(176, 232, 255), qRgb(40, 112, 222), qRgb(100, 160, 220), qRgb(18, 48, 100)},
    Colours{"Istrane",
         qRgb(40, 112, 62), qRgb(112, 72, 32), qRgb(226, 184, 146), qRgb(152, 92, 40),
         qRgb(255, 230, 140), qRgb(172, 120, 30), qRgb(84, 134, 84), qRgb(24, 50, 24)},
    Colours{"Kellamor",
         qRgb(232, 222, 192), qRgb(60, 82, 164), qRgb(226, 186, 150), qRgb(182, 182, 188),
         qRgb(255, 236, 130), qRgb(222, 160, 40), qRgb(124, 104, 54), qRgb(40, 30, 16)},
    Colours{"Maudrec",
         qRgb(204, 210, 222), qRgb(152, 30, 42), qRgb(226, 186, 150), qRgb(226, 230, 240),
         qRgb(160, 222, 255), qRgb(60, 122, 222), qRgb(70, 80, 112), qRgb(20, 24, 42)},
    Colours{"Nishado",
         qRgb(34, 34, 46), qRgb(206, 32, 44), qRgb(226, 186, 150), qRgb(44, 44, 60),
         qRgb(206, 206, 255), qRgb(92, 92, 164), qRgb(50, 38, 72), qRgb(10, 8, 20)},
    Colours{"Ottaby",
         qRgb(204, 112, 40), qRgb(92, 62, 30), qRgb(234, 190, 150), qRgb(232, 92, 20),
         qRgb(255, 240, 120), qRgb(232, 142, 30), qRgb(156, 104, 52), qRgb(52, 30, 12)},
    Colours{"Pellick",
         qRgb(162, 132, 92), qRgb(102, 82, 52), qRgb(226, 184, 146), qRgb(102, 72, 40),
         qRgb(232, 212, 172), qRgb(152, 122, 82), qRgb(112, 112, 102), qRgb(40, 40, 36)},
    Colours{"Quoran",
         qRgb(132, 122, 72), qRgb(82, 62, 40), qRgb(222, 182, 146), qRgb(112, 112, 62),
         qRgb(232, 232, 182), qRgb(142, 132, 82), qRgb(122, 142, 112), qRgb(40, 50, 36)},
    Colours{"Rasmod",
         qRgb(182, 30, 62), qRgb(242, 202, 42), qRgb(222, 180, 142), qRgb(36, 28, 30),
         qRgb(255, 242, 92), qRgb(242, 122, 22), qRgb(122, 32, 52), qRgb(40, 10, 20)},
    Colours{"Saffi",
         qRgb(176, 66, 120), qRgb(252, 222, 236), qRgb(240, 196, 170), qRgb(150, 56, 28),
         qRgb(255, 222, 246), qRgb(176, 82, 206), qRgb(124, 64, 112), qRgb(40, 20, 40)},
    Colours{"Tavrek",
         qRgb(64, 54, 66), qRgb(124, 32, 32), qRgb(180, 160, 160), qRgb(46, 40, 52),
         qRgb(255, 122, 62), qRgb(152, 32, 22), qRgb(54, 34, 44), qRgb(14, 8, 12)},
    Colours{"Umbrecht",
         qRgb(166, 114, 62), qRgb(84, 52, 30), qRgb(222, 180, 142), qRgb(192, 142, 72),
         qRgb(255, 212, 142), qRgb(152, 92, 42), qRgb(92, 72, 52), qRgb(30, 22, 16)},
    Colours{"Vorn",
         qRgb(122, 72, 40), qRgb(62, 42, 26), qRgb(214, 164, 124), qRgb(156, 156, 150),
         qRgb(255, 202, 122), qRgb(202, 92, 32), qRgb(112, 82, 52), qRgb(40, 28, 16), 0, true},
    Colours{"Wendal",
         qRgb(222, 142, 40), qRgb(122, 62, 20), qRgb(226, 182, 142), qRgb(226, 182, 142),
         qRgb(255, 232, 152), qRgb(212, 152, 52), qRgb(132, 102, 42), qRgb(46, 32, 12)},
    Colours{"Yzmar",
         qRgb(42, 42, 142), qRgb(202, 182, 62), qRgb(226, 190, 156), qRgb(56, 42, 152),
         qRgb(192, 162, 255), qRgb(92, 52, 202), qRgb(42, 32, 92), qRgb(12, 10, 30)},
    Colours{"Gaelvren",
         qRgb(196, 42, 20), qRgb(240, 240, 255), qRgb(236, 190, 150), qRgb(255, 124, 0),
         qRgb(255, 170, 40), qRgb(80, 172, 255), qRgb(150, 40, 20), qRgb(20, 50, 110),
         qRgb(60, 132, 212)},
    Colours{"Lazarre",
         qRgb(42, 32, 52), qRgb(152, 20, 42), qRgb(170, 150, 160), qRgb(32, 26, 42),
         qRgb(236, 40, 62), qRgb(112, 20, 142), qRgb(42, 10, 42), qRgb(8, 2, 10)},
    Colours{"MaudrecEX",
         qRgb(60, 92, 172), qRgb(255, 222, 82), qRgb(232, 192, 156), qRgb(255, 242, 202),
         qRgb(142, 242, 255), qRgb(255, 222, 82), qRgb(32, 62, 122), qRgb(8, 16, 40)},
    Colours{"Template",
         qRgb(212, 214, 224), qRgb(172, 174, 186), qRgb(222, 224, 232), qRgb(222, 224, 232),
         qRgb(240, 240, 250), qRgb(160, 164, 180), qRgb(200, 200, 206), qRgb(150, 150, 158)},
};
static_assert(kColours.size() == 24, "23 fighters and the template");

struct Joints {
    // The order of these fields is the order of the values in jointsFor. The prefix f is the side
    // nearer the viewer and b the far side, which drawFigure paints first and darker.
    QPointF head, neck, hip;
    QPointF fShoulder, fElbow, fHand, bShoulder, bElbow, bHand;
    QPointF fHip, fKnee, fFoot, bHip, bKnee, bFoot;
};

// Unit figure: feet at y = 0, about 100 units tall, facing +x.
Joints jointsFor(Pose pose)
{
    // Each pose lists head, neck, hip, then front arm, back arm, front leg and back leg, each from
    // the body outwards. Up is negative y, so a head at -87 is 87 units above the ground.
    switch (pose) {
    case Pose::Guard:
        return {{2, -87}, {1, -76}, {0, -46}, {6, -73}, {15, -60}, {21, -70}, {-6, -73}, {-10, -58},
                {-2, -64}, {4, -46}, {11, -24}, {17, 0}, {-4, -46}, {-9, -24}, {-15, 0}};
    case Pose::Punch:
        return {{6, -86}, {4, -75}, {0, -46}, {9, -73}, {24, -72}, {38, -72}, {-3, -73}, {-6, -60},
                {4, -64}, {4, -46}, {14, -25}, {21, 0}, {-4, -46}, {-12, -24}, {-21, 0}};
    case Pose::Kick:
        return {{-6, -85}, {-5, -74}, {-2, -46}, {0, -72}, {10, -64}, {14, -74}, {-10, -72}, {-20, -66},
                {-29, -72}, {2, -48}, {18, -56}, {38, -60}, {-5, -46}, {-6, -23}, {-8, 0}};
    case Pose::Cast:
        return {{3, -87}, {2, -76}, {0, -46}, {7, -73}, {19, -71}, {31, -70}, {-5, -73}, {-13, -61},
                {-14, -50}, {4, -46}, {12, -24}, {19, 0}, {-4, -46}, {-9, -24}, {-16, 0}};
    case Pose::Raise:
        return {{0, -87}, {0, -76}, {0, -46}, {7, -73}, {14, -86}, {16, -100}, {-7, -73}, {-14, -86},
                {-16, -100}, {4, -46}, {7, -23}, {11, 0}, {-4, -46}, {-7, -23}, {-11, 0}};
    case Pose::Dash:
        // The hip sits at -44 rather than -46 and the back foot at -10, off the ground, so a pose
        // need not have both feet at y = 0.
        return {{14, -80}, {11, -70}, {0, -44}, {14, -68}, {26, -64}, {36, -60}, {6, -69}, {-6, -62},
                {-16, -58}, {3, -44}, {18, -28}, {20, 0}, {-3, -44}, {-16, -28}, {-30, -10}};
    case Pose::Uppercut:
        return {{4, -88}, {3, -77}, {0, -46}, {8, -74}, {16, -88}, {20, -104}, {-5, -73}, {-10, -60},
                {-2, -64}, {4, -46}, {12, -26}, {16, 0}, {-4, -46}, {-6, -22}, {-12, 0}};
    }
    // Reached only by a value the switch does not list. A new pose without its own case is drawn
    // as Guard rather than failing.
    return jointsFor(Pose::Guard);
}

struct Frame {
    // In figure units: shoulder and hipHalf are half widths measured from the spine, limb is a
    // stroke width and head a radius. The joints do not depend on them, so a build changes
    // thickness and overall scale but not the stance.
    qreal shoulder = 10, hipHalf = 7, limb = 6.5, head = 9;
    bool belly = false;
    qreal scale = 1.0;
};

Frame frameFor(Build build)
{
    switch (build) {
    case Build::Slim: return {8.5, 6, 5.5, 8.5, false, 1.0};
    case Build::Broad: return {13, 8, 8, 9, false, 1.0};
    case Build::Heavy: return {13.5, 9, 8.5, 9.5, false, 1.0};
    case Build::Fat: return {12, 9, 8, 9, true, 1.0};
    // The head radius is raised because the scale shrinks it too: 10.5 * 0.78 is about 8.2, close
    // to the normal 9, while the body comes out at 78 percent. That gives the small build its
    // large head.
    case Build::Small: return {9, 6.5, 6, 10.5, false, 0.78};
    case Build::Normal: break;
    }
    return {};
}

QTransform placement(QPointF feet, qreal height, qreal scale, bool mirrored)
{
    // Height is what 100 figure units become. With height 200 and scale 0.78, s is 1.56, and a
    // head at y = -87 lands about 136 above the feet.
    const qreal s = height * scale / 100.0;
    QTransform t;
    // QTransform applies the step added last to the point first, so a point is scaled about the
    // figure's origin and then moved to the feet. The other order would scale the feet position as
    // well.
    t.translate(feet.x(), feet.y());
    // A negative x scale turns the figure round its own feet, so it faces left without moving.
    // With feet at (100, 300) and s = 2, the point (2, -87) goes to (104, 126), or mirrored to
    // (96, 126).
    t.scale(mirrored ? -s : s, s);
    return t;
}

QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    // The first point is read without a check, so the list must hold at least one.
    auto it = points.begin();
    path.moveTo(*it);
    for (++it; it != points.end(); ++it)
        path.lineTo(*it);
    return path;
}

void strokeOutlined(QPainter& p, const QPainterPath& path, qreal width, const QColor& colour)
{
    // Limbs and cords are open paths; a brush left over from an earlier shape would fill the area
    // between their ends.
    p.setBrush(Qt::NoBrush);
    // The ink goes down first and 2.4 wider, so the coloured stroke on top leaves a rim of 1.2 on
    // each side. A limb of 6.5 takes 8.9 in all.
    p.setPen(QPen(kInk, width + 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void fillOutlined(QPainter& p, const QPainterPath& path, const QBrush& brush, qreal outline = 1.2)
{
    // The pen is centred on the path, so half of the outline lies outside the shape. The pen and
    // brush stay set on the painter afterwards.
    p.setPen(QPen(kInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(brush);
    p.drawPath(path);
}

QPointF perpendicular(QPointF from, QPointF to)
{
    // Turns the direction by a quarter and scales it to length 1. For a line going straight down,
    // (0, 1), the result is (-1, 0), which points to the figure's back.
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    // Two equal points have no direction; the fixed answer avoids a division by zero.
    return len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF(1, 0);
}

// Paints the part of the headgear that must lie under the body and head, so it has to run before
// them. Long hair and the hood have such a part; the other kinds are left to drawHeadgear.
void drawHeadgearBehind(QPainter& p, const Look& look, const Joints& j, const Frame& f)
{
    const QPointF h = j.head;
    const qreal r = f.head;
    const QColor hair(look.hair);
    if (look.head == Head::LongHair) {
        QPainterPath back;
        back.moveTo(h + QPointF(-r * 0.9, -r * 0.6));
        back.cubicTo(h + QPointF(-r * 2.0, r * 0.8), h + QPointF(-r * 1.6, r * 2.4), h + QPointF(-r * 0.6, r * 2.8));
        back.lineTo(h + QPointF(r * 0.3, r * 1.2));
        back.lineTo(h + QPointF(r * 0.8, -r * 0.6));
        back.closeSubpath();
        fillOutlined(p, back, hair);
    } else if (look.head == Head::Hood) {
        QPainterPath hood;
        hood.moveTo(h + QPointF(-r * 1.3, r * 1.1));
        hood.cubicTo(h + QPointF(-r * 1.6, -r * 1.0), h + QPointF(-r * 0.6, -r * 1.8), h + QPointF(r * 0.4, -r * 1.5));
        hood.cubicTo(h + QPointF(r * 1.4, -r * 1.1), h + QPointF(r * 1.5, r * 0.2), h + QPointF(r * 1.1, r * 1.2));
        hood.closeSubpath();
        fillOutlined(p, hood, hair);
    }
}

void drawHeadgear(QPainter& p, const Look& look, const Joints& j, const Frame& f)
{
    const QPointF h = j.head;
    // The outlines below are written as multiples of the head radius around the head's centre, so
    // they fit each build without numbers of their own.
    const qreal r = f.head;
    const QColor hair(look.hair);
    switch (look.head) {
    case Head::Hair:
    case Head::LongHair: {
        QPainterPath cap;
        cap.moveTo(h + QPointF(-r * 1.05, r * 0.1));
        cap.cubicTo(h + QPointF(-r * 1.2, -r * 1.5), h + QPointF(r * 1.1, -r * 1.6), h + QPointF(r * 1.05, -r * 0.3));
        cap.lineTo(h + QPointF(r * 0.2, -r * 0.55));
        cap.lineTo(h + QPointF(-r * 0.3, -r * 0.2));
        cap.closeSubpath();
        fillOutlined(p, cap, hair);
        break;
    }
    case Head::Spiky: {
        QPainterPath spikes;
        spikes.moveTo(h + QPointF(-r * 1.05, r * 0.2));
        // Tips and dips are used in pairs from the back of the head to the front, so the two
        // arrays must stay the same length as the loop count.
        const QPointF tips[] = {{-1.7, -0.6}, {-1.2, -1.7}, {-0.2, -2.1}, {0.8, -1.8}, {1.6, -0.9}};
        const QPointF dips[] = {{-0.9, -0.6}, {-0.5, -1.0}, {0.3, -1.1}, {0.9, -0.7}, {1.05, -0.1}};
        for (int i = 0; i < 5; ++i) {
            spikes.lineTo(h + tips[i] * r);
            spikes.lineTo(h + dips[i] * r);
        }
        spikes.lineTo(h + QPointF(r * 0.1, -r * 0.5));
        spikes.closeSubpath();
        fillOutlined(p, spikes, hair);
        break;
    }
    case Head::FlameHair:
    case Head::FrostHair: {
        const bool fire = look.head == Head::FlameHair;
        QPainterPath crown;
        crown.moveTo(h + QPointF(-r * 1.05, r * 0.1));
        const QPointF tips[] = {{-1.9, -1.2}, {-1.0, -2.6}, {0.1, -3.1}, {1.1, -2.4}, {1.8, -1.0}};
        const QPointF dips[] = {{-0.9, -0.8}, {-0.4, -1.3}, {0.4, -1.3}, {0.9, -0.7}, {1.05, -0.1}};
        for (int i = 0; i < 5; ++i) {
            // Flames reach each tip along a curve whose control point lies behind and below it,
            // which makes them lick backwards; ice takes a straight line to the same tip and stays
            // sharp.
            if (fire)
                crown.quadTo(h + (tips[i] + QPointF(-0.5, 0.6)) * r, h + tips[i] * r);
            else
                crown.lineTo(h + tips[i] * r);
            crown.lineTo(h + dips[i] * r);
        }
        crown.lineTo(h + QPointF(r * 0.1, -r * 0.5));
        crown.closeSubpath();
        // Runs from three radii above the head's centre down to the centre, about the height of
        // the tallest tip at 3.1 radii, so the palest colour falls on the tips.
        QLinearGradient g(h + QPointF(0, -r * 3), h);
        if (fire) {
            g.setColorAt(0, QColor(255, 236, 120));
            g.setColorAt(0.5, QColor(255, 150, 20));
            g.setColorAt(1, QColor(210, 40, 10));
        } else {
            g.setColorAt(0, QColor(255, 255, 255));
            g.setColorAt(0.5, QColor(190, 236, 255));
            g.setColorAt(1, QColor(90, 160, 230));
        }
        fillOutlined(p, crown, g);
        break;
    }
    case Head::Hood: {
        QPainterPath brim;
        brim.moveTo(h + QPointF(-r * 0.7, r * 0.9));
        brim.cubicTo(h + QPointF(-r * 1.0, -r * 0.9), h + QPointF(r * 0.2, -r * 1.5), h + QPointF(r * 1.2, -r * 0.4));
        brim.lineTo(h + QPointF(r * 0.9, -r * 0.2));
        brim.cubicTo(h + QPointF(r * 0.2, -r * 0.9), h + QPointF(-r * 0.3, -r * 0.4), h + QPointF(-r * 0.2, r * 0.9));
        brim.closeSubpath();
        // Darker than the part of the hood painted behind the head, so that the rim stands out
        // from it.
        fillOutlined(p, brim, hair.darker(115));
        break;
    }
    case Head::Helmet:
    case Head::HornHelm:
    case Head::WingHelm: {
        if (look.head == Head::HornHelm) {
            QPainterPath horn;
            horn.moveTo(h + QPointF(-r * 0.6, -r * 0.7));
            horn.cubicTo(h + QPointF(-r * 1.8, -r * 1.4), h + QPointF(-r * 2.4, -r * 0.2), h + QPointF(-r * 1.6, r * 0.5));
            horn.cubicTo(h + QPointF(-r * 1.6, -r * 0.4), h + QPointF(-r * 1.0, -r * 0.6), h + QPointF(-r * 0.3, -r * 0.2));
            horn.closeSubpath();
            fillOutlined(p, horn, QColor(236, 226, 200));
            // Mirrors the horn about the vertical line through the head's centre: x becomes 2 *
            // h.x - x. Moving to the centre and back is needed because the horn's points are not
            // relative to it.
            QTransform flip;
            flip.translate(h.x(), 0);
            flip.scale(-1, 1);
            flip.translate(-h.x(), 0);
            fillOutlined(p, flip.map(horn), QColor(236, 226, 200));
        }
        if (look.head == Head::WingHelm) {
            for (const qreal side : {-1.0, 1.0}) {
                QPainterPath wing;
                wing.moveTo(h + QPointF(side * r * 0.8, -r * 0.4));
                wing.cubicTo(h + QPointF(side * r * 1.6, -r * 1.2), h + QPointF(side * r * 2.0, -r * 2.2),
                             h + QPointF(side * r * 1.4, -r * 2.4));
                wing.cubicTo(h + QPointF(side * r * 1.3, -r * 1.6), h + QPointF(side * r * 1.0, -r * 1.2),
                             h + QPointF(side * r * 0.5, -r * 0.9));
                wing.closeSubpath();
                fillOutlined(p, wing, QColor(245, 245, 250));
            }
        }
        // The dome comes after the horns and wings so that it covers their roots. Its lower edge
        // steps at 0.2 radii, which leaves the part behind that step open below and brings a cheek
        // guard down at the front.
        QPainterPath dome;
        dome.moveTo(h + QPointF(-r * 1.12, r * 0.15));
        dome.cubicTo(h + QPointF(-r * 1.2, -r * 1.5), h + QPointF(r * 1.2, -r * 1.5), h + QPointF(r * 1.12, r * 0.15));
        dome.lineTo(h + QPointF(r * 1.12, r * 0.35));
        dome.lineTo(h + QPointF(r * 0.2, r * 0.35));
        dome.lineTo(h + QPointF(r * 0.2, -r * 0.1));
        dome.lineTo(h + QPointF(-r * 1.12, -r * 0.1));
        dome.closeSubpath();
        QLinearGradient g(h + QPointF(-r, -r), h + QPointF(r, r));
        g.setColorAt(0, hair.lighter(135));
        g.setColorAt(0.45, hair);
        g.setColorAt(1, hair.darker(150));
        fillOutlined(p, dome, g);
        if (look.head == Head::Helmet) {  // a plume in the trim colour
            QPainterPath plume;
            plume.moveTo(h + QPointF(-r * 0.2, -r * 1.1));
            plume.cubicTo(h + QPointF(-r * 0.6, -r * 2.4), h + QPointF(-r * 2.2, -r * 2.0), h + QPointF(-r * 2.6, -r * 0.6));
            plume.cubicTo(h + QPointF(-r * 1.8, -r * 1.3), h + QPointF(-r * 0.9, -r * 1.2), h + QPointF(-r * 0.6, -r * 0.8));
            plume.closeSubpath();
            fillOutlined(p, plume, QColor(look.trim));
        }
        break;
    }
    case Head::Hat: {
        QPainterPath hat;
        hat.moveTo(h + QPointF(-r * 1.9, -r * 0.5));
        hat.lineTo(h + QPointF(r * 1.9, -r * 0.7));
        hat.lineTo(h + QPointF(r * 1.0, -r * 1.0));
        hat.cubicTo(h + QPointF(r * 0.6, -r * 2.0), h + QPointF(-r * 0.2, -r * 2.8), h + QPointF(-r * 1.6, -r * 3.4));
        hat.cubicTo(h + QPointF(-r * 0.9, -r * 2.4), h + QPointF(-r * 0.9, -r * 1.6), h + QPointF(-r * 1.0, -r * 0.9));
        hat.closeSubpath();
        fillOutlined(p, hat, hair);
        QPainterPath band;
        band.moveTo(h + QPointF(-r * 1.0, -r * 0.9));
        band.lineTo(h + QPointF(r * 1.0, -r * 1.0));
        // The band is a single line and encloses nothing, so the brush left by the hat has no area
        // to fill and only the pen shows.
        p.setPen(QPen(QColor(look.trim), r * 0.25));
        p.drawPath(band);
        break;
    }
    case Head::Mask: {
        QPainterPath mask;
        mask.addEllipse(h, r * 1.04, r * 1.04);
        QPainterPath slit;
        // The slit runs from 0.1 radii behind the centre to 1.2 in front, past the mask's edge at
        // 1.04, so it is open at the front. Cutting it out lets the skin painted earlier show
        // through, and the eye at (0.5, -0.2) radii falls inside it.
        slit.addRoundedRect(QRectF(h.x() - r * 0.1, h.y() - r * 0.45, r * 1.3, r * 0.45), r * 0.2, r * 0.2);
        fillOutlined(p, mask.subtracted(slit), hair);
        QPainterPath tails;  // the scarf knot's tails
        tails.moveTo(h + QPointF(-r * 0.9, -r * 0.4));
        tails.cubicTo(h + QPointF(-r * 2.0, -r * 0.8), h + QPointF(-r * 2.6, r * 0.2), h + QPointF(-r * 3.4, -r * 0.2));
        tails.moveTo(h + QPointF(-r * 0.9, -r * 0.2));
        tails.cubicTo(h + QPointF(-r * 1.9, r * 0.4), h + QPointF(-r * 2.4, r * 0.9), h + QPointF(-r * 3.0, r * 1.2));
        strokeOutlined(p, tails, r * 0.32, QColor(look.trim));
        break;
    }
    case Head::Bald:
        break;
    }
}

void drawEyes(QPainter& p, const Look& look, const Joints& j, const Frame& f)
{
    const qreal r = f.head;
    const bool glowing = look.head == Head::Hood || look.element == Element::Dark || look.head == Head::Mask;
    // The figure is seen from the side, so there is one eye, set towards the front. It is painted
    // after the headgear and therefore lies on top of a brim or mask.
    const QPointF eye = j.head + QPointF(r * 0.5, -r * 0.2);
    p.setPen(Qt::NoPen);
    if (glowing) {
        // The halo goes first, and the small bright ellipse is then laid over its middle.
        glow(p, eye, r * 0.9, QColor(look.glow), 220);
        p.setBrush(QColor(look.glow).lighter(130));
        p.drawEllipse(eye, r * 0.22, r * 0.16);
    } else {
        p.setBrush(kInk);
        p.drawEllipse(eye, r * 0.14, r * 0.18);
    }
}

void drawGear(QPainter& p, const Look& look, const Joints& j, bool front)
{
    // drawFigure calls this twice, once before the body and once after it. The staff belongs to
    // the first call, where the far arm and hand are then painted over its shaft; the other gear
    // belongs to the second.
    if (look.gear == Gear::Staff && !front) {
        // The staff stands upright from the ground to 104 units and takes only its x from the back
        // hand, so it stays vertical in each pose whatever the height of the hand.
        const QPointF top(j.bHand.x(), -104);
        const QPointF bottom(j.bHand.x(), 0);
        strokeOutlined(p, polyline({top, bottom}), 3.2, QColor(122, 82, 42));
        glow(p, top, 12, QColor(look.glow), 230);
        fillOutlined(p, [&] { QPainterPath o; o.addEllipse(top, 4.2, 4.2); return o; }(),
                     QColor(look.glow).lighter(115), 1.0);
    }
    if (!front)
        return;
    if (look.gear == Gear::Bow) {
        const QPointF hand = j.fHand;
        QPainterPath bow;
        bow.moveTo(hand + QPointF(-3, -26));
        // The curve passes halfway to its control point: its middle lies at x = 5.5 in front of
        // the hand, while the string runs 3 behind it.
        bow.quadTo(hand + QPointF(14, 0), hand + QPointF(-3, 26));
        strokeOutlined(p, bow, 2.8, QColor(132, 86, 40));
        p.setPen(QPen(QColor(236, 230, 210), 0.9));
        p.drawLine(hand + QPointF(-3, -26), hand + QPointF(-3, 26));
    } else if (look.gear == Gear::Sword) {
        const QPointF hand = j.fHand;
        // Unit direction of the forearm. The lower bound of 1 on the length keeps a hand lying on
        // its elbow from dividing by zero.
        const QPointF dir = (j.fHand - j.fElbow) / std::max(1.0, std::hypot((j.fHand - j.fElbow).x(), (j.fHand - j.fElbow).y()));
        // Adds about a third of the forearm's direction to a fixed lean up and forwards, so the
        // blade follows the arm but keeps pointing upwards. In Guard the forearm is (0.51, -0.86),
        // which gives (0.73, -1.10) and a tip near (50, -114). The vector is not of length 1, so
        // the blade's length varies with the pose.
        const QPointF up = QPointF(dir.x() * 0.35 + 0.55, dir.y() * 0.35 - 0.8);
        const QPointF tip = hand + up * 40;
        QPainterPath blade = polyline({hand + up * 4, tip});
        strokeOutlined(p, blade, 4.2, QColor(226, 230, 240));
        // The blade's direction turned by a quarter, for the crossguard 4 steps up from the hand.
        const QPointF across(-up.y(), up.x());
        strokeOutlined(p, polyline({hand + up * 4 + across * 7, hand + up * 4 - across * 7}), 2.6, QColor(200, 160, 60));
    } else if (look.gear == Gear::Claws) {
        // Three claws fan out from one point to ends 4 units apart. They point along +x and do not
        // follow the forearm.
        for (int i = -1; i <= 1; ++i)
            strokeOutlined(p, polyline({j.fHand, j.fHand + QPointF(10, i * 4.0)}), 1.4, QColor(230, 230, 236));
    }
}

void drawFigure(QPainter& p, const Look& look, const Joints& j, const Frame& f)
{
    // Nothing here sorts by depth: what is painted later covers what came before, so the order of
    // the blocks is what puts parts in front of or behind each other.
    const QColor body(look.body);
    const QColor trim(look.trim);
    const QColor skin(look.skin);
    const QColor back = body.darker(135);
    const QColor legs = mix(body, kInk, 0.3);
    // Either a heavy build or the steel element counts as armour. It brightens the torso and front
    // arm, adds the shine and puts the hands in the trim colour, like gauntlets.
    const bool armoured = look.build == Build::Heavy || look.element == Element::Steel;

    // The cape hangs from the shoulders and sweeps towards -x, behind the figure. Being first, it
    // lies under the far limbs and the torso.
    if (look.cape) {
        QPainterPath cape;
        cape.moveTo(j.bShoulder + QPointF(-1, -1));
        cape.lineTo(j.fShoulder + QPointF(-2, -1));
        cape.cubicTo(j.hip + QPointF(-6, -6), j.hip + QPointF(-12, 20), j.hip + QPointF(-20, 30));
        cape.lineTo(j.hip + QPointF(-27, 26));
        cape.cubicTo(j.hip + QPointF(-24, 8), j.bShoulder + QPointF(-14, 14), j.bShoulder + QPointF(-1, -1));
        cape.closeSubpath();
        fillOutlined(p, cape, trim.darker(125));
    }
    drawHeadgearBehind(p, look, j, f);
    drawGear(p, look, j, false);

    // Back limbs.
    strokeOutlined(p, polyline({j.bHip, j.bKnee, j.bFoot}), f.limb, legs.darker(125));
    strokeOutlined(p, polyline({j.bFoot + QPointF(-1, 0), j.bFoot + QPointF(4, 0)}), f.limb * 0.9, trim.darker(130));
    strokeOutlined(p, polyline({j.bShoulder, j.bElbow, j.bHand}), f.limb * 0.92, look.bareArms ? skin.darker(125) : back);
    fillOutlined(p, [&] { QPainterPath o; o.addEllipse(j.bHand, f.limb * 0.62, f.limb * 0.62); return o; }(),
                 armoured ? trim.darker(120) : skin.darker(120), 1.0);

    // Torso.
    const QPointF top = j.neck + QPointF(0, 2);
    // Width is laid off at right angles to the spine, so the torso leans with the pose. Since the
    // spine runs downwards, +n is the back and -n the front.
    const QPointF n = perpendicular(top, j.hip);
    QPainterPath torso;
    torso.moveTo(top + n * f.shoulder);
    torso.lineTo(top - n * f.shoulder);
    torso.quadTo((top + j.hip) / 2 - n * (f.shoulder * 0.95), j.hip - n * f.hipHalf);
    torso.lineTo(j.hip + n * f.hipHalf);
    torso.quadTo((top + j.hip) / 2 + n * (f.shoulder * 0.95), top + n * f.shoulder);
    torso.closeSubpath();
    // Runs from the front edge to the back edge across the spine, so the light side is the one the
    // figure faces and turns with it when mirrored.
    QLinearGradient tg(top - n * f.shoulder, top + n * f.shoulder);
    tg.setColorAt(0, armoured ? body.lighter(140) : body.lighter(115));
    tg.setColorAt(0.5, body);
    tg.setColorAt(1, body.darker(140));
    fillOutlined(p, torso, tg);
    if (f.belly) {
        QPainterPath belly;
        // Set 9 units in front of the hip so that it bulges forwards only. The belt, front leg and
        // front arm are painted later and cross over it.
        belly.addEllipse(j.hip + QPointF(9, -14), f.shoulder * 1.4, 18);
        QRadialGradient bg(j.hip + QPointF(12, -20), 22);
        bg.setColorAt(0, body.lighter(125));
        bg.setColorAt(1, body.darker(115));
        fillOutlined(p, belly, bg);
    }
    if (armoured) {  // a breastplate shine
        p.setPen(QPen(QColor(255, 255, 255, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(top + n * (f.shoulder * 0.5) + QPointF(0, 4), j.hip + n * (f.hipHalf * 0.4) + QPointF(0, -8));
    }
    // Belt.
    strokeOutlined(p, polyline({j.hip + n * (f.hipHalf + 0.5) + QPointF(0, -2), j.hip - n * (f.hipHalf + 0.5) + QPointF(0, -2)}),
                   3.0, trim);

    // Front leg, head, front arm.
    strokeOutlined(p, polyline({j.fHip, j.fKnee, j.fFoot}), f.limb, legs);
    const QPointF toe = perpendicular(j.fKnee, j.fFoot);
    strokeOutlined(p, polyline({j.fFoot - toe * 1.0, j.fFoot - toe * -5.0}), f.limb * 0.9, trim);
    // The neck is a stroke up to the head's centre; the head painted next hides its upper end.
    strokeOutlined(p, polyline({j.neck, j.head}), f.limb * 0.8, skin.darker(110));
    fillOutlined(p, [&] { QPainterPath o; o.addEllipse(j.head, f.head, f.head); return o; }(), skin);
    drawHeadgear(p, look, j, f);
    drawEyes(p, look, j, f);
    // The front arm follows the head and its gear, so a raised or guarding arm passes in front of
    // the face.
    strokeOutlined(p, polyline({j.fShoulder, j.fElbow, j.fHand}), f.limb * 0.95,
                   look.bareArms ? skin : armoured ? body.lighter(110) : body);
    fillOutlined(p, [&] { QPainterPath o; o.addEllipse(j.fHand, f.limb * 0.66, f.limb * 0.66); return o; }(),
                 armoured ? trim : skin, 1.0);
    // Last of all, so that a sword, bow or claws lie over the hand that holds them.
    drawGear(p, look, j, true);
}

// The colour words of the figure table, each with the colour it stands for:
// a body colour must be nearer to its own word's colour than to any other.
struct ColourWord {
    std::string_view word;
    QRgb rgb;
};
constexpr std::array kColourWords{
    ColourWord{"green", qRgb(70, 120, 50)},   ColourWord{"teal", qRgb(30, 130, 140)},
    ColourWord{"red", qRgb(170, 35, 35)},     ColourWord{"purple", qRgb(110, 60, 160)},
    ColourWord{"blue", qRgb(50, 80, 170)},    ColourWord{"white", qRgb(230, 225, 210)},
    ColourWord{"silver", qRgb(205, 210, 222)}, ColourWord{"black", qRgb(38, 34, 48)},
    ColourWord{"orange", qRgb(215, 125, 40)}, ColourWord{"brown", qRgb(130, 90, 55)},
    ColourWord{"pink", qRgb(180, 70, 120)},
};

// Squared distance in red, green and blue; the root is not needed to compare. The largest value, 3
// * 255 * 255 = 195075, fits an int.
int distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

bool looksLike(QRgb colour, std::string_view word)
{
    // For the body colour (86, 124, 48), green is at 16² + 4² + 2² = 276 and teal at 11636, so the
    // nearest word is green. On a tie the earlier row wins.
    const auto nearest = std::min_element(kColourWords.begin(), kColourWords.end(),
        [&](const ColourWord& a, const ColourWord& b) { return distance(colour, a.rgb) < distance(colour, b.rgb); });
    // A word that is not in the table matches no row, so it fails for each colour; a new word in
    // the figure table needs a row here first.
    return nearest->word == word;
}

// The figure table joined with the colours; a figure without colours, or a
// colour word that does not fit what is painted, stops the generator.
std::vector<Look> joinLooks()
{
    std::vector<Look> out;
    for (const content::Figure& figure : content::figures()) {
        // Walks the figure table and looks up the colours, so the looks come out in the figure
        // table's order.
        const auto colours = std::find_if(kColours.begin(), kColours.end(),
                                          [&](const Colours& c) { return c.entry == figure.entry; });
        if (colours == kColours.end())
            throw std::runtime_error("no colours for the figure \"" + std::string(figure.entry) + "\"");
        const std::string_view both = " and ";
        const std::size_t split = figure.colour.find(both);
        // One word demands a figure without a second colour, and two words demand one with it. For
        // "red and blue" the split is at 3: the text before it, "red", is checked against body,
        // and the text from 3 + 5 = 8, "blue", against body2, so the order of the words matters.
        const bool fits = split == std::string_view::npos
            ? colours->body2 == 0 && looksLike(colours->body, figure.colour)
            : colours->body2 != 0 && looksLike(colours->body, figure.colour.substr(0, split))
                && looksLike(colours->body2, figure.colour.substr(split + both.size()));
        if (!fits)
            throw std::runtime_error("\"" + std::string(figure.entry) + "\" is not painted in " + std::string(figure.colour));
        // Filled by position, so this list must follow the order of the fields in Look; the run of
        // colours would accept a swap without an error.
        out.push_back(Look{figure.entry, figure.element, figure.build, figure.head, figure.gear, figure.cape,
                           colours->body, colours->trim, colours->skin, colours->hair, colours->glow, colours->glow2,
                           colours->sky, colours->ground, colours->body2, colours->bareArms});
    }
    // Each figure has found its colours by now, so a differing count points to a colour row that
    // no figure used. This counts on entries not being repeated in either table.
    if (out.size() != kColours.size())
        throw std::runtime_error("colours for a fighter the figure table does not have");
    return out;
}

}  // namespace

std::span<const Look> looks()
{
    // Built on the first call and kept until the program ends, so the returned span and the
    // pointers from findLook stay valid. If joinLooks throws, nothing is stored and the next call
    // tries again.
    static const std::vector<Look> all = joinLooks();
    return all;
}

const Look* findLook(std::string_view entry)
{
    // Compares the entry exactly, case included, and gives null when none matches, so the caller
    // must test the result. The first use can also throw, since looks() may have to build the
    // table.
    for (const Look& look : looks())
        if (look.entry == entry)
            return &look;
    return nullptr;
}

void drawFighter(QPainter& p, const Look& look, QPointF feet, qreal height, Pose pose, bool mirrored)
{
    const Frame f = frameFor(look.build);
    const Joints j = jointsFor(pose);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The true combines this with the transform already on the painter, so feet and height are in
    // the caller's current coordinates. The surrounding save and restore give back the caller's
    // transform, pen, brush and clip.
    p.setTransform(placement(feet, height, f.scale, mirrored), true);
    if (look.body2 == 0) {
        drawFigure(p, look, j, f);
    } else {
        // A fused figure: its back half in the second colours, ice-white hair.
        Look other = look;
        // Only the copy is changed: the pass for the front half still uses the look's own body
        // colour and headgear. The trim, skin and glow are shared by both halves.
        other.body = look.body2;
        other.head = Head::FrostHair;
        p.save();
        // The figure is painted whole twice, each time clipped to one side of x = 1.5. Both passes
        // use the same joints, so the outlines meet at the seam. The clip is in figure units and
        // is mirrored along with the figure, so the second colours stay on its back.
        p.setClipRect(QRectF(-200, -200, 200 + 1.5, 400));
        drawFigure(p, other, j, f);
        p.restore();
        // Starts exactly where the first rectangle ends, at -200 + 201.5 = 1.5, so the halves
        // neither overlap nor leave a gap.
        p.setClipRect(QRectF(1.5, -200, 200, 400));
        drawFigure(p, look, j, f);
    }
    p.restore();
}

QPointF handPoint(const Look& look, QPointF feet, qreal height, Pose pose, bool mirrored)
{
    // Uses the same placement and joints as drawFighter, so with the same arguments the point lies
    // on the painted front hand. For a normal build in Punch with feet at (100, 300) and height
    // 200, the hand (38, -72) gives (176, 156), or (24, 156) when mirrored.
    return placement(feet, height, frameFor(look.build).scale, mirrored).map(jointsFor(pose).fHand);
}

QPointF headPoint(const Look& look, QPointF feet, qreal height, Pose pose, bool mirrored)
{
    // Gives the centre of the head, not its top; hair, hats and horns reach beyond it by up to
    // about three head radii.
    return placement(feet, height, frameFor(look.build).scale, mirrored).map(jointsFor(pose).head);
}

}  // namespace artgen
