#include "tools/artgen/art.h"

namespace art {

QString iconResource() { return QStringLiteral(":/art/icon.png"); }
QString logoResource() { return QStringLiteral(":/art/logo.bmp"); }

}  // namespace art
