#include "panel.h"

#include <QAccessible>
#include <QFontInfo>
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
    turns_.reset();
    update();
}

void BevelPanel::setCaptionTurns(bool on)
{
    captionTurns_ = on;
    turns_.reset();
    update();
}

void BevelPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        turns_.reset();
    QWidget::changeEvent(event);
}

// Draws the caption as a copy from the strip when it is a turn of the text
// the strip holds; makes the strip first when there is none yet. Declines
// (returns false) for anything the copy could not show exactly as drawing
// does: a proportional font, tabs, a scaled screen, a caption that does not
// fill the strip's width, or glyph widths that are not whole pixels.
bool BevelPanel::drawTurned(QPainter& painter, const QRect& inside)
{
    if (!captionTurns_ || devicePixelRatioF() != 1.0 || caption_.isEmpty())
        return false;
    if (turns_ && turns_->text.size() != 2 * caption_.size())
        turns_.reset();
    qsizetype turn = turns_ ? turns_->text.indexOf(caption_) : -1;
    if (turn < 0) {
        turns_.reset();
        const QFont face = captionFont(font());
        if (!QFontInfo(face).fixedPitch() || caption_.contains(QLatin1Char('\t')))
            return false;
        const QFontMetrics metrics(face);
        auto made = std::make_unique<Turns>();
        made->text = caption_ + caption_;
        made->width = metrics.size(captionFlags, caption_).width();
        made->height = metrics.height();
        const int twice = metrics.size(captionFlags, made->text).width();
        if (twice != 2 * made->width || made->width % caption_.size() != 0)
            return false;
        made->advance = made->width / static_cast<int>(caption_.size());
        // Far enough beyond both ends that no glyph's overhang is cut off.
        if (made->width < inside.width() + 4 * made->advance)
            return false;
        made->strip = QImage(twice, made->height, QImage::Format_RGB32);
        made->strip.fill(background_.isValid() ? background_ : palette().color(QPalette::Window));
        QPainter strip(&made->strip);
        strip.setFont(face);
        strip.setPen(text_.isValid() ? text_ : palette().color(QPalette::WindowText));
        strip.drawText(QRect(0, 0, twice, made->height), captionFlags | Qt::AlignLeft | Qt::AlignTop, made->text);
        strip.end();
        turns_ = std::move(made);
        turn = 0;
    }
    const Turns& t = *turns_;
    const int bandTop = (inside.top() + inside.top() + inside.height() - t.height) / 2;
    const QRect band = QRect(inside.left(), bandTop, inside.width(), t.height).intersected(inside);
    const int left = inside.left() + (inside.width() - t.width) / 2;
    // Strip column of the band's first pixel.
    const int from = static_cast<int>(turn) * t.advance + (band.left() - left);
    painter.drawImage(band.topLeft(), t.strip, QRect(from, band.top() - bandTop, band.width(), band.height()));
    return true;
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
    if (caption_.isEmpty() || drawTurned(painter, inside))
        return;  // the picture's panel has no caption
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
