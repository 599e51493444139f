// The move pictures: the move's name, the fighter in its own colours doing the
// move with the effect the content's move art table gives it (fire, ice, a
// bolt, a strike, a kick, a swarm, a heal glow...), flavoured by the words of
// the move's name, and the move's input drawn as key caps.
#include "tools/artgen/pictures.h"

#include "tools/artgen/fighter.h"
#include "tools/artgen/items.h"
#include "tools/artgen/keycaps.h"
#include "tools/artgen/symbols.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

constexpr qreal kPi = 3.14159265358979323846;
const QColor kLabel(226, 232, 255);

// The view's length is passed along because a string_view need not end in a null byte; the bytes
// are decoded as UTF-8.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

using content::Effect;

// Lowers byte by byte, so the result keeps the length of text. Scene::name and the word tests in
// movePicture rely on this form, as hasWord compares case exactly and the words it is given are
// written in lower case.
std::string lower(std::string_view text)
{
    std::string out(text);
    // The cast matters: tolower takes an int that must fit an unsigned char, and a byte of a
    // non-ASCII letter would be negative where char is signed.
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Whether a word of name begins with word ("rush" is in "Rushing Sweep", but
// "ward" is not in "Skyward Fist"); a word with a blank is looked for as is.
bool hasWord(const std::string& name, std::string_view word)
{
    if (word.find(' ') != std::string_view::npos)
        return name.find(word) != std::string::npos;
    // Goes through every occurrence, since an early one may sit inside a longer word while a later
    // one starts a word. Only the character before the match is tested, so endings are free:
    // "rush" finds "rushing", and "ice" would also find "iceberg". A bracket, blank or hyphen
    // before the match counts as a word start.
    for (std::size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1))
        if (at == 0 || !std::isalpha(static_cast<unsigned char>(name[at - 1])))
            return true;
    return false;
}

// Everything an effect painter needs.
struct Scene {
    // Both references belong to movePicture and must outlive the scene. The painter is shared by
    // all steps of a picture, so a step that changes opacity or the transform has to put it back,
    // and pen and brush have to be set before they are relied on.
    QPainter& p;
    const Look& look;
    std::string name;     // lower case
    Shades a;             // the move's energy
    // Holds the look's own shades even when the move's name gave a another colour; only a
    // fire-and-ice look or the vortex effect sets it to ice.
    Shades b;             // a second energy (the other half of a fused fighter)
    // One sequence serves the whole picture. Each draw moves it on, so adding, dropping or
    // reordering a draw changes the random details painted after it. This is also why the painters
    // take the scene by non-const reference.
    Rng rng;
    QRectF stage;         // between the title and the caps
    bool running = false; // the input starts with RUN
    bool airborne = false;
    int presses = 1;      // the move and its optional repeats

    bool has(std::string_view word) const { return hasWord(name, word); }
    // One pixel above the stage's lower edge, the line that standing feet, flames and pillars
    // share.
    qreal ground() const { return stage.bottom() - 1; }
    // Fits the fighter to the stage, which shrinks as rows of caps are added. A stage 80 high
    // gives 74, or 56 in the air, as a lifted fighter needs that much less to stay under the
    // title. From 90 up the cap of 84 holds for a fighter on the ground.
    qreal height() const { return std::min(84.0, stage.height() - 6 - (airborne ? 18 : 0)); }
    // The feet of a fighter who acts towards the right, 40 in from the edge and 16 up when
    // airborne. Foes and targets are placed from the ground instead, so they stay down when the
    // fighter jumps.
    QPointF left() const { return {stage.left() + 40, ground() - (airborne ? 16 : 0)}; }
    QPointF centre() const { return {stage.center().x(), ground()}; }
    void fighter(QPointF feet, Pose pose, bool mirrored = false) const
    {
        drawFighter(p, look, feet, height(), pose, mirrored);
    }
    // hand and head must be given the same feet and pose as the fighter call they go with, since
    // they work out the point anew from the look and height. They know nothing of a transform set
    // on the painter.
    QPointF hand(QPointF feet, Pose pose) const { return handPoint(look, feet, height(), pose); }
    QPointF head(QPointF feet, Pose pose) const { return headPoint(look, feet, height(), pose); }
};

// A grey opponent made from a copy of a look, so the table's entry keeps its colours; heal and
// blink draw allies from that same entry uncoloured. Fields not set here come from the entry,
// which must exist because the pointer is used directly.
Look foeLook()
{
    Look foe = *findLook("Pellick");
    foe.body = qRgb(120, 122, 136);
    foe.trim = qRgb(70, 72, 84);
    foe.hair = qRgb(60, 60, 70);
    return foe;
}

// Draws the opponent mirrored, to face a fighter standing on the left. scale is a share of the
// fighter's height, so the foe shrinks along with it on a low or airborne stage: a height of 80
// and the default 0.85 give 68.
void foe(const Scene& s, QPointF feet, qreal scale = 0.85, Pose pose = Pose::Guard)
{
    drawFighter(s.p, foeLook(), feet, s.height() * scale, pose, true);
}

// A point on an ellipse, or on a circle when rx equals ry. As y grows downwards, angles run
// clockwise: 0 is right, 90 is below, 270 is above. QPainter's arc calls go the other way round
// and count sixteenths of a degree, so angles can't be carried from one to the other.
QPointF onCircle(QPointF c, qreal rx, qreal ry, qreal degrees)
{
    const qreal a = degrees * kPi / 180.0;
    return c + QPointF(std::cos(a) * rx, std::sin(a) * ry);
}

// Strokes one path three times, wide to narrow, so that each pass leaves a rim of the one before:
// a width of 5 gives a translucent edge of 11, a solid middle of 5 and a core of 2. The save and
// restore keep the caller's pen, brush and hints as they were.
void trail(QPainter& p, const QPainterPath& path, const Shades& sh, qreal width)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(sh.edge, 120), width * 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(sh.mid, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(sh.core, width * 0.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

// The two radii are drawn separately, each at least 0.3 of radius, so no star's centre falls
// closer than that to the middle, where the impact or figure is. With a radius of 40 the stars lie
// between 12 and 40 away.
void sparkles(Scene& s, QPointF centre, qreal radius, int count, const QColor& colour)
{
    for (int i = 0; i < count; ++i) {
        const QPointF at = onCircle(centre, radius * s.rng.range(0.3, 1.0), radius * s.rng.range(0.3, 1.0),
                                    s.rng.range(0, 360));
        drawStar(s.p, at, s.rng.range(2.5, 4.5), 1.0, 4, colour, 0);
    }
}

// Puffs spread 16 to either side but mostly upwards (6 up, 2 down), so they seem to rise from the
// ground at the given point.
void dust(Scene& s, QPointF at, int count)
{
    for (int i = 0; i < count; ++i)
        glow(s.p, at + QPointF(s.rng.range(-16, 16), s.rng.range(-6, 2)), s.rng.range(5, 10), QColor(210, 200, 180), 150);
}

// Five jagged lines fan out from one point along the ground. All go into one path, so the dark
// stroke and the thinner coloured one on top follow the same random course. Pen and brush are left
// changed for the caller.
void cracks(Scene& s, QPointF at, qreal reach, const QColor& colour)
{
    QPainterPath crack;
    for (int i = 0; i < 5; ++i) {
        QPointF pt = at;
        crack.moveTo(pt);
        // Runs from -1 to 1 in halves. With a reach of 90 each of the four steps is 22.5 wide
        // times this, give or take 0.4: the outermost lines go 13.5 to 31.5 sideways per step,
        // while the middle one only wavers.
        const qreal dir = (i - 2) * 0.5;
        for (int k = 0; k < 4; ++k) {
            pt += QPointF(reach / 4 * (dir + s.rng.range(-0.4, 0.4)), s.rng.range(-1, 3));
            crack.lineTo(pt);
        }
    }
    s.p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawPath(crack);
    s.p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    s.p.drawPath(crack);
}

// The strikes: a punch with an impact at the fist, flavoured by the name.
void strike(Scene& s)
{
    const bool skyward = s.has("skyward");
    const Pose pose = skyward ? Pose::Uppercut : Pose::Punch;
    // The lift of 18 matches what height() takes off when airborne, so the head stays about where
    // it would be on the ground.
    const QPointF feet(s.stage.left() + 70, s.ground() - (s.airborne ? 18 : 0));
    if (skyward) {
        // Scaling about the feet keeps them in place while everything above comes down by 12
        // percent. The scale stays on until the end of the function, so the fist, arc, impact and
        // name extras, all placed in unscaled coordinates, still meet the drawn figure.
        s.p.save();  // the raised fist must stay below the title
        s.p.translate(feet);
        s.p.scale(0.88, 0.88);
        s.p.translate(-feet);
    }
    if (s.running)
        drawSpeedLines(s.p, QRectF(s.stage.left() + 2, feet.y() - s.height() * 0.9, 56, s.height() * 0.8), 6,
                       s.a.core, s.rng);
    // A dashed jump from the ground at the left edge to the lifted feet, drawn before the fighter
    // so that the body covers its end.
    if (s.airborne) {
        QPainterPath jump;
        jump.moveTo(s.stage.left() + 8, s.ground());
        jump.quadTo(s.stage.left() + 40, feet.y() - 40, feet.x() - 10, feet.y());
        s.p.setPen(QPen(withAlpha(s.a.core, 220), 1.6, Qt::DashLine, Qt::RoundCap));
        s.p.setBrush(Qt::NoBrush);
        s.p.drawPath(jump);
    }
    const QPointF fist = s.hand(feet, pose);
    // Two faint copies trail behind the body, the farther one fainter. Opacity is set outright
    // rather than multiplied, so it must return to 1.0 before the next step or the rest of the
    // picture would stay faint.
    if (s.has("spirit")) {
        s.p.setOpacity(0.35);
        s.fighter(feet + QPointF(-12, 0), pose);
        s.p.setOpacity(0.6);
        s.fighter(feet + QPointF(-6, 0), pose);
        s.p.setOpacity(1.0);
    }
    if (s.has("wyrm")) {  // a serpent of energy leaving the fist
        QPainterPath body;
        body.moveTo(fist);
        for (int i = 1; i <= 6; ++i)
            body.lineTo(fist + QPointF(i * 16, std::sin(i * 1.3) * 12));
        trail(s.p, body, s.a, 7);
        // Repeats the loop's formula for its last step, i = 6, so that the head sits on the end of
        // the body: 96 to the right and about 12 down, as sin(7.8) is close to 1. Changing the
        // number or length of the steps means changing this too.
        const QPointF headAt = fist + QPointF(6 * 16, std::sin(6 * 1.3) * 12);
        QPainterPath jaw;
        jaw.moveTo(headAt + QPointF(-4, -9));
        jaw.lineTo(headAt + QPointF(16, -2));
        jaw.lineTo(headAt + QPointF(4, 0));
        jaw.lineTo(headAt + QPointF(16, 4));
        jaw.lineTo(headAt + QPointF(-4, 9));
        jaw.closeSubpath();
        s.p.setPen(QPen(kInk, 1.2));
        s.p.setBrush(s.a.mid);
        s.p.drawPath(jaw);
        s.p.setBrush(s.a.core);
        s.p.drawEllipse(headAt + QPointF(2, -4), 1.8, 1.8);
    }
    // Comes after the afterimages and the serpent, which start behind the fist, and before the
    // impact, which has to lie over it.
    s.fighter(feet, pose);
    if (skyward) {
        QPainterPath arc;
        arc.moveTo(fist + QPointF(-18, 46));
        arc.quadTo(fist + QPointF(14, 30), fist + QPointF(4, -8));
        trail(s.p, arc, s.a, 5);
    } else if (!s.has("wyrm")) {
        drawSpeedLines(s.p, QRectF(fist.x() - 40, fist.y() - 8, 34, 16), 3, s.a.core, s.rng);
    }
    // The point of contact, just above a raised fist or just ahead of a straight one. The name
    // tests below build on it one by one, and as they are not exclusive, a name with several of
    // the words gets several extras.
    const QPointF hit = fist + (skyward ? QPointF(0, -6) : QPointF(10, 0));
    const qreal quick = s.has("quick") ? 0.7 : 1.0;
    drawImpact(s.p, hit, 17 * quick, s.a, s.has("ram") ? 7 : 11, s.rng.range(0, 30));
    if (s.has("quick")) {
        drawImpact(s.p, hit + QPointF(22, -12), 9, s.a, 8, 10);
        drawImpact(s.p, hit + QPointF(30, 10), 8, s.a, 8, 25);
    }
    if (s.has("ram")) {
        for (int i = 1; i <= 3; ++i) {
            s.p.setPen(QPen(withAlpha(s.a.core, 230 - i * 50), 2.2));
            s.p.setBrush(Qt::NoBrush);
            // Arcs from -60 to 60 degrees open ahead of the fist. Each is larger and fainter than
            // the last, with alpha falling 180, 130, 80, like a shock wave moving towards the foe.
            s.p.drawArc(QRectF(hit.x() - 6 * i, hit.y() - 12 * i, 18 * i, 24 * i), -60 * 16, 120 * 16);
        }
        foe(s, QPointF(hit.x() + 56, s.ground()), 0.8);
    }
    if (s.has("ember")) {
        for (int i = 0; i < 4; ++i)
            drawFlame(s.p, hit + QPointF(s.rng.range(-14, 24), s.rng.range(6, 16)), 9, s.rng.range(14, 24), s.a,
                      s.rng.range(-0.2, 0.2));
        sparkles(s, hit, 34, 6, s.a.core);
    }
    if (s.has("storm")) {
        for (int i = 0; i < 4; ++i)
            drawLightning(s.p, hit, hit + QPointF(s.rng.range(18, 46), s.rng.range(-30, 30)), 1.2, s.a, s.rng, 4);
    }
    if (s.has("quake")) {
        // Cracks start at the ground below the impact, not at the fist, while the rocks fly 10 to
        // 40 above the ground.
        cracks(s, QPointF(hit.x() + 10, s.ground()), 90, s.a.mid);
        for (int i = 0; i < 4; ++i)
            drawRock(s.p, QPointF(hit.x() + s.rng.range(10, 80), s.ground() - s.rng.range(10, 40)), s.rng.range(3, 6),
                     QColor(150, 120, 90), s.rng);
    }
    if (s.has("hound")) {
        for (int i = 0; i < 3; ++i) {
            QPainterPath claw;
            const QPointF c = hit + QPointF(30 + i * 8, -18 + i * 4);
            claw.moveTo(c);
            claw.quadTo(c + QPointF(12, 14), c + QPointF(6, 34));
            trail(s.p, claw, s.a, 3);
        }
        glow(s.p, hit + QPointF(40, 0), 26, s.a.edge, 160);
    }
    if (s.has("temple")) {
        for (int i = 1; i <= 3; ++i) {
            s.p.setPen(QPen(withAlpha(s.a.mid, 240 - i * 50), 2.0));
            s.p.setBrush(Qt::NoBrush);
            s.p.drawEllipse(hit, 12.0 * i, 12.0 * i);
        }
        sparkles(s, hit, 40, 6, s.a.core);
    }
    // Pairs with the save made for the raised fist; both hang on the same flag, and the caption
    // and caps drawn later need the plain transform back.
    if (skyward)
        s.p.restore();
}

// The kicks: a crescent behind the kicking foot.
void kick(Scene& s)
{
    const bool sweep = s.has("sweep");
    const bool somersault = s.has("somersault");
    const bool rising = s.has("rising");
    const QPointF feet(s.stage.left() + 76, s.ground() - (rising ? 14 : 0));
    if (s.has("rushing") || s.running)
        drawSpeedLines(s.p, QRectF(s.stage.left() + 2, feet.y() - s.height() * 0.8, 60, s.height() * 0.7), 6,
                       s.a.core, s.rng);
    if (s.has("gale"))
        for (int i = 0; i < 3; ++i)
            drawSwirl(s.p, QPointF(feet.x() + 40 + i * 26, feet.y() - 20 - i * 12), 10 + i * 2, 1.4,
                      withAlpha(s.a.mid, 220), 1.6, i * 100);
    if (somersault) {
        const QPointF c(feet.x(), feet.y() - s.height() * 0.55);
        QPainterPath ring;
        // arcMoveTo puts the path at the arc's start; without it arcTo would first draw a line
        // from the origin. The arc starts at 200 degrees, on the left, and the negative sweep of
        // 250 takes it clockwise over the top.
        ring.arcMoveTo(QRectF(c.x() - 44, c.y() - 44, 88, 88), 200);
        ring.arcTo(QRectF(c.x() - 44, c.y() - 44, 88, 88), 200, -250);
        trail(s.p, ring, s.a, 5);
        s.p.save();
        // Turns the figure 35 degrees back about the ring's centre rather than its feet, so that
        // it stays inside the ring. The impact is placed after the restore, in upright
        // coordinates.
        s.p.translate(c);
        s.p.rotate(-35);
        s.p.translate(-c);
        s.fighter(feet, Pose::Kick);
        s.p.restore();
        drawImpact(s.p, c + QPointF(34, -34), 12, s.a, 9);
        // The crescent, pivot ring and storm lightning below are for the upright kicks, so a
        // somersault gets none of them.
        return;
    }
    const qreal h = s.height();
    QPainterPath arc;
    if (sweep) {
        arc.moveTo(feet + QPointF(-40, -6));
        arc.quadTo(feet + QPointF(0, 10), feet + QPointF(h * 0.55, -4));
    } else if (rising) {
        arc.moveTo(feet + QPointF(h * 0.1, 6));
        arc.quadTo(feet + QPointF(h * 0.55, -h * 0.15), feet + QPointF(h * 0.42, -h * 0.85));
    } else {
        arc.moveTo(feet + QPointF(-h * 0.1, -h * 0.1));
        arc.quadTo(feet + QPointF(h * 0.35, -h * 0.05), feet + QPointF(h * 0.42, -h * 0.62));
    }
    if (s.has("pivot")) {
        QPainterPath spin;
        // A flat ellipse round the waist, which reads as a ring seen from the side. The fighter is
        // drawn after it and covers its middle.
        spin.addEllipse(QPointF(feet.x() + 4, feet.y() - h * 0.5), h * 0.55, h * 0.14);
        s.p.setPen(QPen(withAlpha(s.a.mid, 200), 3.0));
        s.p.setBrush(Qt::NoBrush);
        s.p.drawPath(spin);
    }
    trail(s.p, arc, s.a, 6);
    if (sweep) {
        s.p.save();
        s.p.translate(feet);
        // Squashes the ordinary kick to 72 percent of its height about the feet, giving a low pose
        // that still stands on the ground.
        s.p.scale(1.0, 0.72);
        s.p.translate(-feet);
        s.fighter(feet, Pose::Kick);
        s.p.restore();
        dust(s, feet + QPointF(h * 0.4, 0), 5);
        foe(s, QPointF(feet.x() + h * 0.95, s.ground()), 0.8);
    } else {
        s.fighter(feet, Pose::Kick);
    }
    // Estimated from the height, not asked of the figure, and kept level with the end of the
    // crescent. At a height of 80 a rising kick lands 33.6 ahead and 68 up, a plain one 49.6 up
    // and a sweep 4 up. If a crescent's end moves, this has to follow.
    const QPointF toe = feet + QPointF(h * 0.42, sweep ? -4 : rising ? -h * 0.85 : -h * 0.62);
    drawImpact(s.p, toe + QPointF(6, 0), 14, s.a, 10, s.rng.range(0, 30));
    if (s.has("storm"))
        for (int i = 0; i < 3; ++i)
            drawLightning(s.p, toe, toe + QPointF(s.rng.range(20, 44), s.rng.range(-26, 26)), 1.2, s.a, s.rng, 4);
}

void spin(Scene& s)
{
    const QPointF feet = s.centre();
    const qreal h = s.height();
    const bool toss = s.has("cyclone");
    // Draws the upper halves of five stacked ellipses when back is true and the lower halves
    // otherwise. Calling it before and after the fighter puts the body inside the rings. It uses
    // no random numbers, so the two halves meet exactly. The rings widen from 20 to 60 on the way
    // up and alternate between the two energies.
    auto rings = [&](bool back) {
        for (int i = 0; i < 5; ++i) {
            const qreal y = feet.y() - 6 - i * h * 0.2;
            const qreal rx = 20 + i * 10;
            const QRectF r(feet.x() - rx, y - 6 - i, rx * 2, 12 + i * 2);
            s.p.setBrush(Qt::NoBrush);
            const Shades& sh = i % 2 ? s.b : s.a;
            s.p.setPen(QPen(withAlpha(sh.edge, 150), 5, Qt::SolidLine, Qt::RoundCap));
            // Qt counts arcs from three o'clock, counter-clockwise, in sixteenths of a degree:
            // starting at 0 gives the top half, starting at 180 the bottom half.
            s.p.drawArc(r, back ? 0 : 180 * 16, 180 * 16);
            s.p.setPen(QPen(sh.mid, 2.4, Qt::SolidLine, Qt::RoundCap));
            s.p.drawArc(r, back ? 0 : 180 * 16, 180 * 16);
        }
    };
    rings(true);
    s.fighter(feet, Pose::Raise);
    rings(false);
    if (toss) {
        s.p.save();
        const QPointF at(feet.x() + 58, s.stage.top() + 30);
        s.p.translate(at);
        // Tips the foe 70 degrees counter-clockwise about a point high on the right, so it seems
        // thrown. The feet are set 20 below that point to keep the turn near the middle of the
        // small figure.
        s.p.rotate(-70);
        s.p.translate(-at);
        foe(s, at + QPointF(0, 20), 0.55);
        s.p.restore();
        sparkles(s, QPointF(feet.x() + 56, s.stage.top() + 24), 20, 4, s.a.core);
    }
    if (s.has("ember"))
        for (int i = 0; i < 5; ++i)
            drawFlame(s.p, QPointF(feet.x() + s.rng.range(-62, 62), s.ground()), 10, s.rng.range(14, 26), s.a,
                      s.rng.range(-0.2, 0.2));
    if (s.look.element == Element::Ice || s.has("gale"))
        for (int i = 0; i < 6; ++i)
            drawSnowflake(s.p, QPointF(feet.x() + s.rng.range(-70, 70), feet.y() - s.rng.range(10, h)), s.rng.range(3, 5),
                          s.a.core);
}

void dash(Scene& s)
{
    const bool pounce = s.has("pounce");
    // Has to come before the first use of height(), which then makes room for the lift. The feet
    // here are placed with lift, as the stance from left() is not used.
    s.airborne = s.airborne || pounce;
    const qreal lift = pounce ? 22 : 0;
    const QPointF feet(s.stage.left() + 138, s.ground() - lift);
    if (pounce) {
        QPainterPath jump;
        jump.moveTo(s.stage.left() + 14, s.ground());
        jump.quadTo(s.stage.left() + 70, feet.y() - 60, feet.x() - 12, feet.y() - 6);
        s.p.setPen(QPen(withAlpha(s.a.core, 230), 1.8, Qt::DashLine, Qt::RoundCap));
        s.p.setBrush(Qt::NoBrush);
        s.p.drawPath(jump);
    } else {
        drawSpeedLines(s.p, QRectF(s.stage.left() + 4, feet.y() - s.height() * 0.85, 100, s.height() * 0.8), 8,
                       s.a.core, s.rng);
        // Afterimages 52 and 26 behind at a quarter and half strength, the faintest first, so that
        // each nearer figure covers the one behind it. A pounce shows a dashed leap instead.
        s.p.setOpacity(0.25);
        s.fighter(feet - QPointF(52, 0), Pose::Dash);
        s.p.setOpacity(0.5);
        s.fighter(feet - QPointF(26, 0), Pose::Dash);
        s.p.setOpacity(1.0);
    }
    s.fighter(feet, Pose::Dash);
    const QPointF front = s.hand(feet, Pose::Dash);
    // One mark at the front hand: words for a hard hit win over the claw marks, and a name with
    // none of them gets a small plain impact.
    if (s.has("burst") || s.has("charge") || s.has("blow")) {
        drawImpact(s.p, front + QPointF(12, 0), s.has("burst") ? 22 : 16, s.a, 12, s.rng.range(0, 30));
    } else if (s.has("lynx")) {
        for (int i = 0; i < 3; ++i) {
            QPainterPath claw;
            const QPointF c = front + QPointF(14 + i * 7, -20 + i * 3);
            claw.moveTo(c);
            claw.quadTo(c + QPointF(12, 12), c + QPointF(4, 34));
            trail(s.p, claw, s.a, 3);
        }
    } else {
        drawImpact(s.p, front + QPointF(10, 4), 12, s.a, 9);
    }
    // The foe depends on the name alone, whichever mark was chosen above, and stands on the ground
    // even if the fighter is in the air.
    if (s.has("pounce") || s.has("rush"))
        foe(s, QPointF(s.stage.right() - 20, s.ground()), 0.8);
}

void bolt(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Cast);
    const QPointF hand = s.hand(feet, Pose::Cast);
    // Ends level with the hand give or take 8, so the bolts of different moves don't all look
    // alike. The main bolt, its thin side branch, the glow and the impact share this point.
    const QPointF end(s.stage.right() - 26, hand.y() + s.rng.range(-8, 8));
    glow(s.p, hand, 16, s.a.mid, 220);
    drawLightning(s.p, hand + QPointF(4, 0), end, 2.4, s.a, s.rng, 8);
    drawLightning(s.p, hand + QPointF(4, 0), end + QPointF(-10, 12), 1.0, s.a, s.rng, 6);
    glow(s.p, end, 28, s.a.mid, 230);
    drawImpact(s.p, end, 15, s.a, 9, s.rng.range(0, 40));
    sparkles(s, end, 30, 5, s.a.core);
}

void orb(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Cast);
    const QPointF hand = s.hand(feet, Pose::Cast);
    const QPointF c(s.stage.center().x() + 40, hand.y() - 4);
    // Beads at one to four fifths of the way from the hand to the orb; the ends are left out, as
    // the orb covers its own.
    for (int i = 1; i < 5; ++i)
        glow(s.p, hand + (c - hand) * (i / 5.0), 5, s.a.mid, 200);
    glow(s.p, c, 40, s.a.mid, 220);
    // The gradient's centre is shifted up and left to make the disc look round and lit from there;
    // the white arc from 100 to 160 degrees is the matching highlight.
    QRadialGradient g(c - QPointF(6, 6), 22);
    g.setColorAt(0, s.a.core);
    g.setColorAt(0.6, s.a.mid);
    g.setColorAt(1, s.a.edge);
    s.p.setPen(QPen(kInk, 1.2));
    s.p.setBrush(g);
    s.p.drawEllipse(c, 20, 20);
    s.p.setPen(QPen(withAlpha(Qt::white, 220), 2.2, Qt::SolidLine, Qt::RoundCap));
    s.p.drawArc(QRectF(c.x() - 14, c.y() - 14, 28, 28), 100 * 16, 60 * 16);
    for (int i = 0; i < 6; ++i) {
        // Six shards 60 degrees apart, turned by 15 so that none points straight along the line of
        // flight. They start at 24, just clear of the disc's radius of 20, and end at 36.
        const qreal a = i * 60 + 15;
        const QPointF base = onCircle(c, 24, 24, a);
        drawIceShard(s.p, base, onCircle(c, 36, 36, a), 5, s.a);
    }
}

void fireball(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Cast);
    const QPointF hand = s.hand(feet, Pose::Cast);
    // One ball per press, from one to three, however many repeats the input allows. The first
    // flies in front at the right; each further one is 46 behind and 2 smaller, so three have
    // sizes 14, 12 and 10, alternately lower and higher.
    const int n = std::clamp(s.presses, 1, 3);
    for (int i = 0; i < n; ++i) {
        const qreal x = s.stage.right() - 30 - i * 46;
        const QPointF c(x, hand.y() + (i % 2 ? -10 : 6));
        drawFireball(s.p, c, 14 - i * 2.0, QPointF(-1, 0.05 * (i % 2 ? 1 : -1)), s.a);
    }
    glow(s.p, hand, 14, s.a.mid, 220);
}

void flameWave(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Punch);
    const QPointF hand = s.hand(feet, Pose::Punch);
    glow(s.p, hand, 14, s.a.mid, 220);
    for (int i = 0; i < 9; ++i) {
        const qreal x = hand.x() + 4 + i * 15;
        // Nine flames from just ahead of the fist, 15 apart. Their height grows from 14 to 58,
        // give or take 4, so the wave rises as it leaves the fighter.
        drawFlame(s.p, QPointF(x, s.ground()), 15 + i * 0.6, 14 + i * 5.5 + s.rng.range(-4, 4), s.a,
                  s.rng.range(-0.05, 0.25));
    }
}

void fireRing(Scene& s)
{
    const QPointF feet = s.centre();
    const QPointF c(feet.x(), feet.y() - 4);
    // Draws one side of a flat ring of 16 flames, so that the fighter can be painted between the
    // far side and the near side. Far flames are shorter, 26 against 32, for depth.
    auto ring = [&](bool back) {
        for (int i = 0; i < 16; ++i) {
            const qreal a = i * 22.5;
            // With y pointing down, a negative sine means above the centre and thus farther away.
            // That holds for the seven flames from 202.5 to 337.5 degrees; the other nine, with
            // those exactly left and right, are in front.
            const bool isBack = std::sin(a * kPi / 180) < 0;
            if (isBack != back)
                continue;
            const QPointF base = onCircle(c, 74, 16, a);
            drawFlame(s.p, base, 14, back ? 26 : 32, s.a, s.rng.range(-0.15, 0.15));
        }
    };
    glow(s.p, QPointF(c.x(), c.y() - 24), 70, s.a.mid, 140);
    ring(true);
    s.fighter(feet, Pose::Raise);
    ring(false);
}

void blast(Scene& s)
{
    const QPointF feet = s.centre();
    const QPointF c(feet.x(), feet.y() - s.height() * 0.5);
    glow(s.p, c, 80, s.a.mid, 230);
    drawImpact(s.p, c, 56, s.a, 14, s.rng.range(0, 20));
    for (int i = 0; i < 10; ++i) {
        // Ten rays 36 degrees apart, each shifted by at most 8, so neighbours stay at least 20
        // degrees apart and don't cross.
        const qreal a = i * 36 + s.rng.range(-8, 8);
        trail(s.p, [&] {
            QPainterPath ray;
            ray.moveTo(onCircle(c, 56, 44, a));
            ray.lineTo(onCircle(c, 98, 70, a));
            return ray;
        }(), s.a, 3);
    }
    // Drawn last, since the glow and the large impact would otherwise hide the figure at their
    // centre.
    s.fighter(feet, Pose::Raise);
}

void vortex(Scene& s)
{
    const QPointF feet = s.centre();
    const QPointF c(feet.x(), feet.y() - s.height() * 0.45);
    glow(s.p, c, 70, s.a.mid, 150);
    glow(s.p, c + QPointF(10, 6), 60, s.b.mid, 130);
    // Six arms start 60 degrees apart and alternate between the two energies. Each turns 200
    // degrees while widening from 12 by 8 to 110 by 52, drawn as 30 short lines. The flatter
    // vertical radius keeps the whirl within the low stage.
    for (int arm = 0; arm < 6; ++arm) {
        const Shades& sh = arm % 2 ? s.b : s.a;
        QPainterPath spiral;
        for (int i = 0; i <= 30; ++i) {
            const qreal t = i / 30.0;
            const QPointF pt = onCircle(c, 12 + t * 98, 8 + t * 44, arm * 60 + t * 200);
            if (i == 0)
                spiral.moveTo(pt);
            else
                spiral.lineTo(pt);
        }
        trail(s.p, spiral, sh, 4);
    }
    s.fighter(feet, Pose::Raise);
    for (int i = 0; i < 5; ++i)
        drawSnowflake(s.p, onCircle(c, s.rng.range(50, 100), s.rng.range(20, 46), s.rng.range(90, 270)), 4, s.b.core);
    for (int i = 0; i < 4; ++i)
        drawFlame(s.p, onCircle(c, s.rng.range(50, 100), s.rng.range(20, 40), s.rng.range(-80, 80)) + QPointF(0, 10), 9,
                  18, s.a);
}

void risingPluses(Scene& s, QPointF centre, qreal spread, int count)
{
    for (int i = 0; i < count; ++i)
        drawPlus(s.p, centre + QPointF(s.rng.range(-spread, spread), s.rng.range(-spread * 1.2, spread * 0.2)),
                 s.rng.range(7, 11), s.a.mid);
}

void heal(Scene& s)
{
    // A move on oneself shows the fighter alone in the middle of the glow. Any other heal shows
    // two allies with a ribbon running from the hand to each.
    if (s.has("self")) {
        const QPointF feet = s.centre();
        const QPointF c(feet.x(), feet.y() - s.height() * 0.5);
        glow(s.p, c, 58, s.a.mid, 230);
        s.fighter(feet, Pose::Raise);
        risingPluses(s, c, 48, 7);
        sparkles(s, c, 56, 8, s.a.core);
        return;
    }
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Cast);
    const QPointF hand = s.hand(feet, Pose::Cast);
    Look ally = *findLook("Pellick");
    const QPointF allies[] = {{s.stage.left() + 140, s.ground()}, {s.stage.left() + 190, s.ground()}};
    for (const QPointF& at : allies) {
        // The ribbon and glow aim at the ally's trunk, at 0.4 of the fighter's height. The ally is
        // painted after them and so stands in front of the light, with the pluses over both.
        const QPointF c(at.x(), at.y() - s.height() * 0.4);
        QPainterPath ribbon;
        ribbon.moveTo(hand);
        ribbon.quadTo((hand + c) / 2 + QPointF(0, -30), c);
        trail(s.p, ribbon, s.a, 2.4);
        glow(s.p, c, 34, s.a.mid, 220);
        drawFighter(s.p, ally, at, s.height() * 0.8, Pose::Guard, true);
        risingPluses(s, c + QPointF(0, -10), 20, 3);
    }
    glow(s.p, hand, 14, s.a.mid, 220);
}

void halo(Scene& s)
{
    const QPointF feet = s.centre();
    const qreal h = s.height();
    // The root of the wings, at shoulder height. The wings are painted before the fighter so that
    // they appear to grow from the back.
    const QPointF back(feet.x(), feet.y() - h * 0.7);
    glow(s.p, back, 60, s.a.mid, 200);
    for (const qreal side : {-1.0, 1.0}) {
        for (int i = 0; i < 5; ++i) {
            QPainterPath feather;
            const QPointF root = back + QPointF(side * 6, i * 5);
            // The feathers shorten and droop from top to bottom: the first tip lies 64 out and 30
            // up from its root, the fifth 28 out and 26 down. side mirrors them for the other
            // wing.
            const QPointF tip = root + QPointF(side * (64 - i * 9), -30 + i * 14);
            feather.moveTo(root);
            // Goes out along a curve bent upwards and back along one bent slightly down, which
            // closes a leaf shape with some thickness in the middle.
            feather.quadTo((root + tip) / 2 + QPointF(0, -10), tip);
            feather.quadTo((root + tip) / 2 + QPointF(0, 6), root);
            s.p.setPen(QPen(withAlpha(s.a.edge, 220), 1.0));
            s.p.setBrush(mix(s.a.core, s.a.mid, i * 0.15));
            s.p.drawPath(feather);
        }
    }
    s.fighter(feet, Pose::Raise);
    const QPointF head = s.head(feet, Pose::Raise);
    s.p.setPen(QPen(s.a.edge, 4));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawEllipse(QRectF(head.x() - 11, head.y() - 20, 22, 7));
    s.p.setPen(QPen(s.a.core, 2));
    s.p.drawEllipse(QRectF(head.x() - 11, head.y() - 20, 22, 7));
    sparkles(s, back, 70, 8, s.a.core);
}

void smite(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Cast);
    const QPointF target(s.stage.right() - 40, s.ground());
    foe(s, target, 0.85);
    // The light widens from 20 at the top of the stage to 52 at the ground. It is painted over the
    // foe, with faint sides, so the figure still shows through.
    QPainterPath pillar;
    pillar.moveTo(target.x() - 10, s.stage.top());
    pillar.lineTo(target.x() + 10, s.stage.top());
    pillar.lineTo(target.x() + 26, s.ground());
    pillar.lineTo(target.x() - 26, s.ground());
    pillar.closeSubpath();
    QLinearGradient g(target.x() - 26, 0, target.x() + 26, 0);
    g.setColorAt(0, withAlpha(s.a.edge, 60));
    g.setColorAt(0.5, withAlpha(s.a.mid, 220));
    g.setColorAt(1, withAlpha(s.a.edge, 60));
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(g);
    s.p.drawPath(pillar);
    s.p.setPen(QPen(withAlpha(s.a.core, 230), 2.4));
    s.p.drawLine(QPointF(target.x(), s.stage.top()), QPointF(target.x(), s.ground()));
    drawImpact(s.p, QPointF(target.x(), s.ground() - 10), 20, s.a, 10);
    const QPointF hand = s.hand(feet, Pose::Cast);
    glow(s.p, hand, 16, s.a.mid, 230);
    drawMoon(s.p, QPointF(target.x() - 38, s.stage.top() + 14), 8, s.a.mid);
}

void shield(Scene& s)
{
    const QPointF feet = s.centre();
    const QPointF c(feet.x(), feet.y() - s.height() * 0.5);
    // At 0.62 of the height from the body's middle the bubble reaches past head and feet. For a
    // height of 80 the radius is 49.6, so it dips 9.6 below the ground.
    const qreal r = s.height() * 0.62;
    s.fighter(feet, Pose::Guard);
    QRadialGradient g(c, r);
    // Nearly clear in the middle and denser at the rim: the bubble is painted over the fighter,
    // who has to stay visible inside it.
    g.setColorAt(0, withAlpha(s.a.core, 20));
    g.setColorAt(0.8, withAlpha(s.a.mid, 70));
    g.setColorAt(1, withAlpha(s.a.mid, 170));
    s.p.setPen(QPen(s.a.edge, 2.2));
    s.p.setBrush(g);
    s.p.drawEllipse(c, r, r);
    s.p.setPen(QPen(withAlpha(Qt::white, 220), 2.6, Qt::SolidLine, Qt::RoundCap));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawArc(QRectF(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.6), 110 * 16, 50 * 16);
    if (s.has("spirit")) {
        for (int i = 0; i < 6; ++i)
            drawSwirl(s.p, onCircle(c, r * 1.05, r * 1.05, i * 60 + 20), 7, 1.2, withAlpha(s.a.mid, 230), 1.4, i * 60);
    } else {  // an arrow glancing off
        // The arrow stops 4 short of the rim and a small impact marks the rim at the same height.
        drawArrow(s.p, QPointF(s.stage.right() - 6, c.y() - 20), QPointF(c.x() + r + 4, c.y() - 6), QColor(150, 110, 70));
        drawImpact(s.p, QPointF(c.x() + r, c.y() - 6), 8, s.a, 8);
    }
}

void rings(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Cast);
    const QPointF hand = s.hand(feet, Pose::Cast);
    const QPointF target(s.stage.right() - 22, s.ground());
    QPainterPath path;
    path.moveTo(hand);
    // The dotted flight rises from the hand and comes down on the middle of the foe. The rings are
    // placed on this same path, so they follow it when the curve changes.
    path.cubicTo(hand + QPointF(40, -50), target + QPointF(-60, -90), target + QPointF(0, -s.height() * 0.5));
    s.p.setPen(QPen(withAlpha(s.a.core, 220), 1.6, Qt::DotLine, Qt::RoundCap));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawPath(path);
    foe(s, target, 0.8);
    // Shares of the path's length: one ring is about halfway, the other close to the foe. They
    // come after the foe so that the near one lies over it, and each is stroked dark, coloured and
    // bright from wide to narrow.
    for (const qreal t : {0.45, 0.85}) {
        const QPointF at = path.pointAtPercent(t);
        glow(s.p, at, 18, s.a.mid, 220);
        s.p.setPen(QPen(kInk, 5.2));
        s.p.drawEllipse(at, 11, 6);
        s.p.setPen(QPen(s.a.mid, 3.2));
        s.p.drawEllipse(at, 11, 6);
        s.p.setPen(QPen(s.a.core, 1.2));
        s.p.drawEllipse(at, 11, 6);
    }
}

void swarm(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Cast);
    const QPointF hand = s.hand(feet, Pose::Cast);
    const QPointF target(s.stage.right() - 20, s.ground());
    foe(s, target, 0.8);
    QPainterPath path;
    path.moveTo(hand);
    path.cubicTo(hand + QPointF(50, -50), target + QPointF(-70, 10), target + QPointF(-6, -s.height() * 0.55));
    for (int i = 0; i < 46; ++i) {
        // A power below 1 moves the insects towards the target: an even draw of 0.5 becomes about
        // 0.62. The result stays between 0 and 1, as pointAtPercent needs, for draws in that
        // range.
        const qreal t = std::pow(s.rng.unit(), 0.7);
        // The scatter grows along the way, from about 5 to either side at the hand to about 17 at
        // the foe, so a thin stream opens into a cloud.
        const QPointF at = path.pointAtPercent(t) + QPointF(s.rng.range(-12, 12), s.rng.range(-12, 12)) * (0.4 + t);
        s.p.setPen(Qt::NoPen);
        s.p.setBrush(withAlpha(Qt::white, 190));
        // The two pale wings go under the body, which is painted last. Two bodies in three take
        // the edge colour and the third the middle one.
        s.p.drawEllipse(at + QPointF(-1.4, -2.2), 2.0, 1.3);
        s.p.drawEllipse(at + QPointF(1.4, -2.2), 2.0, 1.3);
        s.p.setPen(QPen(kInk, 0.8));
        s.p.setBrush(i % 3 ? s.a.edge : s.a.mid);
        s.p.drawEllipse(at, 2.4, 1.6);
    }
}

void beam(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Guard);
    // Moved slightly forward and up from the head point to where the eye is; the beam and the glow
    // both start here.
    const QPointF eye = s.head(feet, Pose::Guard) + QPointF(4, -1);
    const QPointF end(s.stage.right() - 4, eye.y() + 10);
    QPainterPath ray;
    ray.moveTo(eye);
    ray.lineTo(end);
    s.p.setPen(QPen(withAlpha(s.a.edge, 120), 14, Qt::SolidLine, Qt::RoundCap));
    // The ray is a single straight line with no area, so only the pen shows, whatever brush the
    // figure left behind.
    s.p.drawPath(ray);
    s.p.setPen(QPen(s.a.mid, 7, Qt::SolidLine, Qt::RoundCap));
    s.p.drawPath(ray);
    s.p.setPen(QPen(s.a.core, 2.4, Qt::SolidLine, Qt::RoundCap));
    s.p.drawPath(ray);
    glow(s.p, eye, 14, s.a.core, 240);
    // Painted after the beam, so that the beam ends behind the foe; the impact then goes on top of
    // it.
    foe(s, QPointF(s.stage.right() - 34, s.ground()), 0.8);
    drawImpact(s.p, QPointF(s.stage.right() - 30, end.y() - 2), 12, s.a, 9);
}

void volley(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Cast);
    const QPointF hand = s.hand(feet, Pose::Cast);
    for (int i = -2; i <= 2; ++i) {
        const qreal a = i * 12.0 * kPi / 180;
        // Five arrows spread from -24 to 24 degrees. The outer ones fly less far, 118, 124 and 130
        // from the outside in, which rounds the front of the volley. Each is 34 long, and its
        // dotted trace runs from 18 off the hand to just behind the arrow's tail.
        const qreal len = 130 - std::abs(i) * 6;
        const QPointF tip = hand + QPointF(std::cos(a) * len, std::sin(a) * len);
        drawArrow(s.p, hand + QPointF(std::cos(a) * (len - 34), std::sin(a) * (len - 34)), tip, QColor(190, 140, 80));
        s.p.setPen(QPen(withAlpha(s.a.core, 140), 1.0, Qt::DotLine));
        s.p.drawLine(hand + QPointF(std::cos(a) * 18, std::sin(a) * 18),
                     hand + QPointF(std::cos(a) * (len - 36), std::sin(a) * (len - 36)));
    }
}

void darts(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Cast);
    const QPointF hand = s.hand(feet, Pose::Cast);
    foe(s, QPointF(s.stage.left() + 140, s.ground()), 0.8);
    foe(s, QPointF(s.stage.left() + 186, s.ground()), 0.8);
    // One dart crosses the whole stage and is painted after both foes, so it seems to go through
    // them. The two impacts share the foes' x values and must move with them.
    drawArrow(s.p, hand + QPointF(10, 0), QPointF(s.stage.right() - 4, hand.y() + 4), QColor(190, 140, 80));
    drawSpeedLines(s.p, QRectF(hand.x() + 10, hand.y() - 6, 70, 12), 3, s.a.core, s.rng);
    drawImpact(s.p, QPointF(s.stage.left() + 140, hand.y() + 2), 8, s.a, 8);
    drawImpact(s.p, QPointF(s.stage.left() + 186, hand.y() + 3), 8, s.a, 8);
}

void stars(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Cast);
    const QPointF hand = s.hand(feet, Pose::Cast);
    for (int i = -1; i <= 1; ++i) {
        // Three stars at -16, 0 and 16 degrees, all 110 from the hand. The speed lines stay level
        // behind each instead of following its angle.
        const qreal a = i * 16.0 * kPi / 180;
        const QPointF at = hand + QPointF(std::cos(a) * 110, std::sin(a) * 110);
        drawSpeedLines(s.p, QRectF(at.x() - 50, at.y() - 4, 38, 8), 2, s.a.core, s.rng);
        drawShuriken(s.p, at, 10, s.rng.range(0, 90));
    }
}

void shards(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Cast);
    const QPointF hand = s.hand(feet, Pose::Cast);
    // Four to six bones: presses is at least 1, and repeats beyond the third add no more.
    for (int i = 0; i < 3 + std::min(s.presses, 3); ++i) {
        const QPointF at(hand.x() + 26 + i * 24, hand.y() + s.rng.range(-12, 12));
        QPainterPath bone;
        bone.addRoundedRect(QRectF(at.x() - 9, at.y() - 2, 18, 4), 2, 2);
        for (const qreal dx : {-9.0, 9.0})
            for (const qreal dy : {-2.5, 2.5})
                bone.addEllipse(at + QPointF(dx, dy), 2.6, 2.6);
        QTransform t;
        // The last call acts first on a point: the bone is moved to the origin, turned, then moved
        // back, so it spins about its own middle. Only the path is turned and the painter stays
        // upright.
        t.translate(at.x(), at.y());
        t.rotate(s.rng.range(-50, 50));
        t.translate(-at.x(), -at.y());
        glow(s.p, at, 12, s.a.mid, 180);
        s.p.setPen(QPen(kInk, 1.0));
        s.p.setBrush(QColor(236, 230, 214));
        // The bar and its four knobs overlap. simplified merges them into one outline; otherwise
        // ink lines would cross the bone and the default fill rule would leave gaps in the
        // overlaps.
        s.p.drawPath(t.map(bone.simplified()));
    }
    drawImpact(s.p, QPointF(s.stage.right() - 20, hand.y()), 16, s.a, 10);
}

void notes(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Cast);
    const QPointF hand = s.hand(feet, Pose::Cast);
    for (int i = 0; i < 5; ++i) {
        const QPointF at(hand.x() + 14 + i * 22, hand.y() + std::sin(i * 1.4) * 12);
        drawNote(s.p, at, 10, mix(s.a.core, s.a.mid, i % 2 ? 0.6 : 0.2), i % 2);
    }
    // The foe drifts off to sleep.
    const QPointF at(s.stage.right() - 26, s.ground());
    s.p.save();
    s.p.translate(at);
    s.p.rotate(-20);
    s.p.translate(-at);
    foe(s, at, 0.8);
    s.p.restore();
    const QString zs[] = {QStringLiteral("z"), QStringLiteral("Z"), QStringLiteral("Z")};
    // Each letter is farther right, higher and larger than the one before, with sizes 10, 13 and
    // 16, so they seem to drift up from the sleeper.
    for (int i = 0; i < 3; ++i)
        drawTitle(s.p, zs[i], QRectF(s.stage.right() - 54 + i * 11, s.stage.top() + 16 - i * 9, 14, 14), s.a.core, kInk,
                  10 + i * 3, Qt::AlignCenter, 2.2);
}

// Chooses what the fighter turns into: the look whose entry is its own with "EX" added, if there
// is one, otherwise a random look. The result refers to the shared look table and is not a copy.
const Look& otherForm(Scene& s)
{
    if (const Look* ex = findLook(std::string(s.look.entry) + "EX"))
        return *ex;
    const std::span<const Look> all = looks();
    for (;;) {
        const Look& pick = all[std::size_t(s.rng.below(int(all.size())))];
        // Passes over the fighter itself, the template and looks with a second body colour,
        // drawing again until one fits. The table has to hold at least one such look, as nothing
        // else ends the loop. The number of draws varies with the misses, which shifts the random
        // details that follow.
        if (pick.entry != s.look.entry && pick.entry != "Template" && pick.body2 == 0)
            return pick;
    }
}

void mimic(Scene& s)
{
    const QPointF from(s.stage.left() + 44, s.ground());
    const QPointF to(s.stage.right() - 44, s.ground());
    const Look& form = otherForm(s);
    // The old form is faded and the new one is painted in full, with a swirl and a short arrow
    // between them to show the direction of the change.
    s.p.setOpacity(0.55);
    s.fighter(from, Pose::Guard);
    s.p.setOpacity(1.0);
    const QPointF mid((from.x() + to.x()) / 2, s.ground() - s.height() * 0.5);
    drawSwirl(s.p, mid, 24, 2.2, s.a.mid, 2.2);
    sparkles(s, mid, 34, 7, s.a.core);
    QPainterPath arrow;
    arrow.moveTo(mid + QPointF(30, 20));
    arrow.lineTo(mid + QPointF(44, 20));
    trail(s.p, arrow, s.a, 3);
    glow(s.p, QPointF(to.x(), to.y() - s.height() * 0.5), 40, QColor(form.glow), 160);
    drawFighter(s.p, form, to, s.height(), Pose::Guard);
}

void echo(Scene& s)
{
    const QPointF feet(s.stage.center().x() + 20, s.ground());
    const Pose pose = Pose::Punch;
    for (int i = 3; i >= 1; --i) {
        // Copies stand 72, 48 and 24 behind with opacities 0.22, 0.44 and 0.66. Going from far to
        // near lets each stronger figure cover the weaker one behind it.
        s.p.setOpacity(0.22 * (4 - i));
        s.fighter(feet - QPointF(i * 24, 0), pose);
    }
    s.p.setOpacity(1.0);
    glow(s.p, QPointF(feet.x(), feet.y() - s.height() * 0.5), 40, s.a.mid, 120);
    s.fighter(feet, pose);
    drawImpact(s.p, s.hand(feet, pose) + QPointF(10, 0), 12, s.a, 9);
}

void twin(Scene& s)
{
    const QPointF one(s.stage.center().x() - 30, s.ground());
    const QPointF two(s.stage.center().x() + 34, s.ground());
    // A copy, so the fighter's own look keeps its colours. Body, hair and skin turn dark while the
    // trim takes the look's second glow, which ties the shadow to its owner.
    Look shade = s.look;
    shade.body = qRgb(40, 36, 62);
    shade.hair = qRgb(52, 46, 80);
    shade.skin = qRgb(70, 64, 100);
    shade.trim = s.look.glow2;
    glow(s.p, QPointF(two.x(), two.y() - s.height() * 0.5), 44, s.a.edge, 200);
    // The shadow comes first so that the real fighter lies on top where their poses overlap.
    drawFighter(s.p, shade, two, s.height(), Pose::Punch);
    s.fighter(one, Pose::Punch);
    sparkles(s, QPointF(two.x(), two.y() - s.height() * 0.5), 40, 6, s.a.core);
}

void vanish(Scene& s)
{
    const QPointF feet = s.centre();
    // The smoke goes down first and the fighter is then painted over it at 0.3, so the smoke shows
    // through the body.
    for (int i = 0; i < 8; ++i)
        glow(s.p, feet + QPointF(s.rng.range(-50, 50), -s.rng.range(0, s.height() * 0.8)), s.rng.range(14, 24),
             QColor(200, 200, 216), 200);
    s.p.setOpacity(0.3);
    s.fighter(feet, Pose::Guard);
    s.p.setOpacity(1.0);
    sparkles(s, QPointF(feet.x(), feet.y() - s.height() * 0.5), 54, 8, s.a.core);
    drawShuriken(s.p, QPointF(feet.x() + 70, s.stage.top() + 20), 8, 20);
}

// Shows a faint fighter in the middle with a dashed leap to an ally on the left, a foe on the
// right, or both when one picture serves several pages. With neither flag set only the fading
// fighter would remain; movePicture makes sure one is set.
void blink(Scene& s, bool toAlly, bool toFoe)
{
    const QPointF here(s.stage.center().x(), s.ground());
    s.p.setOpacity(0.4);
    s.fighter(here, Pose::Guard);
    s.p.setOpacity(1.0);
    sparkles(s, QPointF(here.x(), here.y() - s.height() * 0.5), 30, 6, s.a.core);
    // Paints one landing: the arc, a coloured ring on the ground, then the figure standing in it.
    // The last argument chooses that figure: true gives the ally in its own colours, unmirrored,
    // and false the grey foe.
    auto jump = [&](QPointF to, const QColor& mark, bool mirrored) {
        QPainterPath arc;
        arc.moveTo(here.x(), here.y() - s.height() * 0.8);
        arc.quadTo((here.x() + to.x()) / 2, s.stage.top() + 2, to.x(), to.y() - s.height() * 0.9);
        s.p.setPen(QPen(withAlpha(s.a.core, 230), 1.8, Qt::DashLine, Qt::RoundCap));
        s.p.setBrush(Qt::NoBrush);
        s.p.drawPath(arc);
        s.p.setPen(QPen(mark, 2.4));
        s.p.drawEllipse(QPointF(to.x(), to.y() - 1), 22, 5);
        if (mirrored)
            drawFighter(s.p, *findLook("Pellick"), to, s.height() * 0.8, Pose::Guard, false);
        else
            foe(s, to, 0.8);
        sparkles(s, QPointF(to.x(), to.y() - s.height() * 0.9), 14, 4, s.a.core);
    };
    if (toAlly)
        jump(QPointF(s.stage.left() + 30, s.ground()), QColor(90, 220, 120), true);
    if (toFoe)
        jump(QPointF(s.stage.right() - 30, s.ground()), QColor(240, 80, 70), false);
}

void summon(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Raise);
    const qreal size = s.stage.height() + 6;
    // A square 6 larger than the stage is high, so it sticks out by 3 above and below to give the
    // blade the most room.
    const QRectF blade(s.stage.center().x() + 50 - size / 2, s.stage.top() - 3, size, size);
    glow(s.p, blade.center(), 50, s.a.mid, 200);
    drawItem(s.p, ItemKind::FrostBlade, blade, -20);
    sparkles(s, blade.center(), 44, 9, s.a.core);
}

void cleave(Scene& s)
{
    const QPointF feet(s.stage.left() + 70, s.ground());
    s.fighter(feet, Pose::Punch);
    const qreal h = s.height();
    QPainterPath slash;
    slash.moveTo(feet + QPointF(h * 0.1, -h * 1.05));
    // The outer edge of the slash; the next curve returns to the start along a flatter line, which
    // leaves a crescent. At a height of 80 it runs from 8 ahead and 84 up to 72 ahead and 4 up.
    slash.quadTo(feet + QPointF(h * 1.05, -h * 0.9), feet + QPointF(h * 0.9, -h * 0.05));
    slash.quadTo(feet + QPointF(h * 0.8, -h * 0.75), feet + QPointF(h * 0.1, -h * 1.05));
    QLinearGradient g(feet + QPointF(0, -h), feet + QPointF(h, 0));
    g.setColorAt(0, withAlpha(s.a.core, 60));
    g.setColorAt(1, withAlpha(s.a.core, 240));
    s.p.setPen(QPen(s.a.mid, 1.4));
    s.p.setBrush(g);
    s.p.drawPath(slash);
    foe(s, QPointF(s.stage.right() - 24, s.ground()), 0.8);
    drawImpact(s.p, QPointF(s.stage.right() - 30, s.ground() - h * 0.5), 12, s.a, 9);
}

void spikes(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Cast);
    for (int i = 0; i < 6; ++i) {
        // Spikes 22 apart grow from 14 to 54 away from the caster, each with a smaller one at 0.6
        // of its height beside it. All start 2 below the ground line so that no gap shows under
        // them.
        const qreal x = feet.x() + 40 + i * 22;
        const qreal h = 14 + i * 8;
        drawIceShard(s.p, QPointF(x, s.ground() + 2), QPointF(x + s.rng.range(-4, 6), s.ground() - h), 9 + i, s.a);
        drawIceShard(s.p, QPointF(x + 8, s.ground() + 2), QPointF(x + 14, s.ground() - h * 0.6), 6, s.a);
    }
    for (int i = 0; i < 5; ++i)
        drawSnowflake(s.p, QPointF(feet.x() + s.rng.range(40, 170), s.stage.top() + s.rng.range(6, 40)), 3.5, s.a.core);
}

void barrage(Scene& s)
{
    const QPointF feet = s.left();
    s.fighter(feet, Pose::Cast);
    const QPointF hand = s.hand(feet, Pose::Cast);
    for (int i = 0; i < 8; ++i) {
        // Two rows of four, 26 apart, with every second missile 12 lower and slightly jittered
        // sideways. Odd ones are ice in the second energy and even ones fire in the first, so each
        // column keeps one kind.
        const QPointF at(hand.x() + 30 + (i % 4) * 30 + s.rng.range(-4, 4), hand.y() - 30 + (i / 4) * 26 + (i % 2) * 12);
        if (i % 2)
            drawIceShard(s.p, at - QPointF(14, 0), at + QPointF(8, 0), 6, s.b);
        else
            drawFireball(s.p, at, 6, QPointF(-1, 0), s.a);
    }
}

void cataclysm(Scene& s)
{
    const QPointF feet = s.centre();
    const qreal g = s.ground();
    // The ground splits open and pillars break out of it.
    QPainterPath rift;
    rift.moveTo(s.stage.left() + 4, g - 2);
    // Ten steps of 22.6 make a rift 226 wide that zigzags 4 below and 3 above its line. It is
    // stroked twice, as a wide dim edge and a thin bright core.
    for (int i = 1; i <= 10; ++i)
        rift.lineTo(s.stage.left() + 4 + i * 22.6, g - 2 + (i % 2 ? 4 : -3));
    s.p.setPen(QPen(withAlpha(s.a.edge, 200), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawPath(rift);
    s.p.setPen(QPen(s.a.core, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    s.p.drawPath(rift);
    for (int i = 0; i < 4; ++i) {
        const qreal x = s.stage.left() + 24 + i * 64;
        // Leaves room for the fighter in the middle. The test comes before the height is drawn, so
        // a skipped pillar uses no random number, while the colours of the others still follow
        // their index.
        if (std::abs(x - feet.x()) < 30)
            continue;
        const Shades& sh = i % 2 ? s.b : s.a;
        QPainterPath pillar;
        const qreal h = s.rng.range(s.height() * 0.7, s.height() * 1.0);
        pillar.moveTo(x - 12, g);
        // Two curves meet in a point at the top, so the pillar is 24 wide at the ground and
        // narrows to a spike.
        pillar.quadTo(x - 6, g - h * 0.6, x, g - h);
        pillar.quadTo(x + 6, g - h * 0.6, x + 12, g);
        pillar.closeSubpath();
        QLinearGradient pg(x, g - h, x, g);
        pg.setColorAt(0, withAlpha(sh.core, 120));
        pg.setColorAt(1, sh.mid);
        glow(s.p, QPointF(x, g - h * 0.5), h * 0.5, sh.mid, 140);
        s.p.setPen(QPen(withAlpha(sh.edge, 220), 1.2));
        s.p.setBrush(pg);
        s.p.drawPath(pillar);
    }
    for (int i = 0; i < 6; ++i)
        drawRock(s.p, QPointF(s.rng.range(s.stage.left() + 10, s.stage.right() - 10), g - s.rng.range(20, s.height())),
                 s.rng.range(3, 6), QColor(130, 110, 100), s.rng);
    // Painted last, to stand in front of the rift, pillars and flying rocks.
    s.fighter(feet, Pose::Raise);
}

// The rows of caps: one per page that shares the picture (labelled by the
// bracketed part of its name), plus the continuation line's alternative.
struct CapRow {
    QString label;
    std::vector<Cap> caps;
};

// The first row is always the first page's main input, which movePicture reads to count presses
// and detect a run. Rows follow the order of the pages, and an alternative comes straight after
// the page it belongs to.
std::vector<CapRow> capRows(std::span<const content::MovePage* const> pages)
{
    constexpr std::string_view kInput = "Input method: ";
    std::vector<CapRow> rows;
    for (const content::MovePage* page : pages) {
        QString label;
        if (pages.size() > 1) {
            const QString topic = qs(page->topic);
            // From the first opening to the last closing bracket, so nested brackets stay whole:
            // "Step (left)" gives "left:". A name without a proper pair gets no label, and neither
            // does a page that has the picture to itself.
            const auto open = topic.indexOf(u'(');
            const auto close = topic.lastIndexOf(u')');
            if (open >= 0 && close > open)
                label = topic.mid(open + 1, close - open - 1) + u':';
        }
        rows.push_back({label, parseInput(afterPrefix(page->input, kInput))});
        const std::string_view follow = page->followOn;
        // Only a continuation that starts with a blank is taken as another input; empty text or
        // any other start adds no row.
        if (!follow.empty() && follow.front() == ' ')
            rows.push_back({QStringLiteral("or"), parseInput(follow)});
    }
    return rows;
}

// Finds the title for pages that share a picture: the longest common start of their names, cut at
// a bracket. "Step (left)" and "Step (right)" share "Step (", which becomes "Step". Names with
// nothing in common fall back to the first page's name. pages must not be empty.
QString sharedName(std::span<const content::MovePage* const> pages)
{
    QString name = qs(pages.front()->topic);
    for (const content::MovePage* page : pages) {
        const QString other = qs(page->topic);
        int n = 0;
        while (n < name.size() && n < other.size() && name[n] == other[n])
            ++n;
        name.truncate(n);
    }
    const auto bracket = name.indexOf(u'(');
    if (bracket >= 0)
        name.truncate(bracket);
    name = name.trimmed();
    return name.isEmpty() ? qs(pages.front()->topic).trimmed() : name;
}

}  // namespace

// Paints on a layer in a fixed order: the effect, then the title, then the caps, so that an effect
// that spills over its stage doesn't cover the text. Where several pages share the picture, the
// first one decides the look, effect, colours and random seed; the others add to the title, the
// caps and the direction of a blink.
QImage movePicture(std::span<const content::MovePage* const> pages)
{
    if (pages.empty())
        throw std::runtime_error("a move picture without a page");
    const content::MovePage& page = *pages.front();
    const Look* look = findLook(page.entry);
    if (!look)
        throw std::runtime_error("no look for the move page entry \"" + std::string(page.entry) + "\"");

    QImage layer = newLayer();
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);

    const std::vector<CapRow> rows = capRows(pages);
    const qreal rowHeight = rows.size() > 1 ? 16 : 19;
    // Measured up from the bottom, with 2 between rows and 3 below: one row takes 21 and two take
    // 36. The stage gets what is left, so more rows mean a smaller fighter.
    const qreal capsTop = kBoxHeight - 3 - rows.size() * (rowHeight + 2);
    const std::string name = lower(page.topic);
    const Effect effect = content::moveArtOf(page).effect;

    Shades energy = shadesOf(*look);
    // Copied before the name is looked at, so a move with a colour of its own still has the look's
    // colour as its second energy.
    Shades second = energy;
    auto named = [&](std::initializer_list<std::string_view> words) {
        return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return hasWord(name, w); });
    };
    // The first group that matches wins, so a name with both "frost" and "ember" turns to ice. The
    // words "spin" and "blade" count only for an ice look. With no match the look's own shades
    // stay.
    if (named({"frost", "rime", "ice"}) || (look->element == Element::Ice && named({"spin", "blade"})))
        energy = iceShades();
    else if (named({"cinder", "scorch", "pyre", "flash", "ember"}))
        energy = fireShades();
    else if (named({"mend"}))
        energy = healShades();
    else if (named({"grace", "temple"}))
        energy = holyShades();
    else if (named({"shade"}))
        energy = darkShades();
    // Comes after the name tests because it overrides them: these pictures need fire and ice side
    // by side, whatever the move is called.
    if (look->element == Element::FireIce || effect == Effect::Vortex) {
        energy = fireShades();
        second = iceShades();
    }

    std::vector<Cap> first = rows.empty() ? std::vector<Cap>{} : rows.front().caps;
    int presses = 1;
    // Counts how often the move can be pressed: one, plus one for each optional key, plus two for
    // a More cap. One optional key and a More cap give 4; fireball and shards limit the number
    // themselves.
    for (const Cap& cap : first)
        if (cap.optional && cap.kind == Cap::Kind::Key)
            ++presses;
        else if (cap.kind == Cap::Kind::More)
            presses += 2;
    // RUN has to come first and be followed by something, so an input that is only RUN isn't drawn
    // as a running attack. A jump counts as airborne only within such an input.
    const bool running = !first.empty() && first.front().kind == Cap::Kind::Wide && first.front().text == u"RUN"
        && first.size() > 1;
    const bool airborne = running && std::any_of(first.begin(), first.end(), [](const Cap& c) {
        return c.kind == Cap::Kind::Key && c.text == u"J";
    });

    // The values follow the order of Scene's fields, so moving a field means changing this line.
    // The random sequence is seeded from the picture's file name, which gives each picture its own
    // details. The stage lies between y 26, under the title, and 2 above the caps.
    Scene s{p, *look, name, energy, second, Rng(page.pictureFile), QRectF(3, 26, kBoxWidth - 6, capsTop - 28)};
    s.running = running;
    s.airborne = airborne;
    s.presses = presses;

    // There is no default: an effect without a case would leave a picture with only title and
    // caps.
    switch (effect) {
    case Effect::Strike: strike(s); break;
    case Effect::Kick: kick(s); break;
    case Effect::Spin: spin(s); break;
    case Effect::Dash: dash(s); break;
    case Effect::Bolt: bolt(s); break;
    case Effect::Orb: orb(s); break;
    case Effect::Fireball: fireball(s); break;
    case Effect::FlameWave: flameWave(s); break;
    case Effect::FireRing: fireRing(s); break;
    case Effect::Blast: blast(s); break;
    case Effect::Vortex: vortex(s); break;
    case Effect::Heal: heal(s); break;
    case Effect::Halo: halo(s); break;
    case Effect::Shield: shield(s); break;
    case Effect::Rings: rings(s); break;
    case Effect::Swarm: swarm(s); break;
    case Effect::Beam: beam(s); break;
    case Effect::Volley: volley(s); break;
    case Effect::Darts: darts(s); break;
    case Effect::Stars: stars(s); break;
    case Effect::Shards: shards(s); break;
    case Effect::Notes: notes(s); break;
    case Effect::Mimic: mimic(s); break;
    case Effect::Echo: echo(s); break;
    case Effect::Twin: twin(s); break;
    case Effect::Vanish: vanish(s); break;
    case Effect::Blink: {
        bool ally = false;
        bool foeSide = false;
        // Looks at all pages, since one may be about the ally and another about the foe. Here the
        // words are found anywhere in the name, not just at the start of a word.
        for (const content::MovePage* shared : pages) {
            const std::string topic = lower(shared->topic);
            ally = ally || topic.find("ally") != std::string::npos;
            foeSide = foeSide || topic.find("foe") != std::string::npos;
        }
        // A name that mentions neither is shown as a leap to a foe, so the picture always has a
        // landing place.
        if (!ally && !foeSide)
            foeSide = true;
        blink(s, ally, foeSide);
        break;
    }
    case Effect::Summon: summon(s); break;
    case Effect::Cleave: cleave(s); break;
    case Effect::Spikes: spikes(s); break;
    case Effect::Barrage: barrage(s); break;
    case Effect::Cataclysm: cataclysm(s); break;
    case Effect::Smite: smite(s); break;
    }

    const QString title = pages.size() > 1 ? sharedName(pages) : qs(page.topic).trimmed();
    drawCaption(p, title, 2, 22, mix(energy.mid, Qt::white, 0.5), 18);
    qreal y = capsTop;
    for (const CapRow& row : rows) {
        std::vector<Cap> line;
        // The label travels as a cap of its own at the head of the row, so drawCaps lays it out
        // with the keys. A row without one starts at its first key.
        if (!row.label.isEmpty())
            line.push_back({Cap::Kind::Label, row.label, false});
        line.insert(line.end(), row.caps.begin(), row.caps.end());
        drawCaps(p, line, QRectF(6, y, kBoxWidth - 12, rowHeight), kLabel);
        y += rowHeight + 2;
    }
    // The painter has to be finished with the layer before the image is read and flattened.
    p.end();
    return flattenOnKey(layer);
}

}  // namespace artgen
