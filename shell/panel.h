// A panel as the guide draws it: a filled rectangle with a 1-pixel raised or
// lowered outer bevel and a caption drawn in one line, centred, clipped to a
// one-line band in the middle. Used for the picture panel, the marquee strip
// and the caption and Close strips.
#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

class BevelPanel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { Raised, Lowered };

    explicit BevelPanel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

    void setBevel(Bevel bevel);
    Bevel bevel() const { return bevel_; }

    void setColors(const QColor& background, const QColor& text);

    // For a caption that changes by turning (its first characters moved to
    // its end) in a fixed-pitch font: the text is drawn once, and each new
    // turn is a copy of the part that shows. Looks exactly as drawing the
    // caption afresh does.
    void setCaptionTurns(bool on);

signals:
    void captionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Turns {
        QString text;   // the caption the strip was drawn from, twice over
        QImage strip;   // that text drawn on the background, one band high
        int advance = 0;
        int width = 0;  // of the caption once
        int height = 0;
    };
    bool drawTurned(QPainter& painter, const QRect& inside);

    QString caption_ = QStringLiteral(" ");
    bool captionTurns_ = false;
    std::unique_ptr<Turns> turns_;
    Bevel bevel_ = Bevel::Raised;
    QColor background_;
    QColor text_;
};

// A panel that looks pushed in while a mouse button is held on it and runs
// its click action on a left click (press and release on the strip).
class PressablePanel : public BevelPanel {
    Q_OBJECT
public:
    explicit PressablePanel(QWidget* parent = nullptr);

    // Runs the click action as a click does, without the mouse (a screen
    // reader's Press action).
    void press();

signals:
    void mouseDown();  // any button pressed on the strip
    void mouseUp();    // a button released on the strip (the left one wherever it is)
    void clicked();    // a left click; emitted before mouseUp

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool clickArmed_ = false;  // a single left press on the strip is held
};
