// The picture box Image1: the image to draw is made on the first paint after
// the picture or the Transparent value changed, once however many changes a
// page change makes, so that every other repaint is a single unscaled blit.
#include "picturebox.h"

#include <QPainter>

namespace media {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Picture"));
}

void PictureBox::setPicture(const Picture& picture)
{
    picture_ = picture;
    stale_ = true;
    update();
    emit changed();
}

void PictureBox::setTransparent(bool on)
{
    if (on == transparent_)
        return;
    transparent_ = on;
    stale_ = true;
    update();
    emit changed();
}

void PictureBox::prepare()
{
    const QImage& source = picture_.image;
    if (source.isNull()) {
        drawn_ = QImage();
        return;
    }
    // Every pixel of the picture is opaque; only the keyed colour is not.
    const QImage opaque = source.convertToFormat(QImage::Format_RGB32);
    if (!transparent_) {
        drawn_ = opaque;
        return;
    }
    const QRgb key = picture_.oneBit ? qRgb(255, 255, 255)
                                     : (opaque.pixel(0, opaque.height() - 1) | 0xff000000u);
    drawn_ = QImage(opaque.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < opaque.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(drawn_.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x) {
            const QRgb pixel = in[x] | 0xff000000u;
            out[x] = pixel == key ? 0 : pixel;
        }
    }
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (stale_) {
        prepare();
        stale_ = false;
    }
    if (drawn_.isNull())
        return;
    // Truncating toward zero puts an odd pixel of margin or of cut-off on the
    // right and at the bottom.
    const int x = (width() - drawn_.width()) / 2;
    const int y = (height() - drawn_.height()) / 2;
    QPainter painter(this);
    painter.drawImage(x, y, drawn_);
}

}  // namespace media
