// The picture box: draws one picture centred, unscaled and clipped; with
// Transparent on, every pixel of the picture's transparent colour (its
// bottom-left pixel, white for a 1-bit bitmap) is left unpainted so that the
// panel behind shows through. It paints no background of its own.
#pragma once

#include "bitmap.h"

#include <QWidget>

namespace media {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Replaces the held picture and repaints.
    void setPicture(const Picture& picture);
    const Picture& picture() const { return picture_; }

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

    Picture picture_;
    bool transparent_ = true;
    QImage drawn_;
    bool stale_ = false;  // drawn_ is not yet made for the current picture and flag
};

}  // namespace media
