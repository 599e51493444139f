/*
 * Sets up a program folder, runs the main window on it and lets tests drive the window and read it
 * back as plain strings. WindowFixture writes the files first and then builds the form with
 * services that lead back to its own members, so messages, sounds and paths stay in the test's
 * hands. Choosing an entry or topic sets the list and then calls the form's click handler. StepLog
 * hooks into the widgets, the audio and the messages of a finished fixture and puts what happens
 * into one ordered list.
 */
#include "fixtures.h"

#include "content/content.h"
#include "media/picturebox.h"
#include "tests/media/bmp_writer.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

// Makes a 24-bit file with the 40-byte header. For 3 x 2 pixels a row of 9 bytes is padded to 12,
// so the file has 14 + 40 + 24 = 78 bytes.
QByteArray packedBitmap(int width, int height, const std::function<quint32(int x, int y)>& colourAt)
{
    bmptest::Dib dib;
    dib.width = width;
    dib.height = height;
    dib.pixels = bmptest::packRows(width, height, 24, colourAt);
    return bmptest::encode(dib);
}

}  // namespace

QByteArray bitmapBytes(int width, int height, QRgb colour)
{
    return packedBitmap(width, height, [colour](int, int) { return colour; });
}

QByteArray bitmapBytes(const QImage& image)
{
    // The mask clears the alpha byte, so an opaque red ffff0000 is passed on as 00ff0000.
    return packedBitmap(image.width(), image.height(), [&image](int x, int y) { return image.pixel(x, y) & 0xffffffu; });
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure too. Either one ends the whole run, since tests on a
    // half-written folder would mislead.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

bool RecordingAudio::open(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // Logged before the outcome is known, so failed attempts appear in the log as well.
    log << QStringLiteral("open ") + name;
    if (onOpen)
        onOpen(name);
    // Succeeds for a file that exists and is not listed in failing. The contents are never read,
    // so the fixture's four-byte sound files will do.
    return !failing.contains(name) && QFileInfo(path).isFile();
}

WindowFixture::WindowFixture(bool withPictures, const QString& folder)
{
    // Without a folder the fixture fills a temporary one of its own. A given folder is used as it
    // stands: nothing is written to it and withPictures has no effect.
    if (folder.isEmpty()) {
        dir_ = std::make_unique<QTemporaryDir>();
        folder_ = dir_->path() + QLatin1Char('/');
        writeFile(folder_ + QStringLiteral("audio/sel1.wav"), "RIFF");
        writeFile(folder_ + QStringLiteral("audio/sel2.wav"), "RIFF");
        if (withPictures) {
            // Each file its own colour, so a test can tell which one is shown.
            int n = 0;
            for (const std::string& rel : content::pictureFiles()) {
                QString path = QString::fromStdString(rel).replace(QLatin1Char('\\'), QLatin1Char('/'));
                // Red carries the running number: the first file gets (0, 100, 200), the second
                // (1, 100, 200). qRgb keeps eight bits, so colours would repeat after 256 files.
                writeFile(folder_ + path, bitmapBytes(3, 2, qRgb(n, 100, 200)));
                ++n;
            }
        } else {
            // The folders exist even without pictures, so a test can add a single file later.
            QDir().mkpath(folder_ + QStringLiteral("pics/portrets"));
            QDir().mkpath(folder_ + QStringLiteral("pics/attacks"));
        }
    } else {
        folder_ = folder;
    }
    // The services point into this fixture, which must therefore stay at its address as long as
    // the form lives. The form is built last, when the files and the services are ready.
    Tform1::Services services;
    services.messages = &messages;
    services.audio = [this] { return &audio; };
    services.programFolder = [this] { return folder_; };
    services.preloadAudio = [] {};
    form_ = std::make_unique<Tform1>(services);
}

WindowFixture::~WindowFixture() = default;

void WindowFixture::chooseEntry(const QString& name)
{
    const int index = form_->chars->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        qFatal("no entry %s", qPrintable(name));
    // Setting the index from code does not emit the combo box's activated signal, so the click
    // handler is called by hand.
    form_->chars->setCurrentIndex(index);
    form_->charsClick();
}

void WindowFixture::chooseTopic(const QString& name)
{
    const int index = form_->attacks->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        qFatal("no topic '%s'", qPrintable(name));
    form_->attacks->setCurrentIndex(index);
    form_->attacksClick();
}

QStringList WindowFixture::topics() const
{
    QStringList items;
    for (int i = 0; i < form_->attacks->count(); ++i)
        items << form_->attacks->itemText(i);
    return items;
}

QStringList WindowFixture::paneLines() const
{
    QStringList lines;
    const QTextDocument* doc = form_->Memo1->document();
    // An empty QTextDocument still has one empty block; without this check an empty pane would be
    // reported as one empty line.
    if (doc->isEmpty())
        return lines;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

StepLog::StepLog(WindowFixture& fixture)
{
    Tform1& form = fixture.form();
    // Equal steps in a row are kept once, so a text added in several goes gives a single "lines".
    // The lambda holds this, so the log must outlive whatever the form still emits.
    auto add = [this](const QString& step) {
        if (steps.isEmpty() || steps.last() != step)
            steps << step;
    };
    QObject::connect(form.Memo1, &QPlainTextEdit::textChanged, form.Memo1, [&form, add] {
        add(form.Memo1->document()->isEmpty() ? QStringLiteral("pane emptied") : QStringLiteral("lines"));
    });
    // The last seen values are shared pointers because the handler keeps using them after this
    // constructor has returned.
    auto transparent = std::make_shared<bool>(form.Image1->transparent());
    auto picture = std::make_shared<qint64>(form.Image1->picture().image.cacheKey());
    // The signal does not say what changed, so both values are compared with the last ones. If
    // both differ, transparency is logged before the picture.
    QObject::connect(form.Image1, &media::PictureBox::changed, form.Image1, [&form, add, transparent, picture] {
        if (form.Image1->transparent() != *transparent) {
            *transparent = form.Image1->transparent();
            add(*transparent ? QStringLiteral("transparent on") : QStringLiteral("transparent off"));
        }
        // cacheKey identifies the image data, not its colours: a newly loaded picture counts as a
        // step even if it looks the same.
        if (form.Image1->picture().image.cacheKey() != *picture) {
            *picture = form.Image1->picture().image.cacheKey();
            add(QStringLiteral("picture"));
        }
    });
    QAbstractItemModel* model = form.attacks->model();
    // A model can be emptied by removing rows or by a reset, so both signals lead to the same
    // step.
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, form.attacks, [add] { add(QStringLiteral("topics rebuilt")); });
    QObject::connect(model, &QAbstractItemModel::modelReset, form.attacks, [add] { add(QStringLiteral("topics rebuilt")); });
    // Replaces any onOpen set earlier, whereas onShow below is chained.
    fixture.audio.onOpen = [add](const QString& name) { add(QStringLiteral("sound ") + name); };
    // Kept so that a handler the test installed before still runs, after the step has been logged.
    auto previous = fixture.messages.onShow;
    fixture.messages.onShow = [add, previous](const QString& text) {
        add(QStringLiteral("message ") + text);
        if (previous)
            previous(text);
    };
}
