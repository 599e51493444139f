// A move's input drawn as key caps: "D + > + A ( + A + A)" becomes the caps
// D, an arrow to the right, A, and two optional A caps in brackets.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <string_view>
#include <vector>

namespace artgen {

struct Cap {
    enum class Kind { Key, Wide, Label, Plus, Open, Close, More };
    Kind kind;
    QString text;           // the letter, arrow sign (">", "^", "v"), word or label
    bool optional = false;  // inside brackets: a further press that may follow
};

// The text after prefix, when text starts with it; otherwise the whole text.
std::string_view afterPrefix(std::string_view text, std::string_view prefix);

// The caps of an input written in the guide's notation: the buttons A, J, D,
// the arrows >, ^, v, RUN, joined by " + ", optional presses in brackets, a
// trailing "..." for "and so on"; named moves ("Grip Other") become wide caps
// and lower-case words ("to Halvren", "or") plain labels.
std::vector<Cap> parseInput(std::string_view input, bool optionalTail = true);

// Paints the caps in one row centred in band (or left-aligned), shrunk to fit
// its width; labels in labelColour. Returns the area painted.
QRectF drawCaps(QPainter& p, const std::vector<Cap>& caps, const QRectF& band, const QColor& labelColour,
                Qt::Alignment align = Qt::AlignCenter);

}  // namespace artgen
