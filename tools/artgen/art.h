// The artwork compiled into the program (library guide_art_resources): the
// application icon, and where the Info window's logo is in Qt's resources;
// each with its twin at twice the size for screens of twice the density.
#pragma once

#include <QImage>
#include <QString>

namespace art {

// The application icon: 8-bit palette images over pixels compiled into the
// program, so that showing them decodes nothing. Index 0 is the clear entry;
// every other entry is opaque.
QImage icon();       // 32 x 32, at most 256 colours
QImage iconTwice();  // 64 x 64, the same drawing

QString logoResource();       // ":/art/logo.bmp": 32 x 30, 24 bits, on black
QString logoTwiceResource();  // ":/art/logo@2x.bmp": 64 x 60

}  // namespace art
