// A bare Qt window with the main window's controls at their places and its
// background colour, and nothing else: the floor that the guide's start-up
// is measured against.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(258, 417);
    window.setWindowTitle(QStringLiteral("bare"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(16, 32, 96));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto* memo = new QPlainTextEdit(&window);
    memo->setGeometry(8, 216, 241, 177);
    memo->setPlainText(QStringLiteral("text"));
    auto* panel = new QFrame(&window);
    panel->setGeometry(8, 35, 241, 150);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* strip = new QFrame(&window);
    strip->setGeometry(0, 398, 258, 19);
    strip->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* chars = new QComboBox(&window);
    chars->setGeometry(8, 8, 121, 21);
    chars->addItem(QStringLiteral("About"));
    auto* attacks = new QComboBox(&window);
    attacks->setGeometry(136, 8, 113, 21);
    attacks->addItem(QStringLiteral("About"));
    auto* caption = new QFrame(&window);
    caption->setGeometry(8, 192, 241, 17);
    caption->setFrameStyle(QFrame::Panel | QFrame::Raised);
    window.show();
    return app.exec();
}
