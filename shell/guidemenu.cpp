#include "guidemenu.h"

#include "Unit2.h"
#include "accessible.h"
#include "listkeys.h"
#include "palette.h"
#include "panel.h"

#include "content/pictures.h"
#include "media/bitmap.h"
#include "media/messagebox.h"
#include "media/picturebox.h"
#include "media/programfolder.h"
#include "tools/artgen/art.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace {

// The credits line: "Made by: ", the author, 8 blanks, "Thanks to: ", the two
// thanked, 8 blanks. It is only ever turned, so its length never changes.
const char* const creditsLine = "Made by: Ostrevan        Thanks to: Palidor and Kemvaris        ";

// The items the topic list holds before the first page is built: the same
// as the topic list of "About".
const char* const initialTopics[] = {"About", "Keys", "Function Keys", "Standard Moves",
                                     "Commands", "Hostages"};

constexpr int itemHeight = 13;
constexpr int marqueeIntervalMs = 100;

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The bytes of a list's Latin-1 text, as the content tables take them.
std::string_view view(const QByteArray& text)
{
    return {text.constData(), static_cast<size_t>(text.size())};
}

// List items 13 pixels high, in the opened list too.
class ItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), itemHeight};
    }
};

QComboBox* makeList(QWidget* parent, const char* name, const QString& tip, QRect bounds)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(bounds);
    list->setEditable(false);
    list->setMaxVisibleItems(99);
    list->setFont(guide::sansFont());
    list->setToolTip(tip);
    list->setFocusPolicy(Qt::StrongFocus);
    list->setItemDelegate(new ItemDelegate(list));
    guide::paintAs(list, guide::panelBlue, guide::textBlue);
    guide::paintAs(list->view(), guide::panelBlue, guide::textBlue);
    return list;
}

}  // namespace

Tform1::Tform1() : Tform1(Services{}) {}

Tform1::Tform1(Services services)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowCloseButtonHint),
      MediaPlayer1(services.audio ? services.audio : media::MediaPlayer::EngineSource(media::moduleAudioEngine),
                   services.audio ? media::MediaPlayer::Thread::Caller : media::MediaPlayer::Thread::Own),
      services_(std::move(services)),
      marquee_(QString::fromLatin1(creditsLine))
{
    if (!services_.messages) {
        ownMessages_ = std::make_unique<media::ModalMessageBox>();
        services_.messages = ownMessages_.get();
    }
    if (!services_.programFolder)
        services_.programFolder = media::programFolder;
    if (!services_.preloadAudio)
        services_.preloadAudio = [this] { MediaPlayer1.preload(); };

    setObjectName(QStringLiteral("form1"));
    setWindowTitle(QStringLiteral("Brawlmere 2  Character Guide"));
    setWindowIconText(media::applicationTitle());  // the task-bar button's text
    setFixedSize(258, 417);
    setAutoFillBackground(true);
    guide::paintAs(this, guide::windowBlue, guide::textBlue);
    buildControls();
    FormCreate();
}

Tform1::~Tform1() = default;

void Tform1::buildControls()
{
    // Creation order is the order of the window's components.
    Memo1 = guide::makeTextPane(this, {8, 216, 241, 177}, QStringLiteral("Page"));
    Memo1->setFocusPolicy(Qt::ClickFocus);  // takes the focus when clicked; not in the Tab chain

    Panel1 = new BevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 35, 241, 150);
    Panel1->setBevel(BevelPanel::Bevel::Lowered);
    Panel1->setColors(guide::panelBlue, guide::textBlue);
    Panel1->setFont(guide::sansFont());

    Image1 = new media::PictureBox(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(1, 0, 239, 149);
    Image1->setTransparent(true);

    scrollpanel = new BevelPanel(this);
    scrollpanel->setObjectName(QStringLiteral("scrollpanel"));
    scrollpanel->setGeometry(0, 398, 258, 19);
    scrollpanel->setBevel(BevelPanel::Bevel::Lowered);
    scrollpanel->setColors(guide::panelBlue, guide::textBlue);
    scrollpanel->setFont(guide::monoFont());
    // A screen reader hears the whole credits line, not the turning caption.
    scrollpanel->setAccessibleName(QString::fromLatin1(creditsLine).trimmed());
    scrollpanel->setCaptionTurns(true);  // the marquee only ever turns its caption

    chars = makeList(this, "chars", QStringLiteral("Characters"), {8, 8, 121, 21});
    for (const content::RosterEntry& entry : content::roster())
        chars->addItem(latin1(entry.name));

    attacks = makeList(this, "attacks", QStringLiteral("Attacks"), {136, 8, 113, 21});
    for (const char* topic : initialTopics)
        attacks->addItem(QString::fromLatin1(topic));

    Panel2 = new PressablePanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(8, 192, 241, 17);
    Panel2->setColors(guide::windowBlue, guide::textBlue);
    Panel2->setFont(guide::sansFont());
    Panel2->setCaption(QStringLiteral("Brawlmere Character Guide v1.9"));
    Panel2->setToolTip(QStringLiteral("Info"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(marqueeIntervalMs);

    // Only the user's choices run the handlers: `activated` is not raised
    // for changes the program makes.
    connect(chars, &QComboBox::activated, this, [this] { charsClick(); });
    connect(attacks, &QComboBox::activated, this, [this] { attacksClick(); });
    announceChoices(chars);
    announceChoices(attacks);
    connect(Panel2, &PressablePanel::mouseDown, this, &Tform1::Panel2MouseDown);
    connect(Panel2, &PressablePanel::mouseUp, this, &Tform1::Panel2MouseUp);
    connect(Panel2, &PressablePanel::clicked, this, &Tform1::Panel2Click);
    connect(Timer1, &QTimer::timeout, this, &Tform1::Timer1Timer);
    Timer1->start();

    setTabOrder(chars, attacks);
}

void Tform1::FormCreate()
{
    new ListKeys(chars, [this] { charsClick(); });
    new ListKeys(attacks, [this] { attacksClick(); });
    // Esc ends the program from either list (opened or closed) and from the
    // text pane. Installed last, the window sees a key before the lists' own
    // routing does.
    for (QObject* child : children()) {
        if (auto* list = qobject_cast<QComboBox*>(child)) {
            list->installEventFilter(this);
            list->view()->installEventFilter(this);  // the opened list
        } else if (qobject_cast<QPlainTextEdit*>(child)) {
            child->installEventFilter(this);
        }
    }
    chars->setCurrentIndex(0);
    loadchar(QStringLiteral("About"));
}

bool Tform1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && FormKeyPress(watched, static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool Tform1::FormKeyPress(QObject* /*sender*/, QKeyEvent* key)
{
    if (key->key() != Qt::Key_Escape)
        return false;
    close();
    return true;
}

QString Tform1::folder() const
{
    return services_.programFolder();
}

void Tform1::showMessage(const QString& text)
{
    services_.messages->show(text);
}

void Tform1::playSelectionSound(const QString& soundFile, const QString& message, std::string_view firstPicture)
{
    MediaPlayer1.setFileName(media::resolvePath(folder(), soundFile));
    MediaPlayer1.requestOpen();
    // Reading the file changes nothing on screen: the message, if any, still
    // comes over the previous page, and the page's picture is read on this
    // choice as on every other.
    if (!firstPicture.empty())
        ahead_ = PictureAhead{std::string(firstPicture), readPicture(firstPicture)};
    if (!MediaPlayer1.open() || !MediaPlayer1.play())
        showMessage(message);
}

void Tform1::charsClick()
{
    const QByteArray entry = chars->currentText().toLatin1();
    playSelectionSound(QStringLiteral("audio\\sel1.wav"), QStringLiteral("Couldn't find sel1.wav"),
                       content::portraitPath(view(entry)));
    loadchar(chars->currentText());
    ahead_.reset();
}

void Tform1::loadchar(const QString& name)
{
    const QByteArray key = name.toLatin1();
    const std::string_view entry = view(key);
    Memo1->clear();
    if (!Memo1->accessibleDescription().isEmpty())
        Memo1->setAccessibleDescription(QString());  // an overview has no input
    Image1->setTransparent(false);
    loadPicture(content::portraitPath(entry), content::portraitMessage(entry));
    attacks->clear();
    attacks->addItem(name);
    content::writeOverview(entry, *this);
    showLines();
    attacks->setCurrentIndex(0);
}

void Tform1::attacksClick()
{
    // The pair stays as it is through the page: an overview's reload puts
    // the entry name back as the one topic.
    const QByteArray entryName = chars->currentText().toLatin1();
    const QByteArray topicName = attacks->currentText().toLatin1();
    const std::string_view entry = view(entryName);
    const std::string_view topic = view(topicName);
    const bool overview = entry == topic;
    // The overview's portrait comes first, then the topic page's picture.
    playSelectionSound(QStringLiteral("audio\\sel2.wav"), QStringLiteral("Couldn't find sel2.wav"),
                       overview ? content::portraitPath(entry) : content::topicPicturePath(entry, topic));
    Memo1->clear();
    if (!overview)
        Image1->setTransparent(true);
    else
        loadchar(chars->currentText());
    content::writeTopicPage(entry, topic, *this);
    showLines();
    // A move page's input, spelled for speech, is the text pane's description.
    const content::MovePage* move = content::findMovePage(entry, topic);
    Memo1->setAccessibleDescription(move ? latin1(content::spokenMoveInput(*move)) : QString());
    ahead_.reset();
}

void Tform1::Timer1Timer()
{
    marquee_ = marquee_.mid(1) + marquee_.left(1);
    scrollpanel->setCaption(marquee_);
}

TForm2* Tform1::infoWindow()
{
    if (!info_) {
        info_ = std::make_unique<TForm2>(this);
    }
    return info_.get();
}

void Tform1::Panel2Click()
{
    infoWindow()->showInfo();
}

void Tform1::Panel2MouseDown()
{
    Panel2->setBevel(BevelPanel::Bevel::Lowered);
}

void Tform1::Panel2MouseUp()
{
    Panel2->setBevel(BevelPanel::Bevel::Raised);
}

void Tform1::showEvent(QShowEvent* event)
{
    // In the middle of the screen when first shown; placed by the program
    // itself, so that it is right with or without a window manager. On a
    // screen smaller than the window (1024 x 768 at a scale of 2) the top-left
    // corner stays on the screen, and with it the title bar and the lists.
    if (!centred_) {
        centred_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(std::max(area.x(), area.x() + (area.width() - width()) / 2),
                 std::max(area.y(), area.y() + (area.height() - height()) / 2));
        }
    }
    QWidget::showEvent(event);
}

void Tform1::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        QTimer::singleShot(0, this, &Tform1::afterFirstPaint);
    }
}

// What can wait until the window is on screen: the icon, the audio module
// and the Info window.
void Tform1::afterFirstPaint()
{
    if (QGuiApplication::windowIcon().isNull()) {
        // 32 x 32, and 64 x 64 for screens of twice the density; compiled in,
        // so no image decoder is loaded for it.
        QIcon icon;
        icon.addPixmap(QPixmap::fromImage(art::icon()));
        icon.addPixmap(QPixmap::fromImage(art::iconTwice()));
        QGuiApplication::setWindowIcon(icon);
    }
    services_.preloadAudio();
    infoWindow();
}

// Writing pages: the content writes through these.

void Tform1::addTopic(std::string_view topic)
{
    attacks->addItem(latin1(topic));
}

void Tform1::addLine(std::string_view text, bool blankAfter)
{
    if (!pendingLines_.isEmpty())
        pendingLines_ += QLatin1Char('\n');
    pendingLines_ += latin1(text);
    if (blankAfter)
        pendingLines_ += QLatin1Char('\n');
}

// A page's lines go into the pane in one edit, laid out once; each line is
// a paragraph of its own, as if appended one by one. The insertion point
// stays at the end of the text and in view.
void Tform1::showLines()
{
    if (pendingLines_.isEmpty())
        return;
    Memo1->appendPlainText(pendingLines_);
    pendingLines_.clear();
    Memo1->moveCursor(QTextCursor::End);
    Memo1->ensureCursorVisible();
}

// On a screen of twice the density, the same picture painted at twice the
// size too, where there is one.
std::optional<media::BoxPicture> Tform1::readPicture(std::string_view relativePath)
{
    return media::readBoxPicture(folder(), latin1(relativePath), latin1(content::doubleSizePath(relativePath)),
                                 Image1->devicePixelRatioF());
}

void Tform1::loadPicture(std::string_view relativePath, std::string_view message)
{
    std::optional<media::BoxPicture> picture;
    if (ahead_ && ahead_->path == relativePath)
        picture = std::move(ahead_->picture);
    else
        picture = readPicture(relativePath);
    ahead_.reset();
    if (picture) {
        Image1->setPicture(picture->picture, picture->twice);
        Image1->setAccessibleDescription(latin1(content::pictureDescription(relativePath)));
    } else {
        showMessage(latin1(message));
    }
}

void Tform1::setTransparent(bool on)
{
    Image1->setTransparent(on);
}
