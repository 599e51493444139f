// The picture box: draws one picture centred, unscaled and clipped; with
// Transparent on, every pixel of the picture's transparent colour (its
// bottom-left pixel, white for a 1-bit bitmap) is left unpainted so that the
// panel behind shows through. It paints no background of its own. On a
// screen of twice the density it draws the same picture painted at twice the
// size, where it has one, at the same place and size in finer pixels.
#pragma once

#include "bitmap.h"

#include <QStringView>
#include <QWidget>

#include <optional>

namespace media {

// A picture file as the box shows it: the file's own picture and, for a
// screen of twice the density, its twin at twice the size (null when there
// is none).
struct BoxPicture {
    Picture picture;
    QImage twice;
};

// Reads folder + relativePath. On a screen of more than 1.5 device pixels per
// pixel it also reads folder + twicePath, the same picture at twice the size;
// a twin that is missing or does not read is left out without a word. Nothing
// when the picture itself does not read, whatever the twin.
std::optional<BoxPicture> readBoxPicture(const QString& folder, QStringView relativePath,
                                         QStringView twicePath, qreal devicePixelRatio);

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Replaces the held picture and repaints. The twin, the same picture at
    // twice the size, is drawn instead on a screen of more than 1.5 device
    // pixels per pixel; it is dropped unless it is exactly twice as wide and
    // high. It keeps the picture's transparent colour.
    void setPicture(const Picture& picture, const QImage& twice = QImage());
    const Picture& picture() const { return picture_; }
    const QImage& twice() const { return twice_; }

    // Repaints when the value changes.
    void setTransparent(bool on);
    bool transparent() const { return transparent_; }

signals:
    // Emitted after the picture or the Transparent value has changed.
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void prepare();  // the image as drawn, for the current picture and flag

    bool wantsTwice() const;

    Picture picture_;
    QImage twice_;
    bool transparent_ = true;
    QImage drawn_;
    bool drawnFromTwice_ = false;
    bool stale_ = false;  // drawn_ is not yet made for the current picture and flag
};

}  // namespace media
