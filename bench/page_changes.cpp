// Times each kind of choice in the real main window: a roster choice, a
// topic choice and a choice of item 0, over every entry and topic, with the
// shipped pictures. Prints the median and the worst per kind, in microseconds.
#include "shell/application.h"
#include "shell/guidemenu.h"

#include "media/messagebox.h"

#include <QComboBox>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Opens successfully and plays nothing, so the timings hold no decoding or playback work.
struct Silent : media::AudioEngine {
    bool open(const QString&) override { return true; }
    void play() override {}
    void close() override {}
};

// Counts messages instead of displaying them; the total is printed after the timings.
struct NoBox : media::MessageSink {
    int shown = 0;
    void show(const QString&) override { ++shown; }
};

// Sorts its own copy, so the caller's samples keep their order. Needs at least one sample; with an
// even count the upper middle one is taken, index 2 of 4.
void report(const char* kind, std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    std::printf("%-14s n=%-4zu median %7.1f us   max %7.1f us\n", kind, us.size(), us[us.size() / 2], us.back());
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    GuideApplication app(argc, argv);
    // Declared before the form, so that both outlive it: the services hand out their addresses.
    Silent audio;
    NoBox messages;
    Tform1::Services services;
    services.messages = &messages;
    services.audio = [&] { return &audio; };
    services.programFolder = [] { return QStringLiteral(GUIDE_BIN_DIR); };
    services.preloadAudio = [] {};
    Tform1 form(services);
    form.show();
    QCoreApplication::processEvents();

    std::vector<double> roster, topic, itemZero;
    QElapsedTimer clock;
    for (int round = 0; round < 5; ++round) {
        for (int e = 0; e < form.chars->count(); ++e) {
            // Outside the timed span; setting the index from code doesn't emit activated, hence
            // the direct call to the handler.
            form.chars->setCurrentIndex(e);
            clock.start();
            form.charsClick();
            // Inside the timed span, so that repaints the handler has queued count too.
            QCoreApplication::processEvents();
            roster.push_back(clock.nsecsElapsed() / 1000.0);
            for (int t = 1; t < form.attacks->count(); ++t) {
                form.attacks->setCurrentIndex(t);
                clock.start();
                form.attacksClick();
                QCoreApplication::processEvents();
                topic.push_back(clock.nsecsElapsed() / 1000.0);
            }
            // Comes after the topics, so that where there are any, the choice leaves a topic's
            // page.
            form.attacks->setCurrentIndex(0);
            clock.start();
            form.attacksClick();
            QCoreApplication::processEvents();
            itemZero.push_back(clock.nsecsElapsed() / 1000.0);
        }
    }
    report("roster choice", roster);
    report("topic choice", topic);
    report("item 0 choice", itemZero);
    std::printf("messages shown: %d\n", messages.shown);
    return 0;
}
