// The picture box Image1: the image to draw is made on the first paint after
// the picture or the Transparent value changed, once however many changes a
// page change makes, so that every other repaint is a single unscaled blit.
#include "picturebox.h"

#include "programfolder.h"

#include <QPainter>

namespace media {

std::optional<BoxPicture> readBoxPicture(const QString& folder, QStringView relativePath,
                                         QStringView twicePath, qreal devicePixelRatio)
{
    std::optional<Picture> picture = readBitmap(resolvePath(folder, relativePath));
    if (!picture)
        return std::nullopt;
    BoxPicture out{std::move(*picture), QImage()};
    if (devicePixelRatio > 1.5 && !out.picture.image.isNull()) {
        if (std::optional<Picture> twin = readBitmap(resolvePath(folder, twicePath)))
            out.twice = std::move(twin->image);
    }
    return out;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Picture"));
}

void PictureBox::setPicture(const Picture& picture, const QImage& twice)
{
    picture_ = picture;
    const bool twiceTheSize = !picture.image.isNull() && twice.size() == picture.image.size() * 2;
    twice_ = twiceTheSize ? twice : QImage();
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

bool PictureBox::wantsTwice() const
{
    return !twice_.isNull() && devicePixelRatioF() > 1.5;
}

void PictureBox::prepare()
{
    drawnFromTwice_ = wantsTwice();
    if (picture_.image.isNull()) {
        drawn_ = QImage();
        return;
    }
    // Every pixel of the picture is opaque; only the keyed colour is not.
    const QImage opaque = (drawnFromTwice_ ? twice_ : picture_.image).convertToFormat(QImage::Format_RGB32);
    const qreal ratio = drawnFromTwice_ ? 2.0 : 1.0;
    if (!transparent_) {
        drawn_ = opaque;
        drawn_.setDevicePixelRatio(ratio);
        return;
    }
    // The transparent colour is the picture's own, for its twin too.
    const QImage& own = picture_.image;
    const QRgb key = picture_.oneBit ? qRgb(255, 255, 255) : (own.pixel(0, own.height() - 1) | 0xff000000u);
    // A page change usually brings a picture of the same size: its keyed
    // copy goes into the memory of the one before, when nothing else holds it.
    if (drawn_.size() != opaque.size() || drawn_.format() != QImage::Format_ARGB32_Premultiplied
        || !drawn_.isDetached())
        drawn_ = QImage(opaque.size(), QImage::Format_ARGB32_Premultiplied);
    drawn_.setDevicePixelRatio(ratio);
    // The sizes once, not per pixel: QImage's accessors are calls into Qt.
    const int width = opaque.width();
    const int height = opaque.height();
    const uchar* in = opaque.constBits();
    uchar* out = drawn_.bits();
    const qsizetype inStride = opaque.bytesPerLine();
    const qsizetype outStride = drawn_.bytesPerLine();
    for (int y = 0; y < height; ++y, in += inStride, out += outStride) {
        const auto* from = reinterpret_cast<const QRgb*>(in);
        auto* to = reinterpret_cast<QRgb*>(out);
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = from[x] | 0xff000000u;
            to[x] = pixel == key ? 0 : pixel;
        }
    }
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (stale_ || drawnFromTwice_ != wantsTwice()) {
        prepare();
        stale_ = false;
    }
    if (drawn_.isNull())
        return;
    // Truncating toward zero puts an odd pixel of margin or of cut-off on the
    // right and at the bottom; a twin lands where its picture would.
    const int x = (width() - picture_.image.width()) / 2;
    const int y = (height() - picture_.image.height()) / 2;
    QPainter painter(this);
    // Between the two densities the twin is scaled down, smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, drawnFromTwice_ && devicePixelRatioF() != 2.0);
    painter.drawImage(QPoint(x, y), drawn_);
}

}  // namespace media
