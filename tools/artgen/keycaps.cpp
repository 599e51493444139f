/*
 * Turns the written input of a move into a list of caps and paints that list as one row.
 * parseInput cuts the text at brackets and plus signs, addWords sorts the words between them into
 * keys, wide caps and labels, and a second pass removes the plus signs that would look out of
 * place. drawCaps first adds up the widths, then paints cap by cap, scaled down if the row is too
 * long. Measuring and painting both rely on itemWidth, so a new kind of cap needs a case there and
 * in drawItemAt.
 */
#include "tools/artgen/keycaps.h"

#include "tools/artgen/paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace artgen {
namespace {

// Case matters: "v" is the down arrow, but "V" is an ordinary word. addWords has to ask this
// before it looks at lower case, or "v" would end up in a label.
bool isKeySymbol(const QString& word)
{
    return word == u"A" || word == u"J" || word == u"D" || word == u">" || word == u"^" || word == u"v"
        || word == u"<";
}

bool isRun(const QString& word) { return word.compare(u"RUN", Qt::CaseInsensitive) == 0; }

void push(std::vector<Cap>& caps, Cap::Kind kind, const QString& text, bool optional)
{
    caps.push_back({kind, text, optional});
}

// One run of text between separators: keys, RUN, a named move or a label.
void addWords(std::vector<Cap>& caps, QString run, bool optional)
{
    run = run.trimmed();
    bool more = false;
    // However many dots end the run, they yield a single More cap: "A..." gives the key A and one
    // More.
    while (run.endsWith(u'.')) {
        run.chop(1);
        more = true;
    }
    run = run.trimmed();
    const QStringList words = run.split(u' ', Qt::SkipEmptyParts);
    QStringList group;
    // Turns the collected words into one cap. The first letter of the group decides: lower case
    // makes a label, anything else a wide cap. Empty parts were skipped in the split, so each word
    // has a first character to test.
    auto flush = [&] {
        if (group.isEmpty())
            return;
        const QString text = group.join(u' ');
        const bool label = text.front().isLower();
        push(caps, label ? Cap::Kind::Label : Cap::Kind::Wide, text, optional);
        group.clear();
    };
    for (const QString& word : words) {
        if (isKeySymbol(word)) {
            flush();
            push(caps, Cap::Kind::Key, word, optional);
        } else if (isRun(word)) {
            flush();
            push(caps, Cap::Kind::Wide, QStringLiteral("RUN"), optional);
        } else if (!group.isEmpty() && !group.front().front().isLower() && word.front().isLower()) {
            // A lower-case word ends a named move, but a capitalised word does not end a label.
            // "Grip Other or A" gives the wide cap "Grip Other", the label "or" and the key A,
            // while "to Halvren" stays one label.
            flush();
            group << word;
        } else {
            group << word;
        }
    }
    // The last group has no following word to end it, and it must be added before the More cap.
    flush();
    if (more)
        push(caps, Cap::Kind::More, QString(), optional);
}

// The width of a cap in a row of height h, before drawCaps scales the row. Only keys and wide caps
// shrink when optional: with h = 40 a key is 40 wide, an optional one 32.8. The font sizes for
// wide caps and labels match those drawItemAt passes to drawTitle, so change them together.
qreal itemWidth(const Cap& cap, qreal h)
{
    const qreal s = cap.optional ? 0.82 : 1.0;
    switch (cap.kind) {
    case Cap::Kind::Key: return h * s;
    case Cap::Kind::Wide: {
        const QFontMetricsF fm(sansFont(h * 0.5 * s));
        return std::max(h * 1.5 * s, fm.horizontalAdvance(cap.text) + h * 0.6 * s);
    }
    case Cap::Kind::Label: {
        const QFontMetricsF fm(sansFont(h * 0.6));
        return fm.horizontalAdvance(cap.text) + 4;
    }
    case Cap::Kind::Plus: return h * 0.5;
    case Cap::Kind::Open:
    case Cap::Kind::Close: return h * 0.36;
    case Cap::Kind::More: return h * 0.75;
    }
    return h;
}

void arrowGlyph(QPainter& p, QPointF c, qreal size, qreal degrees)
{
    QPainterPath arrow;
    const qreal L = size * 0.5;
    const qreal w = size * 0.13;
    arrow.moveTo(-L, -w);
    arrow.lineTo(L * 0.15, -w);
    arrow.lineTo(L * 0.15, -w * 2.8);
    arrow.lineTo(L, 0);
    arrow.lineTo(L * 0.15, w * 2.8);
    arrow.lineTo(L * 0.15, w);
    arrow.lineTo(-L, w);
    arrow.closeSubpath();
    // Points are turned first and moved afterwards, although the calls stand the other way round.
    // The arrow is built pointing right around the origin, so it turns about its own centre; -90
    // points up.
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(degrees);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 28, 44));
    p.drawPath(t.map(arrow));
}

void keyFace(QPainter& p, const QRectF& r, bool optional)
{
    const qreal radius = r.height() * 0.2;
    const qreal lip = r.height() * 0.12;
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(optional ? QColor(70, 80, 112) : QColor(62, 66, 86));
    p.drawRoundedRect(r, radius, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, optional ? QColor(222, 228, 244) : QColor(252, 252, 254));
    g.setColorAt(1, optional ? QColor(170, 180, 206) : QColor(196, 200, 214));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The light face stops short of the dark base at the bottom, which leaves a visible lip: for a
    // key 40 high, 4.8 + 0.4 = 5.2 units.
    p.drawRoundedRect(r.adjusted(1.3, 1.1, -1.3, -lip - 0.4), radius * 0.8, radius * 0.8);
}

// x is the left edge of the cap and centreY the middle line of the row, so smaller optional caps
// stay centred beside full-sized ones.
void drawItemAt(QPainter& p, const Cap& cap, qreal x, qreal centreY, qreal h, const QColor& labelColour)
{
    const qreal s = cap.optional ? 0.82 : 1.0;
    const qreal w = itemWidth(cap, h);
    const QRectF face(x, centreY - h * s / 2, w, h * s);
    // Raised by 5% of the face height, so that an arrow sits in the middle of the light face and
    // not of the whole key with its lip.
    const QPointF mid(face.center().x(), face.center().y() - h * s * 0.05);
    switch (cap.kind) {
    case Cap::Kind::Key: {
        keyFace(p, face, cap.optional);
        if (cap.text == u">")
            arrowGlyph(p, mid, h * s * 0.72, 0);
        else if (cap.text == u"<")
            arrowGlyph(p, mid, h * s * 0.72, 180);
        else if (cap.text == u"^")
            arrowGlyph(p, mid, h * s * 0.72, -90);
        else if (cap.text == u"v")
            arrowGlyph(p, mid, h * s * 0.72, 90);
        else
            drawTitle(p, cap.text, QRectF(face.left(), face.top(), face.width(), face.height() * 0.9),
                      QColor(24, 28, 44), kInk, h * s * 0.62, Qt::AlignCenter, 0);
        break;
    }
    case Cap::Kind::Wide:
        keyFace(p, face, cap.optional);
        drawTitle(p, cap.text, QRectF(face.left() + 2, face.top(), face.width() - 4, face.height() * 0.9),
                  QColor(24, 28, 44), kInk, h * s * 0.5, Qt::AlignCenter, 0);
        break;
    case Cap::Kind::Label:
        drawTitle(p, cap.text, QRectF(x, centreY - h / 2, w, h), labelColour, kInk, h * 0.6, Qt::AlignCenter, 2.5);
        break;
    case Cap::Kind::Plus:
        drawTitle(p, QStringLiteral("+"), QRectF(x, centreY - h / 2, w, h), labelColour, kInk, h * 0.7,
                  Qt::AlignCenter, 2.5);
        break;
    case Cap::Kind::Open:
    case Cap::Kind::Close:
        drawTitle(p, cap.kind == Cap::Kind::Open ? QStringLiteral("(") : QStringLiteral(")"),
                  QRectF(x, centreY - h / 2 - h * 0.06, w, h), labelColour, kInk, h * 0.85, Qt::AlignCenter, 2.5,
                  false);
        break;
    case Cap::Kind::More:
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(kInk, 1.0));
            p.setBrush(labelColour);
            p.drawEllipse(QPointF(x + w * (0.22 + i * 0.28), centreY + h * 0.22), h * 0.08, h * 0.08);
        }
        break;
    }
}

}  // namespace

std::string_view afterPrefix(std::string_view text, std::string_view prefix)
{
    // substr cuts off at the end of text, so a text shorter than prefix compares unequal and comes
    // back whole. The result is a view into the caller's characters and lives no longer than they
    // do.
    return text.substr(0, prefix.size()) == prefix ? text.substr(prefix.size()) : text;
}

std::vector<Cap> parseInput(std::string_view input, bool optionalTail)
{
    const QString text = QString::fromUtf8(input.data(), qsizetype(input.size()));
    std::vector<Cap> caps;
    bool optional = false;
    QString run;
    auto endRun = [&] {
        if (!run.trimmed().isEmpty())
            addWords(caps, run, optional);
        run.clear();
    };
    for (const QChar c : text) {
        if (c == u'(') {
            // The run before the bracket has to be added before optional changes, or its keys
            // would take on the state that belongs behind the bracket. The same order holds for
            // the closing one.
            endRun();
            optional = optionalTail;
            push(caps, Cap::Kind::Open, QString(), false);
        } else if (c == u')') {
            endRun();
            optional = false;
            push(caps, Cap::Kind::Close, QString(), false);
        } else if (c == u'+') {
            endRun();
            // endRun has already added the preceding words, so back() is the cap just before this
            // plus. A plus at the start, or after a label or another plus, is dropped.
            if (!caps.empty() && caps.back().kind != Cap::Kind::Plus && caps.back().kind != Cap::Kind::Label)
                push(caps, Cap::Kind::Plus, QString(), optional);
        } else {
            run += c;
        }
    }
    endRun();
    // No plus next to a label, and none at the end or before a closing bracket.
    std::vector<Cap> out;
    // A second pass is needed because the cap after a plus is not yet known when the plus is read.
    // "A + or + D" loses its second plus above and its first one here, leaving A, or, D.
    for (std::size_t i = 0; i < caps.size(); ++i) {
        if (caps[i].kind == Cap::Kind::Plus) {
            const bool last = i + 1 == caps.size();
            if (last || caps[i + 1].kind == Cap::Kind::Label || caps[i + 1].kind == Cap::Kind::Close
                || caps[i + 1].kind == Cap::Kind::Plus)
                continue;
        }
        out.push_back(caps[i]);
    }
    return out;
}

QRectF drawCaps(QPainter& p, const std::vector<Cap>& caps, const QRectF& band, const QColor& labelColour,
                Qt::Alignment align)
{
    if (caps.empty())
        return {};
    const qreal h = band.height();
    const qreal gap = h * 0.14;
    qreal total = 0;
    for (const Cap& cap : caps)
        total += itemWidth(cap, h) + gap;
    // The loop adds a gap after each cap, so the last one is taken off again. Two keys at h = 40
    // give 2 * 45.6 - 5.6 = 85.6.
    total -= gap;
    // Rows are only ever shrunk, never enlarged. The factor applies to height as well: 85.6 in a
    // band 60 wide gives about 0.7, so the caps become about 28 high.
    const qreal scale = total > band.width() ? band.width() / total : 1.0;
    const qreal width = total * scale;
    const qreal left = (align & Qt::AlignLeft) ? band.left() : band.center().x() - width / 2;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // With the origin on the band's middle line, scaling keeps the row centred vertically.
    p.translate(left, band.center().y());
    p.scale(scale, scale);
    qreal x = 0;
    for (const Cap& cap : caps) {
        drawItemAt(p, cap, x, 0, h, labelColour);
        // This step has to match the sum above, or the row would miss the width it was scaled and
        // centred for.
        x += itemWidth(cap, h) + gap;
    }
    p.restore();
    return QRectF(left, band.center().y() - h * scale / 2, width, h * scale);
}

}  // namespace artgen
