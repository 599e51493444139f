// The pictures of the "About", "Weapons" and "Game Modes" pages: the standard
// moves, the commands and the hostages; the twelve items with their throw
// input; and a scene for each game mode.
#include "tools/artgen/pictures.h"

#include "tools/artgen/fighter.h"
#include "tools/artgen/items.h"
#include "tools/artgen/keycaps.h"
#include "tools/artgen/symbols.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

// The one colour passed to drawCaps in this code, so key rows look alike on the move, command and
// weapon pictures.
const QColor kLabel(226, 232, 255);

// The length is passed explicitly because a string_view need not end in a null character; the
// bytes are read as UTF-8.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Turns the null of a failed findLook into an exception, so callers can use the result unchecked
// and a misspelt name stops the picture. The result is a reference to the found look: a caller
// that wants other colours must copy it first, as hostageLook and armyClash do.
const Look& lookOf(std::string_view name)
{
    const Look* look = findLook(name);
    if (!look)
        throw std::runtime_error("no look for \"" + std::string(name) + "\"");
    return *look;
}

// The page's lines of the form "Name = input" or "Name: input" whose input is
// nothing but buttons and arrows.
struct NamedInput {
    QString name;
    std::vector<Cap> caps;
};

// Splits each line at the first separator and keeps it only if parseInput makes the rest into
// keys, plus signs or a wide "RUN". Prose that happens to contain the separator is thus dropped
// rather than drawn as half an input. Page order is kept, and names are trimmed so that they can
// be compared.
std::vector<NamedInput> namedInputs(const content::ReferencePage& page, std::string_view separator)
{
    std::vector<NamedInput> out;
    for (const content::PageLine& line : page.lines) {
        const auto at = line.text.find(separator);
        if (at == std::string_view::npos)
            continue;
        std::vector<Cap> caps = parseInput(line.text.substr(at + separator.size()));
        // The test for empty is needed because all_of is true for an empty range; without it a
        // line with nothing after the separator could be listed with no keys.
        const bool onlyKeys = !caps.empty() && std::all_of(caps.begin(), caps.end(), [](const Cap& c) {
            return c.kind == Cap::Kind::Key || c.kind == Cap::Kind::Plus
                || (c.kind == Cap::Kind::Wide && c.text == u"RUN");
        });
        if (onlyKeys)
            out.push_back({qs(line.text.substr(0, at)).trimmed(), std::move(caps)});
    }
    return out;
}

// Only the lines that name an input after "Throwing: ".
std::vector<Cap> throwCaps(const content::ReferencePage& page)
{
    // The prefix ends in a blank, so the input starts right after it. A line shorter than the
    // prefix is harmless: substr(0, n) is cut to what is there and the comparison fails. The first
    // matching line wins.
    constexpr std::string_view kThrow = "Throwing: ";
    for (const content::PageLine& line : page.lines)
        if (line.text.substr(0, kThrow.size()) == kThrow)
            return parseInput(line.text.substr(kThrow.size()));
    // An empty list tells itemPicture to leave out the throw row and give the item the whole
    // height.
    return {};
}

QImage standardMoves(const content::ReferencePage& page)
{
    QImage layer = newLayer();
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    drawCaption(p, qs(page.topic), 2, 22, QColor(142, 186, 255), 18);
    const Look& hero = lookOf("Ervane");
    const Look& foe = lookOf("Pellick");
    // The generator is started from the page's picture path, so the scatter of the lines is tied
    // to the page and not to a clock.
    Rng rng(content::picturePath(page));

    // Run: leaning forward with speed lines behind.
    drawSpeedLines(p, QRectF(4, 52, 34, 44), 5, QColor(200, 220, 255), rng);
    drawFighter(p, hero, QPointF(42, 112), 70, Pose::Dash);
    // Dodge: a fading after-image where the fighter was.
    p.setOpacity(0.35);
    // The faint figure is drawn first and 20 pixels to the left, so the solid one overlaps it.
    // Opacity is painter state and must go back to 1 before the solid figure, or all that follows
    // would be faint too.
    drawFighter(p, hero, QPointF(106, 112), 70, Pose::Guard);
    p.setOpacity(1.0);
    drawFighter(p, hero, QPointF(126, 112), 70, Pose::Guard, true);
    p.setPen(QPen(QColor(200, 220, 255), 1.8, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 30 and sweeping 120 degrees gives the top of the ellipse, from 30 to 150 degrees, as a
    // hop over the two figures.
    p.drawArc(QRectF(100, 36, 32, 20), 30 * 16, 120 * 16);
    // Grip Other: holding a reeling opponent.
    drawFighter(p, foe, QPointF(208, 112), 66, Pose::Guard, true);
    // Drawn after the opponent so that the gripping arm lies on top of it.
    drawFighter(p, hero, QPointF(182, 112), 70, Pose::Punch);
    for (int i = 0; i < 3; ++i)
        drawStar(p, QPointF(198 + i * 9, 42 - (i % 2) * 4), 3.6, 1.6, 5, QColor(255, 230, 90));

    const std::vector<NamedInput> inputs = namedInputs(page, " = ");
    // Centres of three columns. Each box is 76 wide, so they cover 2 to 78, 81 to 157 and 160 to
    // 236 and leave gaps of 3.
    const qreal columns[] = {40, 119, 198};
    const char* names[] = {"Run", "Dodge", "Grip Other"};
    for (int i = 0; i < 3; ++i) {
        const QRectF labelBox(columns[i] - 38, 112, 76, 14);
        drawTitle(p, QString::fromLatin1(names[i]), labelBox, QColor(255, 226, 140), kInk, 12, Qt::AlignCenter, 2.5);
        // The titles are fixed, but the keys come from the page, matched by name without regard to
        // case. A move the page doesn't list keeps its title and gets no keys, with no error; two
        // lines of the same name would be drawn over each other.
        for (const NamedInput& input : inputs)
            if (input.name.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
                drawCaps(p, input.caps, QRectF(columns[i] - 38, 128, 76, 17), kLabel);
    }
    // Painting must be finished before the layer is handed to flattenOnKey, which works on the
    // image itself.
    p.end();
    return flattenOnKey(layer);
}

QImage commands(const content::ReferencePage& page)
{
    QImage layer = newLayer();
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    drawCaption(p, qs(page.topic), 2, 22, QColor(142, 186, 255), 18);
    const Look& leader = lookOf("Kellamor");
    const Look& ally = lookOf("Pellick");
    drawFighter(p, leader, QPointF(30, 144), 92, Pose::Cast);
    // A speech bubble over the leader.
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(6, 28, 40, 22), 8, 8);
    QPainterPath tail;
    tail.moveTo(24, 48);
    tail.lineTo(32, 58);
    tail.lineTo(32, 48);
    tail.closeSubpath();
    // Uniting the shapes gives a single outline, so no line is drawn where the tail joins the
    // bubble. The tail starts at 48, 2 above the bubble's lower edge at 50, so that the two really
    // overlap.
    bubble = bubble.united(tail);
    p.setPen(QPen(kInk, 1.3));
    p.setBrush(QColor(250, 250, 255));
    p.drawPath(bubble);
    drawTitle(p, QStringLiteral("!"), QRectF(6, 28, 40, 22), QColor(200, 40, 40), kInk, 17, Qt::AlignCenter, 0);

    const std::vector<NamedInput> inputs = namedInputs(page, ": ");
    // Rows start at 30 and step by 25 for as many inputs as the page yields, with no limit. Three
    // rows end at 100, about where the heads of the small fighters begin (feet at 146, size 46); a
    // fourth would start at 105 and be painted over by them.
    qreal y = 30;
    for (const NamedInput& input : inputs) {
        drawTitle(p, input.name, QRectF(66, y, 48, 20), QColor(255, 226, 140), kInk, 14, Qt::AlignLeft, 2.5);
        drawCaps(p, input.caps, QRectF(116, y + 1, 118, 18), kLabel, Qt::AlignLeft);
        y += 25;
    }
    drawFighter(p, ally, QPointF(150, 146), 46, Pose::Guard, true);
    drawFighter(p, ally, QPointF(186, 146), 46, Pose::Guard, true);
    drawFighter(p, lookOf("Corvald"), QPointF(222, 146), 46, Pose::Guard, true);
    p.end();
    return flattenOnKey(layer);
}

// Works on a copy, so the recolouring doesn't reach the look that other pictures fetch by the same
// name.
Look hostageLook()
{
    Look look = lookOf("Pellick");
    look.body = qRgb(34, 48, 140);
    look.trim = qRgb(20, 28, 90);
    look.skin = qRgb(70, 90, 190);
    look.hair = qRgb(24, 32, 110);
    return look;
}

QImage hostages(const content::ReferencePage& page)
{
    QImage layer = newLayer();
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    drawCaption(p, qs(page.topic), 2, 22, QColor(142, 186, 255), 18);
    // The post and the tied-up hostage.
    p.setPen(QPen(kInk, 1.3));
    p.setBrush(QColor(130, 86, 44));
    p.drawRoundedRect(QRectF(140, 40, 9, 106), 2, 2);
    const Look hostage = hostageLook();
    drawFighter(p, hostage, QPointF(150, 144), 88, Pose::Guard, true);
    // The ropes are drawn twice over the same lines: dark at width 4.0, then light at 2.2, which
    // leaves an edge of 0.9 on each side. Both loops must use the same heights, and both come
    // after the figure so that the ropes lie across it.
    p.setPen(QPen(kInk, 4.0, Qt::SolidLine, Qt::RoundCap));
    for (const qreal y : {78.0, 92.0, 118.0})
        p.drawLine(QPointF(132, y), QPointF(164, y + 3));
    p.setPen(QPen(QColor(222, 196, 130), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (const qreal y : {78.0, 92.0, 118.0})
        p.drawLine(QPointF(132, y), QPointF(164, y + 3));
    // Its lives left, above its head.
    drawShieldBadge(p, QPointF(150, 38), 22, QColor(70, 150, 90), QStringLiteral("3"));
    // The player frees it with a blow.
    const Look& player = lookOf("Rasmod");
    drawFighter(p, player, QPointF(72, 144), 90, Pose::Punch);
    // Lies between the player at 72 and the hostage at 150, and is drawn last so that neither
    // figure hides it.
    drawImpact(p, QPointF(120, 82), 14, holyShades(), 9);
    p.end();
    return flattenOnKey(layer);
}

// Ties a topic to its drawing; the angle is passed on to drawItem unchanged.
struct ItemRow {
    std::string_view topic;
    ItemKind kind;
    qreal degrees;
};

// The item drawn for each "Weapons" topic; "Plating " (with its blank) is the
// second piece of plating.
constexpr std::array kItems{
    ItemRow{"Dirk", ItemKind::Dirk, 35},
    ItemRow{"Truncheon", ItemKind::Truncheon, 30},
    ItemRow{"Halberd", ItemKind::Halberd, 25},
    ItemRow{"Frost Blade", ItemKind::FrostBlade, 35},
    ItemRow{"Sling Pebble", ItemKind::SlingPebble, 0},
    ItemRow{"Skimmer", ItemKind::Skimmer, -10},
    ItemRow{"Barrel", ItemKind::Barrel, 0},
    ItemRow{"Millstone", ItemKind::Millstone, 0},
    ItemRow{"Plating", ItemKind::Plating, 0},
    ItemRow{"Plating ", ItemKind::ShoulderPlating, 0},
    ItemRow{"Tonic", ItemKind::Tonic, 0},
    ItemRow{"Broth", ItemKind::Broth, 0},
};

QImage itemPicture(const content::ReferencePage& page)
{
    // Topics are compared exactly, blanks included, because that is all that tells "Plating" from
    // "Plating ". Trimming the topic before this search would give both pages the first drawing;
    // it is trimmed for the caption only.
    const auto row = std::find_if(kItems.begin(), kItems.end(), [&](const ItemRow& r) { return r.topic == page.topic; });
    if (row == kItems.end())
        throw std::runtime_error("no item drawing for \"" + std::string(page.topic) + "\"");
    QImage layer = newLayer();
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    drawCaption(p, qs(page.topic).trimmed(), 2, 24, QColor(255, 206, 120), 20);
    const std::vector<Cap> caps = throwCaps(page);
    // Without a throw input the item may reach down to 146. With one, the stage ends at 122 and
    // leaves room for the key row at 125. Both stages are centred on x = 119.5, so the item stays
    // in the middle either way.
    const QRectF stage = caps.empty() ? QRectF(50, 28, 139, 118) : QRectF(56, 28, 127, 94);
    glow(p, stage.center(), stage.height() * 0.55, QColor(160, 180, 255), 70);
    drawItem(p, row->kind, stage, row->degrees);
    if (!caps.empty()) {
        // The word goes in as a cap of its own at the front, so drawCaps lays it out in one row
        // with the keys.
        std::vector<Cap> line{{Cap::Kind::Label, QStringLiteral("Throw:"), false}};
        line.insert(line.end(), caps.begin(), caps.end());
        drawCaps(p, line, QRectF(6, 125, kBoxWidth - 12, 20), kLabel);
    }
    p.end();
    return flattenOnKey(layer);
}

// Covers the whole box, so it must come before anything else in a scene. Pictures begun with
// newScene get their background here and are returned without flattenOnKey.
void gradientScene(QPainter& p, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(0, 0, 0, kBoxHeight);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(0, 0, kBoxWidth, kBoxHeight), g);
}

void headTile(QPainter& p, const Look& look, const QRectF& tile, const QColor& frame)
{
    // Pen, brush and clip are changed below; save and restore keep those changes from leaking into
    // the caller's drawing.
    p.save();
    QLinearGradient g(tile.topLeft(), tile.bottomLeft());
    g.setColorAt(0, QColor(look.sky));
    g.setColorAt(1, QColor(look.ground));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(tile);
    p.setClipRect(tile);
    // Head and shoulders: the head a little above the middle of the tile.
    const qreal h = tile.height() * 2.5;
    // With the feet at the origin, the head point is the offset from feet to head. Taking it from
    // the wanted head position gives the feet: in a tile with top 30 and height 28 the head lands
    // at 30 + 13.44 = 43.44. The look, height and pose must be the same as in the drawFighter
    // call, or the head drifts off its place.
    const QPointF head = headPoint(look, QPointF(0, 0), h, Pose::Guard);
    const QPointF feet = QPointF(tile.center().x(), tile.top() + tile.height() * 0.48) - head;
    drawFighter(p, look, feet, h, Pose::Guard);
    // The frame is drawn unclipped because half of its 1.6 wide line lies outside the tile and
    // would be cut away.
    p.setClipping(false);
    p.setPen(QPen(frame, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(tile);
    p.restore();
}

void smallText(QPainter& p, const QString& text, const QRectF& box, const QColor& colour, qreal size = 11,
               Qt::Alignment align = Qt::AlignLeft)
{
    drawTitle(p, text, box, colour, kInk, size, align, 2.2);
}

QImage duelSetup(const content::ReferencePage& page)
{
    QImage image = newScene();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    gradientScene(p, QColor(26, 40, 100), QColor(8, 10, 34));
    drawCaption(p, qs(page.topic), 2, 24, QColor(255, 226, 120), 20);
    const char* grid[] = {"Aldrek", "Brunmar", "Corvald", "Ervane", "Gaelith", "Halvren",
                          "Istrane", "Kellamor", "Maudrec", "Nishado", "Ottaby", "Saffi"};
    for (int i = 0; i < 12; ++i) {
        // Two rows of six: the remainder gives the column and the whole division the row. Tile 7
        // is column 1, row 1, at x = 49, y = 62. The grid ends at x = 229, y = 90, above the menu.
        const QRectF tile(12 + (i % 6) * 37, 30 + (i / 6) * 32, 32, 28);
        // Tiles 4 and 5 are Gaelith and Halvren, framed in red and blue. The two large tiles below
        // repeat these names and colours by hand, so a change to the grid's order must be carried
        // over there.
        const QColor frame = i == 4 ? QColor(255, 70, 60) : i == 5 ? QColor(80, 160, 255) : QColor(150, 160, 200);
        headTile(p, lookOf(grid[i]), tile, frame);
    }
    // The small pop-up menu: difficulty and background.
    const QRectF menu(10, 98, 118, 46);
    p.setPen(QPen(QColor(150, 170, 230), 1.2));
    p.setBrush(QColor(12, 18, 60, 230));
    p.drawRoundedRect(menu, 4, 4);
    smallText(p, QStringLiteral("Difficulty"), QRectF(22, 103, 60, 14), QColor(230, 236, 255));
    // Two of the three stars are lit, a sample setting.
    for (int i = 0; i < 3; ++i)
        drawStar(p, QPointF(90 + i * 11, 110), 4.5, 2, 5, i < 2 ? QColor(255, 214, 70) : QColor(80, 90, 130));
    smallText(p, QStringLiteral("Background"), QRectF(22, 122, 64, 14), QColor(230, 236, 255));
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(90, 150, 80));
    // The green fills the whole thumbnail, then the blue covers its upper half as sky; the order
    // matters.
    p.drawRect(QRectF(90, 122, 28, 14));
    p.setBrush(QColor(120, 180, 230));
    p.drawRect(QRectF(90, 122, 28, 7));
    QPainterPath cursor;
    cursor.moveTo(14, 106);
    cursor.lineTo(20, 110);
    cursor.lineTo(14, 114);
    cursor.closeSubpath();
    p.setBrush(QColor(255, 214, 70));
    p.drawPath(cursor);
    // The two chosen fighters.
    headTile(p, lookOf("Gaelith"), QRectF(138, 100, 34, 42), QColor(255, 70, 60));
    headTile(p, lookOf("Halvren"), QRectF(196, 100, 34, 42), QColor(80, 160, 255));
    drawTitle(p, QStringLiteral("VS"), QRectF(170, 106, 28, 30), QColor(255, 236, 150), kInk, 16, Qt::AlignCenter, 3);
    smallText(p, QStringLiteral("P1"), QRectF(138, 88, 34, 12), QColor(255, 110, 100), 10, Qt::AlignCenter);
    smallText(p, QStringLiteral("P2"), QRectF(196, 88, 34, 12), QColor(130, 190, 255), 10, Qt::AlignCenter);
    return image;
}

QImage campaign(const content::ReferencePage& page)
{
    QImage image = newScene();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    gradientScene(p, QColor(226, 206, 156), QColor(186, 156, 102));
    Rng rng(content::picturePath(page));
    // Land, forests and mountains of the world map.
    p.setPen(QPen(QColor(120, 90, 50), 1.2));
    p.setBrush(QColor(150, 180, 110));
    QPainterPath land;
    land.moveTo(0, 60);
    land.cubicTo(60, 30, 120, 70, 239, 40);
    land.lineTo(239, 149);
    land.lineTo(0, 149);
    land.closeSubpath();
    p.drawPath(land);
    p.setBrush(QColor(110, 160, 210));
    p.drawEllipse(QPointF(30, 124), 26, 12);
    // Nine trees at random places, kept between 70 and 140 in height so that they stay on the
    // lower part of the map.
    for (int i = 0; i < 9; ++i) {
        const QPointF at(rng.range(10, 230), rng.range(70, 140));
        p.setPen(QPen(QColor(40, 70, 30), 1));
        p.setBrush(QColor(60, 120, 50));
        p.drawEllipse(at, 5, 6);
    }
    for (int i = 0; i < 4; ++i) {
        // The peaks stand 22 apart but are 28 wide at the foot, so each mountain covers 6 of the
        // one before it.
        const qreal x = 140 + i * 22;
        QPainterPath m;
        m.moveTo(x - 14, 78);
        m.lineTo(x, 52);
        m.lineTo(x + 14, 78);
        m.closeSubpath();
        p.setPen(QPen(QColor(80, 64, 50), 1));
        p.setBrush(QColor(150, 130, 110));
        p.drawPath(m);
    }
    // The road through the five stages to the castle.
    const QPointF stages[] = {{30, 100}, {74, 128}, {112, 98}, {150, 118}, {186, 92}};
    QPainterPath road;
    road.moveTo(stages[0]);
    // Each stretch bends through the midpoint of its two stages, moved down 18 for odd i and up 18
    // for even i, which makes the road wind. From (30, 100) to (74, 128) the midpoint is (52, 114)
    // and the control point (52, 132).
    for (int i = 1; i < 5; ++i)
        road.quadTo((stages[i - 1] + stages[i]) / 2 + QPointF(0, i % 2 ? 18 : -18), stages[i]);
    // The last stretch ends inside the castle, whose wall is painted afterwards and hides the
    // road's end.
    road.quadTo(QPointF(200, 70), QPointF(214, 66));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 40, 30), 2.2, Qt::DashLine, Qt::RoundCap));
    p.drawPath(road);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(140, 136, 150));
    p.drawRect(QRectF(204, 48, 22, 20));
    // The battlements reach from 42 to 49, 1 below the top of the wall, so no gap shows between
    // them and it.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(203 + i * 9, 42, 6, 7));
    p.setBrush(QColor(60, 40, 30));
    p.drawRect(QRectF(212, 58, 6, 10));
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(215, 42), QPointF(215, 30));
    p.setBrush(QColor(150, 20, 40));
    p.drawRect(QRectF(215, 30, 9, 6));
    // The discs come after the road so that they cover it where it passes through their centres.
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(kInk, 1.3));
        // The first stage is gold because the fighter stands there: his feet at (30, 92) touch the
        // top of its disc, centred at 100 with radius 8.
        p.setBrush(i == 0 ? QColor(255, 214, 70) : QColor(250, 246, 230));
        p.drawEllipse(stages[i], 8, 8);
        drawTitle(p, QString::number(i + 1), QRectF(stages[i].x() - 8, stages[i].y() - 8, 16, 16), QColor(120, 30, 20),
                  QColor(250, 246, 230), 11, Qt::AlignCenter, 0);
    }
    drawFighter(p, lookOf("Corvald"), QPointF(30, 92), 30, Pose::Guard);
    // The caption comes last here because the map's land and figures would otherwise be painted
    // over it.
    drawCaption(p, qs(page.topic), 3, 26, QColor(255, 236, 170), 22);
    return image;
}

// A bracket: `rounds` rounds from `entrants` entrants down to one, ending at a cup.
void bracket(QPainter& p, const QRectF& area, int rounds, int entrants, const QColor& line, const QColor& path)
{
    // There is one column more than there are rounds, as each round is drawn from 0.55 of its own
    // column to 0.55 of the next.
    const qreal colWidth = area.width() / (rounds + 1);
    for (int r = 0; r < rounds; ++r) {
        // The field halves each round, so `entrants` must be two to the power of `rounds` for it
        // to end at one winner: 8 entrants in 3 rounds give 8, 4 and 2.
        const int n = entrants >> r;
        // The spacing doubles as the field halves, which makes the rounds join up. With 8 entrants
        // in a height of 80, the first pair sits at 5 and 15 and its winner leaves at 10; in the
        // next round the spacing is 20 and the first arm is at 10.
        const qreal step = area.height() / n;
        for (int i = 0; i < n; i += 2) {
            const qreal y1 = area.top() + step * (i + 0.5);
            const qreal y2 = area.top() + step * (i + 1.5);
            const qreal x = area.left() + colWidth * r + colWidth * 0.55;
            // This equals the next round's x, so a winner's line ends exactly where the next arm
            // begins.
            const qreal x2 = area.left() + colWidth * (r + 1) + colWidth * 0.55;
            // The topmost pair of each round is highlighted, so the marked path is that of entrant
            // 0 winning throughout.
            const bool ours = i == 0;
            p.setPen(QPen(ours ? path : line, ours ? 2.4 : 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            QPainterPath b;
            b.moveTo(x, y1);
            b.lineTo(x + colWidth * 0.25, y1);
            b.lineTo(x + colWidth * 0.25, y2);
            b.lineTo(x, y2);
            // A second moveTo starts the winner's line without a stroke joining it to the end of
            // the bracket.
            b.moveTo(x + colWidth * 0.25, (y1 + y2) / 2);
            b.lineTo(x2, (y1 + y2) / 2);
            p.drawPath(b);
        }
    }
}

// The cup is drawn about its centre: `size` is its full height, the rim is 0.9 of it wide, and the
// handles reach 0.7 of it to each side. The outline goes down the right side and back up the left
// with mirrored points, so a change on one side needs its twin on the other.
void trophy(QPainter& p, QPointF centre, qreal size)
{
    QPainterPath cup;
    cup.moveTo(centre + QPointF(-size * 0.45, -size * 0.5));
    cup.lineTo(centre + QPointF(size * 0.45, -size * 0.5));
    cup.cubicTo(centre + QPointF(size * 0.45, size * 0.05), centre + QPointF(size * 0.2, size * 0.15),
                centre + QPointF(size * 0.08, size * 0.2));
    cup.lineTo(centre + QPointF(size * 0.08, size * 0.38));
    cup.lineTo(centre + QPointF(size * 0.3, size * 0.5));
    cup.lineTo(centre + QPointF(-size * 0.3, size * 0.5));
    cup.lineTo(centre + QPointF(-size * 0.08, size * 0.38));
    cup.lineTo(centre + QPointF(-size * 0.08, size * 0.2));
    cup.cubicTo(centre + QPointF(-size * 0.2, size * 0.15), centre + QPointF(-size * 0.45, size * 0.05),
                centre + QPointF(-size * 0.45, -size * 0.5));
    cup.closeSubpath();
    QLinearGradient g(centre + QPointF(-size / 2, 0), centre + QPointF(size / 2, 0));
    g.setColorAt(0, QColor(255, 240, 150));
    g.setColorAt(0.5, QColor(236, 180, 40));
    g.setColorAt(1, QColor(150, 96, 20));
    glow(p, centre, size, QColor(255, 220, 100), 120);
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    // Half circles in sixteenths of a degree: 180 degrees from the top gives the left handle, 180
    // from the bottom the right one. Both end below the rim's corners, at 0.45 of the size from
    // the middle.
    p.drawArc(QRectF(centre.x() - size * 0.7, centre.y() - size * 0.45, size * 0.5, size * 0.45), 90 * 16, 180 * 16);
    p.drawArc(QRectF(centre.x() + size * 0.2, centre.y() - size * 0.45, size * 0.5, size * 0.45), -90 * 16, 180 * 16);
    p.setBrush(g);
    p.drawPath(cup);
}

QImage cup(const content::ReferencePage& page, bool pairs)
{
    QImage image = newScene();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    gradientScene(p, pairs ? QColor(30, 80, 70) : QColor(100, 30, 30), pairs ? QColor(8, 26, 22) : QColor(30, 8, 8));
    drawCaption(p, qs(page.topic), 2, 24, QColor(255, 226, 120), 20);
    const int rounds = pairs ? 2 : 3;
    // Derived from the rounds so that bracket's halving comes out at one: 4 pairs in 2 rounds, or
    // 8 single fighters in 3.
    const int entrants = 1 << rounds;
    const qreal top = 30;
    const qreal step = (kBoxHeight - 2 - top) / entrants;
    // Leaves at least 2 between neighbouring tiles; the limit of 25 applies when few entrants make
    // the rows tall.
    const qreal tile = std::min(step - 2, 25.0);
    const qreal tilesWidth = pairs ? tile * 2 + 2 : tile;
    // The first round starts beside the tiles, the last one ends at the cup.
    const qreal first = 10 + tilesWidth;
    // Chosen so that bracket's 0.55 offset cancels out and the lines run from `first` to x = 194.
    // If `first` were 44 with three rounds, the width would be 200, a column 50 and the left edge
    // 16.5: the first arm starts at 16.5 + 27.5 = 44 and the last line ends at 16.5 + 177.5 = 194.
    // A change to 0.55 must be made in both functions.
    const qreal width = (194 - first) * (rounds + 1) / rounds;
    const QRectF area(first - width * 0.55 / (rounds + 1), top, width, step * entrants);
    bracket(p, area, rounds, entrants, QColor(200, 200, 210), QColor(255, 210, 60));
    const char* fighters[] = {"Ottaby", "Pellick", "Nishado", "Rasmod", "Istrane", "Vorn", "Saffi", "Wendal",
                              "Brunmar", "Tavrek", "Ervane", "Quoran", "Yzmar", "Corvald", "Aldrek", "Umbrecht"};
    for (int i = 0; i < entrants; ++i) {
        const qreal y = top + step * (i + 0.5);
        // The same gold as the bracket's marked path, so tile and path read as one.
        const QColor frame = i == 0 ? QColor(255, 210, 60) : QColor(200, 200, 210);
        if (pairs) {
            // Each entrant takes two neighbouring names: entrant 3 is made of fighters 6 and 7.
            headTile(p, lookOf(fighters[i * 2]), QRectF(6, y - tile / 2, tile, tile), frame);
            headTile(p, lookOf(fighters[i * 2 + 1]), QRectF(8 + tile, y - tile / 2, tile, tile), frame);
        } else {
            headTile(p, lookOf(fighters[i]), QRectF(6, y - tile / 2, tile, tile), frame);
        }
    }
    trophy(p, QPointF(214, 88), 34);
    // One star per round, centred on x = 200 whatever their number: 194 and 206 for two, 188, 200
    // and 212 for three.
    for (int r = 0; r < rounds; ++r)
        drawStar(p, QPointF(200 + r * 12 - (rounds - 1) * 6, 124), 5, 2.2, 5, QColor(255, 214, 70));
    return image;
}

QImage armyClash(const content::ReferencePage& page)
{
    QImage image = newScene();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    gradientScene(p, QColor(120, 150, 200), QColor(70, 90, 50));
    p.fillRect(QRectF(0, 84, kBoxWidth, 65), QColor(92, 120, 62));
    Rng rng(content::picturePath(page));
    // Both armies are copies of one look, so only the body colour tells them apart and the shared
    // look stays as it is.
    Look red = lookOf("Pellick");
    red.body = qRgb(190, 40, 40);
    Look blue = lookOf("Pellick");
    blue.body = qRgb(40, 80, 200);
    // Rows go from back to front, with feet at 104, 120 and 136, so nearer fighters cover those
    // behind.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 5; ++i) {
            const qreal y = 104 + row * 16;
            // The red army grows rightwards from 12 and the blue one leftwards from 226, each row
            // 5 further in. Without the jitter of up to 2, the front ranks stand at 90 and 148 in
            // the last row, which leaves the middle free for the clash.
            drawFighter(p, red, QPointF(12 + i * 17 + row * 5 + rng.range(-2, 2), y), 34, i % 2 ? Pose::Guard : Pose::Punch);
            drawFighter(p, blue, QPointF(226 - i * 17 - row * 5 + rng.range(-2, 2), y), 34, i % 2 ? Pose::Punch : Pose::Guard, true);
        }
    // The dust is drawn over the fighters, around x = 119 where the armies meet.
    for (int i = 0; i < 5; ++i)
        glow(p, QPointF(119 + rng.range(-12, 12), 112 + rng.range(-16, 24)), rng.range(12, 20), QColor(230, 214, 170), 160);
    drawImpact(p, QPointF(119, 110), 10, holyShades(), 8);
    drawCaption(p, qs(page.topic), 2, 24, QColor(255, 226, 120), 20);
    // The army-building counts.
    const QRectF board(8, 32, 223, 30);
    p.setPen(QPen(QColor(220, 226, 255), 1.2));
    p.setBrush(QColor(10, 16, 50, 210));
    p.drawRoundedRect(board, 4, 4);
    smallText(p, QStringLiteral("In Screen 10"), QRectF(16, 34, 100, 26), QColor(255, 230, 160), 12);
    smallText(p, QStringLiteral("Reserve 40"), QRectF(130, 34, 96, 26), QColor(190, 220, 255), 12);
    return image;
}

QImage showcase(const content::ReferencePage& page)
{
    QImage layer = newLayer();
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    drawCaption(p, qs(page.topic), 2, 22, QColor(142, 186, 255), 18);
    // A spotlight on a fight between computer-picked teams.
    QPainterPath beam;
    beam.moveTo(108, 24);
    beam.lineTo(130, 24);
    beam.lineTo(206, 142);
    beam.lineTo(32, 142);
    beam.closeSubpath();
    QLinearGradient g(0, 24, 0, 142);
    g.setColorAt(0, QColor(255, 250, 210, 120));
    g.setColorAt(1, QColor(255, 250, 210, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(beam);
    // A pool of light on the floor, 31 to 207 wide, which matches the foot of the beam at 32 to
    // 206.
    p.setBrush(QColor(255, 250, 210, 70));
    p.drawEllipse(QPointF(119, 140), 88, 6);
    drawFighter(p, lookOf("Aldrek"), QPointF(76, 138), 70, Pose::Punch);
    drawFighter(p, lookOf("Yzmar"), QPointF(100, 138), 60, Pose::Cast);
    drawFighter(p, lookOf("Vorn"), QPointF(160, 138), 70, Pose::Kick, true);
    drawFighter(p, lookOf("Saffi"), QPointF(188, 138), 62, Pose::Guard, true);
    drawImpact(p, QPointF(126, 82), 9, holyShades(), 8);
    // Random teams: two dice.
    for (const QPointF& at : {QPointF(24, 52), QPointF(214, 52)}) {
        p.setPen(QPen(kInk, 1.3));
        p.setBrush(QColor(250, 250, 255));
        p.drawRoundedRect(QRectF(at.x() - 12, at.y() - 12, 24, 24), 5, 5);
        drawTitle(p, QStringLiteral("?"), QRectF(at.x() - 12, at.y() - 12, 24, 24), QColor(200, 40, 60), kInk, 17,
                  Qt::AlignCenter, 0);
    }
    // The watching eye.
    QPainterPath eye;
    eye.moveTo(100, 122);
    // A quadratic curve reaches only halfway to its control point, so the lids peak at 115 and
    // 129, and the iris of radius 5 around 122 fits between them.
    eye.quadTo(119, 108, 138, 122);
    eye.quadTo(119, 136, 100, 122);
    p.setPen(QPen(kInk, 1.3));
    p.setBrush(QColor(250, 250, 255));
    p.drawPath(eye);
    p.setBrush(QColor(60, 110, 200));
    p.drawEllipse(QPointF(119, 122), 5, 5);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(119, 122), 2, 2);
    p.end();
    return flattenOnKey(layer);
}

}  // namespace

// Looks up the scene by the page's entry and topic and lets its function draw the picture. It
// returns an image or throws; errors from lookOf and itemPicture pass through to the caller.
QImage referencePicture(const content::ReferencePage& page)
{
    const content::ReferenceArt* art = content::findReferenceArt(page.entry, page.topic);
    // A page without an art record is treated like one marked None: both leave the switch and
    // reach the throw, so callers must not expect an empty image for such pages.
    switch (art ? art->scene : content::ReferenceScene::None) {
    case content::ReferenceScene::StandardMoves: return standardMoves(page);
    case content::ReferenceScene::Commands: return commands(page);
    case content::ReferenceScene::Hostages: return hostages(page);
    case content::ReferenceScene::Item: return itemPicture(page);
    case content::ReferenceScene::DuelSetup: return duelSetup(page);
    case content::ReferenceScene::Campaign: return campaign(page);
    case content::ReferenceScene::SoloCup: return cup(page, false);
    case content::ReferenceScene::PairCup: return cup(page, true);
    case content::ReferenceScene::ArmyClash: return armyClash(page);
    case content::ReferenceScene::Showcase: return showcase(page);
    case content::ReferenceScene::None: break;
    }
    throw std::runtime_error("no picture for the page \"" + std::string(page.entry) + "\": \"" +
                             std::string(page.topic) + "\"");
}

}  // namespace artgen
