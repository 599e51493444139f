// The artwork compiled into the program (library guide_art_resources): where
// the application icon and the Info window's logo are in Qt's resources, and
// their twins at twice the size for screens of twice the density.
#pragma once

#include <QString>

namespace art {

QString iconResource();  // ":/art/icon.png": 32 x 32, 256 colours
QString logoResource();  // ":/art/logo.bmp": 32 x 30, 24 bits, on black
QString iconTwiceResource();  // ":/art/icon@2x.png": 64 x 64
QString logoTwiceResource();  // ":/art/logo@2x.bmp": 64 x 60

}  // namespace art
