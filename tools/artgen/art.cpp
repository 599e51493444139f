#include "tools/artgen/art.h"

#include "icon_pixels.h"  // written by artgen emblems

#include <iterator>

namespace art {
namespace {

// A QImage over the compiled-in indices (not copied) with its palette.
QImage indexed(const unsigned char* indices, int width, int height, const unsigned int* colours, qsizetype count)
{
    QImage image(indices, width, height, width, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(colours, colours + count));
    return image;
}

}  // namespace

QImage icon()
{
    using namespace pixels;
    return indexed(iconIndices, iconWidth, iconHeight, iconColours, std::size(iconColours));
}

QImage iconTwice()
{
    using namespace pixels;
    return indexed(iconTwiceIndices, iconTwiceWidth, iconTwiceHeight, iconTwiceColours,
                   std::size(iconTwiceColours));
}

QString logoResource() { return QStringLiteral(":/art/logo.bmp"); }
QString logoTwiceResource() { return QStringLiteral(":/art/logo@2x.bmp"); }

}  // namespace art
