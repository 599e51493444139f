// The Info window: the guide's credits and two web addresses, a logo, and a
// Close strip. Created hidden at start-up; only ever shown and hidden.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class QPlainTextEdit;
class PressablePanel;
namespace media {
class PictureBox;
}

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // mainWindow: the window it is centred over on its first showing.
    explicit TForm2(QWidget* mainWindow);

    QPlainTextEdit* Memo1 = nullptr;
    media::PictureBox* Image1 = nullptr;  // the logo, drawn transparent
    PressablePanel* Panel1 = nullptr;

    // Shows the window and brings it to the front; on its first showing only,
    // centres it over the main window.
    void showInfo();

    void Panel1Click();
    void Panel1MouseDown();
    void Panel1MouseUp();

    // Top-left of a window of size info centred over frame, each coordinate
    // clamped at 0.
    static QPoint centredOver(const QRect& frame, const QSize& info);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> mainWindow_;
    bool placed_ = false;
};
