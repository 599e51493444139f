// The guide's missing-file message box, behind a seam that tests replace.
#pragma once

#include <QString>

namespace media {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows the text and returns when the user has closed the box.
    virtual void show(const QString& text) = 0;
};

// The real one: a modal top-level window titled with the application title,
// the text as a label, one "OK" button, no icon, centred on the screen. It
// runs its own event loop, so timers keep running and windows keep painting.
class ModalMessageBox : public MessageSink {
public:
    void show(const QString& text) override;
};

// The application title: the program file's name without its folder and
// without everything from its first dot on, every character after the first
// in lower case ("GUIDE.EXE" gives "Guide", "guide" stays "guide").
QString applicationTitle();
QString applicationTitleFor(const QString& programFileName);

}  // namespace media
