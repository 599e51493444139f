// The artwork compiled into the program (library guide_art_resources): where
// the application icon and the Info window's logo are in Qt's resources.
#pragma once

#include <QString>

namespace art {

QString iconResource();  // ":/art/icon.png": 32 x 32, 256 colours
QString logoResource();  // ":/art/logo.bmp": 32 x 30, 24 bits, on black

}  // namespace art
