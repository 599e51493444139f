// The floor that the guide's start-up is measured against: a plain Qt window
// that does the same visible work as the guide's first frame, written the
// straightforward way with stock widgets: the window in its colours, the two
// lists with their items (the 27 roster names; the About topics), the
// Liberation fonts, the About page in a text pane, the About portrait decoded
// by Qt's own image reader and drawn centred, the caption strip, and the
// credits strip turned by a 100 ms timer. No sound, no Info window, no icon.
// Choices in its lists show their pages (text and picture) the same
// straightforward way, so that the guide's choices have a floor too.
#include "content/content.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

namespace {

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void colour(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QFont font(const char* family)
{
    QFont face{QLatin1String(family)};
    face.setPixelSize(11);
    return face;
}

// Writes a page the way the guide's content writes it: the lines into the
// text pane in one go, the picture decoded by Qt's reader into the label.
class Page : public content::PageSurface {
public:
    Page(QPlainTextEdit* text, QComboBox* topics, QLabel* picture)
        : text_(text), topics_(topics), picture_(picture)
    {
    }
    void addTopic(std::string_view topic) override { topics_->addItem(latin1(topic)); }
    void addLine(std::string_view line, bool blankAfter) override
    {
        if (!lines_.isEmpty())
            lines_ += QLatin1Char('\n');
        lines_ += latin1(line);
        if (blankAfter)
            lines_ += QLatin1Char('\n');
    }
    void loadPicture(std::string_view relativePath, std::string_view) override
    {
        const QString path = QStringLiteral(FLOOR_BIN_DIR "/") + latin1(relativePath).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QImage image = QImageReader(path).read();
        if (!image.isNull())
            picture_->setPixmap(QPixmap::fromImage(image));
    }
    void setTransparent(bool) override {}
    void show()
    {
        text_->setPlainText(lines_);
        lines_.clear();
    }

private:
    QPlainTextEdit* text_;
    QComboBox* topics_;
    QLabel* picture_;
    QString lines_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QColor windowBlue(16, 32, 96), panelBlue(16, 32, 104), textBlue(80, 119, 208);

    QWidget window;
    window.setFixedSize(258, 417);
    window.setWindowTitle(QStringLiteral("floor"));
    colour(&window, windowBlue, textBlue);

    auto* text = new QPlainTextEdit(&window);
    text->setGeometry(8, 216, 241, 177);
    text->setReadOnly(true);
    text->setFocusPolicy(Qt::ClickFocus);  // as in the guide: Tab goes between the two lists
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setFont(font("Liberation Sans"));
    colour(text, windowBlue, textBlue);

    auto* panel = new QLabel(&window);
    panel->setGeometry(8, 35, 241, 150);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    colour(panel, panelBlue, textBlue);

    auto* strip = new QLabel(&window);
    strip->setGeometry(0, 398, 258, 19);
    strip->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    strip->setAlignment(Qt::AlignCenter);
    strip->setFont(font("Liberation Mono"));
    strip->setText(QStringLiteral(" "));  // the guide's strip, too, starts with one blank
    colour(strip, panelBlue, textBlue);

    auto* chars = new QComboBox(&window);
    chars->setGeometry(8, 8, 121, 21);
    chars->setFont(font("Liberation Sans"));
    colour(chars, panelBlue, textBlue);
    for (const content::RosterEntry& entry : content::roster())
        chars->addItem(latin1(entry.name));

    auto* attacks = new QComboBox(&window);
    attacks->setGeometry(136, 8, 113, 21);
    attacks->setFont(font("Liberation Sans"));
    colour(attacks, panelBlue, textBlue);

    auto* caption = new QLabel(QStringLiteral("Brawlmere Character Guide v1.9"), &window);
    caption->setGeometry(8, 192, 241, 17);
    caption->setFrameStyle(QFrame::Panel | QFrame::Raised);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(font("Liberation Sans"));
    colour(caption, windowBlue, textBlue);

    Page page(text, attacks, panel);
    auto overview = [&](int row) {
        const content::RosterEntry& entry = content::roster()[static_cast<size_t>(row)];
        page.loadPicture(content::portraitPath(entry.name), {});
        attacks->clear();
        attacks->addItem(latin1(entry.name));
        content::writeOverview(entry.name, page);
        page.show();
    };
    overview(0);
    QObject::connect(chars, &QComboBox::activated, overview);
    QObject::connect(attacks, &QComboBox::activated, [&](int row) {
        if (row == 0) {
            overview(chars->currentIndex());
            return;
        }
        const QByteArray entry = chars->currentText().toLatin1();
        const QByteArray topic = attacks->currentText().toLatin1();
        content::writeTopicPage({entry.constData(), static_cast<size_t>(entry.size())},
                                {topic.constData(), static_cast<size_t>(topic.size())}, page);
        page.show();
    });

    QString credits = QStringLiteral("Made by: Ostrevan        Thanks to: Palidor and Kemvaris        ");
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        credits = credits.mid(1) + credits.left(1);
        strip->setText(credits);
    });
    timer.start(100);

    window.show();
    return app.exec();
}
