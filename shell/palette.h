// The guide's colours and fonts, and the read-only text pane, shared by
// both windows.
#pragma once

#include <QColor>
#include <QFont>

class QPlainTextEdit;
class QRect;
class QString;
class QWidget;

namespace guide {

inline const QColor windowBlue{16, 32, 96};
inline const QColor panelBlue{16, 32, 104};
inline const QColor textBlue{80, 119, 208};

// The sans-serif face at 11-pixel character height, and the fixed-pitch face
// of the marquee at the same height.
QFont sansFont();
QFont monoFont();

// Gives a control the guide's colours: background for its window, base and
// button roles, text for its text roles; selections in text blue.
void paintAs(QWidget* widget, const QColor& background, const QColor& text);

// A read-only text pane named Memo1: one paragraph per line, word wrap at
// its width, no scroll bars, text selectable with mouse and keyboard, text
// blue on window blue.
QPlainTextEdit* makeTextPane(QWidget* parent, const QRect& bounds, const QString& accessibleName);

}  // namespace guide
