// The measuring method's own floor for a choice: a Qt window of the guide's
// size and colours in which Down, in either of two focusable boxes where the
// guide has its lists, only refills the text pane's rectangle with another
// colour. No text, no picture, no list: what xprobe times for it is the X
// server, the toolkit's event delivery, one repaint and one upload.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace {

const QColor windowBlue(16, 32, 96);

// The text pane's rectangle, in one of two colours.
class Page : public QWidget {
public:
    using QWidget::QWidget;
    void turn()
    {
        turned_ = !turned_;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), turned_ ? QColor(40, 60, 140) : QColor(16, 32, 104));
    }

private:
    bool turned_ = false;
};

// Where a list is in the guide: takes the focus, and turns the page on Down.
class Box : public QWidget {
public:
    Box(QWidget* parent, const QRect& bounds, Page* page) : QWidget(parent), page_(page)
    {
        setGeometry(bounds);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Down)
            page_->turn();
        else
            QWidget::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), hasFocus() ? QColor(80, 119, 208) : QColor(16, 32, 104));
    }
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }

private:
    Page* page_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(258, 417);
    window.setWindowTitle(QStringLiteral("null"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, windowBlue);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto* page = new Page(&window);
    page->setGeometry(8, 216, 241, 177);
    auto* first = new Box(&window, {8, 8, 121, 21}, page);
    new Box(&window, {136, 8, 113, 21}, page);
    first->setFocus();
    window.show();
    return app.exec();
}
