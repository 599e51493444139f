// How each character looks: a row per fighter of the roster (colours, build,
// headgear, what it carries, its element), and the painter of a fighter figure
// in a handful of poses, used by the portraits and the move pictures alike.
#pragma once

#include "content/pictures.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

#include <span>
#include <string_view>

namespace artgen {

// The shape of a figure comes from the content's figure table.
using content::Build;
using content::Element;
using content::Gear;
using content::Head;
enum class Pose { Guard, Punch, Kick, Cast, Raise, Dash, Uppercut };

struct Look {
    std::string_view entry;
    Element element;
    Build build;
    Head head;
    Gear gear;
    bool cape;
    QRgb body;     // tunic or armour
    QRgb trim;     // belt, boots, gloves, cape
    QRgb skin;
    QRgb hair;     // hair or headgear
    QRgb glow;     // the character's own energy colour
    QRgb glow2;    // its deeper second colour
    QRgb sky;      // portrait backdrop, top
    QRgb ground;   // portrait backdrop, bottom
    QRgb body2 = 0;     // the other half of a fused figure (0: none)
    bool bareArms = false;
};

// The fighters of the roster: every hero, normal, special and the template,
// the content's figures in its colours.
std::span<const Look> looks();
// The look of that entry, or nullptr.
const Look* findLook(std::string_view entry);

// Paints the figure standing with its feet at feet, about height pixels tall
// (a small build is shorter), facing right unless mirrored.
void drawFighter(QPainter& p, const Look& look, QPointF feet, qreal height, Pose pose,
                 bool mirrored = false);

// Where the fighter's leading hand ends up in that pose, for effects that
// leave from it.
QPointF handPoint(const Look& look, QPointF feet, qreal height, Pose pose, bool mirrored = false);
// Where its head is.
QPointF headPoint(const Look& look, QPointF feet, qreal height, Pose pose, bool mirrored = false);

}  // namespace artgen
