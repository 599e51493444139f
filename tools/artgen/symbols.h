// Small drawn symbols shared by the pictures: flames, snowflakes, lightning,
// stars, impacts, arrows, notes and the like, each outlined so that it reads
// on the dark panel as well as on a scene.
#pragma once

#include "tools/artgen/fighter.h"
#include "tools/artgen/paint.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace artgen {

// Three shades of one energy: the bright core, the middle and the edge.
struct Shades {
    QColor core, mid, edge;
};
Shades fireShades();
Shades iceShades();
Shades darkShades();
Shades healShades();
Shades holyShades();
Shades shadesOf(const Look& look);   // the character's own colours
Shades shadesOf(Element element, const Look& look);

void drawFlame(QPainter& p, QPointF base, qreal width, qreal height, const Shades& s, qreal lean = 0,
               bool outlined = true);
void drawFireball(QPainter& p, QPointF centre, qreal radius, QPointF tailDirection, const Shades& s);
void drawSnowflake(QPainter& p, QPointF centre, qreal radius, const QColor& colour);
void drawIceShard(QPainter& p, QPointF base, QPointF tip, qreal width, const Shades& s);
// A jagged bolt from a to b; the same rng gives the same bolt.
void drawLightning(QPainter& p, QPointF a, QPointF b, qreal width, const Shades& s, Rng& rng, int kinks = 6);
void drawStar(QPainter& p, QPointF centre, qreal outer, qreal inner, int points, const QColor& fill,
              qreal rotation = -90);
void drawImpact(QPainter& p, QPointF centre, qreal radius, const Shades& s, int points = 10, qreal rotation = 0);
void drawShuriken(QPainter& p, QPointF centre, qreal radius, qreal rotation);
void drawArrow(QPainter& p, QPointF tail, QPointF tip, const QColor& shaft);
void drawPlus(QPainter& p, QPointF centre, qreal size, const QColor& colour);
void drawNote(QPainter& p, QPointF head, qreal size, const QColor& colour, bool twin = false);
void drawLeaf(QPainter& p, QPointF centre, qreal size, qreal angle, const QColor& colour);
void drawSun(QPainter& p, QPointF centre, qreal radius, const QColor& colour);
void drawSwirl(QPainter& p, QPointF centre, qreal radius, qreal turns, const QColor& colour, qreal width,
               qreal start = 0);
void drawMoon(QPainter& p, QPointF centre, qreal radius, const QColor& colour);
void drawRock(QPainter& p, QPointF centre, qreal radius, const QColor& colour, Rng& rng);
void drawSpeedLines(QPainter& p, const QRectF& area, int count, const QColor& colour, Rng& rng);
void drawShieldBadge(QPainter& p, QPointF centre, qreal size, const QColor& metal, const QString& text);
// The mark of an element, about size pixels across.
void drawElementMark(QPainter& p, Element element, QPointF centre, qreal size, const Look& look);

}  // namespace artgen
