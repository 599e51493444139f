// The pictures of the guide, one painter per kind: the portraits of the
// roster, the pictures of the "About", "Weapons" and "Game Modes" pages, the
// move pictures, and the compiled-in icon and logo. Each returns the finished
// bitmap; a picture that the guide shows with Transparent on already stands
// on the key colour.
#pragma once

#include "content/content.h"

#include <QImage>

#include <span>

namespace artgen {

QImage portrait(const content::RosterEntry& entry);
QImage referencePicture(const content::ReferencePage& page);
// The pages that share one picture file, in table order (most have one).
QImage movePicture(std::span<const content::MovePage* const> pages);

// At a scale of 2, the same drawing on twice as many pixels each way.
QImage applicationIcon(int scale = 1);  // 32 x 32, 256 colours
QImage logo(int scale = 1);             // 32 x 30, on black

// The icon's drawing, in a 128 x 128 square: what the window icon, the
// desktop icons and the scalable icon are made from.
void paintIconArtwork(QPainter& p);
// The icon for the desktop's icon theme: size x size, full colour.
QImage desktopIcon(int size);

// The caption strip of a picture: a bold title, fitted to the box width.
void drawCaption(QPainter& p, const QString& text, qreal top, qreal height, const QColor& fill,
                 qreal pixelSize = 18);

}  // namespace artgen
