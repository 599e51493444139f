#include "panel.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

// One line, tabs expanded; trailing blanks count towards the width, so that
// a turning caption of fixed length keeps its place.
constexpr int captionFlags = Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextIncludeTrailingSpaces;

// The owner's font with whole-pixel advances, so that a fixed-pitch caption
// turned by one character moves by exactly one character width.
QFont captionFont(QFont font)
{
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    // A screen reader hears the caption as the panel's name, unless the panel
    // has a name of its own that stays while the caption changes.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    update();
    emit captionChanged();
}

void BevelPanel::setBevel(Bevel bevel)
{
    if (bevel == bevel_)
        return;
    bevel_ = bevel;
    update();
}

void BevelPanel::setColors(const QColor& background, const QColor& text)
{
    background_ = background;
    text_ = text;
    update();
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    const int w = all.width();
    const int h = all.height();

    painter.fillRect(all, background_.isValid() ? background_ : palette().color(QPalette::Window));

    // The 1-pixel outer bevel: the top-left colour along the top and the left
    // edge, the bottom-right colour along the right and the bottom edge, which
    // also take the top-right and bottom-left corners.
    const QColor light = palette().color(QPalette::Active, QPalette::Light);
    const QColor dark = palette().color(QPalette::Active, QPalette::Dark);
    const QColor& topLeft = bevel_ == Bevel::Raised ? light : dark;
    const QColor& bottomRight = bevel_ == Bevel::Raised ? dark : light;
    painter.fillRect(0, 0, w - 1, 1, topLeft);
    painter.fillRect(0, 0, 1, h - 1, topLeft);
    painter.fillRect(w - 1, 0, 1, h, bottomRight);
    painter.fillRect(0, h - 1, w, 1, bottomRight);

    // The caption: centred across the inside, in a band one text line high
    // in the middle, and clipped to that band.
    const QRect inside = all.adjusted(1, 1, -1, -1);
    const QFont face = captionFont(font());
    const QFontMetrics metrics(face);
    const int textHeight = metrics.height();
    const int textWidth = metrics.size(captionFlags, caption_).width();
    const int bandTop = (inside.top() + inside.top() + inside.height() - textHeight) / 2;
    const QRect band(inside.left(), bandTop, inside.width(), textHeight);
    const int left = inside.left() + (inside.width() - textWidth) / 2;

    painter.setClipRect(band.intersected(inside));
    painter.setFont(face);
    painter.setPen(text_.isValid() ? text_ : palette().color(QPalette::WindowText));
    painter.drawText(QRect(left, bandTop, textWidth, textHeight), captionFlags | Qt::AlignLeft | Qt::AlignTop,
                     caption_);
}

PressablePanel::PressablePanel(QWidget* parent) : BevelPanel(parent) {}

void PressablePanel::press()
{
    emit clicked();
}

void PressablePanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        clickArmed_ = true;
    event->accept();
    emit mouseDown();
}

// The second press of a click pair lowers the strip like any press, but its
// release is no second click.
void PressablePanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        clickArmed_ = false;
    event->accept();
    emit mouseDown();
}

void PressablePanel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool inside = rect().contains(event->position().toPoint());
    if (event->button() != Qt::LeftButton) {
        // Qt hands the strip every release while a button is held; a release
        // of the right or middle button off the strip is not the strip's.
        if (inside)
            emit mouseUp();
        return;
    }
    // The left button: the strip has the mouse, so its release comes here
    // wherever it happens.
    const bool click = clickArmed_ && inside;
    clickArmed_ = false;
    if (click) {
        const QPointer<PressablePanel> alive(this);
        emit clicked();
        if (!alive)
            return;
    }
    emit mouseUp();
}
