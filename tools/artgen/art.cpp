#include "tools/artgen/art.h"

namespace art {

QString iconResource() { return QStringLiteral(":/art/icon.png"); }
QString logoResource() { return QStringLiteral(":/art/logo.bmp"); }
QString iconTwiceResource() { return QStringLiteral(":/art/icon@2x.png"); }
QString logoTwiceResource() { return QStringLiteral(":/art/logo@2x.bmp"); }

}  // namespace art
