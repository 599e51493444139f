/*
 * Sets the look of controls through Qt's own font and palette properties. The font functions
 * return fresh values, paintAs recolours the widget it is given, and makeTextPane uses sansFont
 * and paintAs to return a finished pane.
 */
#include "palette.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QWidget>

namespace guide {

QFont sansFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    // The hint steers Qt to a similar face when the named family is not installed.
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels, unlike one in points, does not follow the screen's DPI.
    font.setPixelSize(11);
    return font;
}

QFont monoFont()
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(11);
    return font;
}

void paintAs(QWidget* widget, const QColor& background, const QColor& text)
{
    // Starts from the widget's current palette, so roles not set below, such as the Light and Dark
    // that BevelPanel draws its bevel with, keep their colours.
    QPalette palette = widget->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        palette.setColor(role, background);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Highlight, textBlue);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    widget->setPalette(palette);
}

QPlainTextEdit* makeTextPane(QWidget* parent, const QRect& bounds, const QString& accessibleName)
{
    auto* pane = new QPlainTextEdit(parent);
    pane->setObjectName(QStringLiteral("Memo1"));
    pane->setGeometry(bounds);
    pane->setReadOnly(true);
    pane->setUndoRedoEnabled(false);  // shown text, never edited: nothing to undo
    pane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pane->setWordWrapMode(QTextOption::WordWrap);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pane->setFont(sansFont());
    pane->document()->setDocumentMargin(2);
    pane->setAccessibleName(accessibleName);
    paintAs(pane, windowBlue, textBlue);
    return pane;
}

}  // namespace guide
