// screenshot: the guide's main window as a player sees it, painted on Qt's
// offscreen platform at build time for the software centre's listing.
//
//   screenshot <program folder> <entry> <topic> <output.png>
//
// The real window over the built program folder, with the entry and then the
// topic chosen as a user chooses them. Any message the window would show (a
// missing picture or sound) fails the run instead, so a listing never shows a
// broken page.
#include "shell/application.h"
#include "shell/guidemenu.h"

#include "media/messagebox.h"
#include "media/sound.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPixmap>

#include <cstdio>

namespace {

struct FailingMessages : media::MessageSink {
    QStringList shown;
    void show(const QString& text) override { shown << text; }
};

// Opens what the window asks for (so a missing sound is noticed) and plays
// nothing.
struct SilentAudio : media::AudioEngine {
    bool open(const QString& path) override { return QFileInfo(path).isFile(); }
    void play() override {}
    void close() override {}
};

bool choose(QComboBox* list, const QString& text)
{
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    list->setCurrentIndex(index);
    return true;
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    GuideApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: screenshot <program folder> <entry> <topic> <output.png>\n");
        return 2;
    }
    QString folder = args[1];
    if (!folder.endsWith(u'/'))
        folder += u'/';

    FailingMessages messages;
    SilentAudio audio;
    Tform1::Services services;
    services.messages = &messages;
    services.audio = [&audio]() -> media::AudioEngine* { return &audio; };
    services.programFolder = [folder] { return folder; };
    services.preloadAudio = [] {};
    Tform1 form(services);
    form.show();
    settle(200);

    if (!choose(form.chars, args[2])) {
        std::fprintf(stderr, "screenshot: no entry \"%s\"\n", qPrintable(args[2]));
        return 1;
    }
    form.charsClick();
    if (!choose(form.attacks, args[3])) {
        std::fprintf(stderr, "screenshot: no topic \"%s\"\n", qPrintable(args[3]));
        return 1;
    }
    form.attacksClick();
    settle(1500);  // the credits line well under way
    if (!messages.shown.isEmpty()) {
        std::fprintf(stderr, "screenshot: the window showed \"%s\"\n", qPrintable(messages.shown.join("\", \"")));
        return 1;
    }
    if (!form.grab().save(args[4], "PNG")) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(args[4]));
        return 1;
    }
    return 0;
}
