// The items that can be picked up, each drawn fitted into a box.
#pragma once

#include <QPainter>
#include <QRectF>

namespace artgen {

enum class ItemKind { Dirk, Truncheon, Halberd, FrostBlade, SlingPebble, Skimmer, Barrel, Millstone,
                      Plating, ShoulderPlating, Tonic, Broth };

// Paints the item centred in box, turned by degrees.
void drawItem(QPainter& p, ItemKind kind, const QRectF& box, qreal degrees = 0);

}  // namespace artgen
