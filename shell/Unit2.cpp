#include "Unit2.h"

#include "palette.h"
#include "panel.h"

#include "media/bitmap.h"
#include "media/picturebox.h"
#include "tools/artgen/art.h"

#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

// The lines of the credits pane, one paragraph each; the first three end
// with a blank.
const char* const creditLines[] = {
    "BM2 Character guide v1.9 made by ",
    "Ostrevan. Special thanks to ",
    "Palidor and Kemvaris. ",
    "",
    "Check out these sites:",
    "http://www.brawlmere.example.com",
    "http://ostrevan.example.org",
};

}  // namespace

TForm2::TForm2(QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Info"));
    setAccessibleName(QStringLiteral("Info"));
    setModal(false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(199, 168);
    setFont(guide::sansFont());
    setAutoFillBackground(true);
    QPalette own = palette();
    own.setColor(QPalette::Window, guide::windowBlue);
    setPalette(own);

    Memo1 = guide::makeTextPane(this, {8, 8, 185, 113}, QStringLiteral("Credits"));
    Memo1->setFocusPolicy(Qt::StrongFocus);
    QStringList lines;
    for (const char* line : creditLines)
        lines << QString::fromLatin1(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));

    // The logo sizes the picture to itself; without it the place stays empty.
    Image1 = new media::PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 128, 32, 30);
    Image1->setTransparent(true);
    const QImage logo(art::logoResource());
    if (!logo.isNull()) {
        Image1->setPicture(media::Picture{logo, false}, QImage(art::logoTwiceResource()));
        Image1->resize(logo.size());
    }

    Panel1 = new PressablePanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(56, 136, 137, 25);
    Panel1->setColors(guide::windowBlue, guide::textBlue);
    Panel1->setFont(guide::sansFont());
    Panel1->setCaption(QStringLiteral("Close"));
    Panel1->setToolTip(QStringLiteral("Close"));
    Panel1->setBevel(BevelPanel::Bevel::Raised);

    connect(Panel1, &PressablePanel::mouseDown, this, &TForm2::Panel1MouseDown);
    connect(Panel1, &PressablePanel::mouseUp, this, &TForm2::Panel1MouseUp);
    connect(Panel1, &PressablePanel::clicked, this, &TForm2::Panel1Click);

    setTabOrder(Panel1, Memo1);
}

QPoint TForm2::centredOver(const QRect& frame, const QSize& info)
{
    const int left = frame.left() + (frame.width() - info.width()) / 2;
    const int top = frame.top() + (frame.height() - info.height()) / 2;
    return {std::max(left, 0), std::max(top, 0)};
}

void TForm2::showInfo()
{
    // Placed by the program itself, so that it is right with or without a
    // window manager; afterwards it stays where it was left.
    if (!placed_) {
        placed_ = true;
        if (mainWindow_)
            move(centredOver(mainWindow_->frameGeometry(), frameGeometry().size()));
    }
    show();
    raise();
    activateWindow();
}

void TForm2::Panel1Click()
{
    hide();
}

void TForm2::Panel1MouseDown()
{
    Panel1->setBevel(BevelPanel::Bevel::Lowered);
}

void TForm2::Panel1MouseUp()
{
    Panel1->setBevel(BevelPanel::Bevel::Raised);
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // A dialog closes on Esc; this window does not.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::closeEvent(QCloseEvent* event)
{
    // The close box only hides the window; it keeps its place and contents.
    hide();
    event->ignore();
}
