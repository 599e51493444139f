// What the main-window tests put in place of the world outside the window:
// a folder of their own with small pictures, a message box that records, an
// audio engine that records, and a log of the steps a choice takes.
#pragma once

#include "media/messagebox.h"
#include "media/sound.h"
#include "shell/guidemenu.h"

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// A w x h 24-bit bitmap filled with one colour.
QByteArray bitmapBytes(int width, int height, QRgb colour);
// The image as a 24-bit bitmap file.
QByteArray bitmapBytes(const QImage& image);
void writeFile(const QString& path, const QByteArray& bytes);

struct RecordingMessages : media::MessageSink {
    QStringList shown;
    std::function<void(const QString&)> onShow;  // runs while the box would be open
    void show(const QString& text) override
    {
        shown << text;
        if (onShow)
            onShow(text);
    }
};

struct RecordingAudio : media::AudioEngine {
    QStringList log;        // "open <file name>", "play", "close"
    QStringList failing;    // file names whose open fails
    std::function<void(const QString&)> onOpen;
    bool open(const QString& path) override;
    void play() override { log << QStringLiteral("play"); }
    void close() override { log << QStringLiteral("close"); }
};

// A main window over a temporary program folder.
class WindowFixture {
public:
    // withPictures: every portrait and topic picture the content names.
    explicit WindowFixture(bool withPictures = true, const QString& folder = {});
    ~WindowFixture();

    Tform1& form() { return *form_; }
    QString folder() const { return folder_; }

    // Chooses as the user would: selects the item and runs the list's handler.
    void chooseEntry(const QString& name);
    void chooseTopic(const QString& name);

    QStringList topics() const;
    QStringList paneLines() const;  // one per paragraph of the text pane

    RecordingMessages messages;
    RecordingAudio audio;

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString folder_;
    std::unique_ptr<Tform1> form_;
};

// Writes the log of what a window does, one entry per step, from its
// controls' signals: "sound sel1.wav", "pane emptied", "transparent on",
// "picture", "topics rebuilt", "lines", "message ...".
class StepLog {
public:
    explicit StepLog(WindowFixture& fixture);
    QStringList steps;
};
