// What the program entry does before and around the application object: the
// desktop identity of the windows, and a plain message instead of Qt's abort
// when no display can be opened.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace guide {

// The desktop entry's id (org.example.BrawlmereGuide.desktop): the Wayland
// app id of every window.
inline constexpr char desktopId[] = "org.example.BrawlmereGuide";

// The application title of the program file itself (/proc/self/exe), known
// before the application object exists: "guide", whatever name the program
// was started by.
QString programTitle();

// The command line handed to the application object: the program's own,
// with the X resource name fixed to the application title, so that WM_CLASS
// is the same whichever name or link started the program.
class StartArguments {
public:
    StartArguments(int argc, char** argv);
    int& argc() { return argc_; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<QByteArray> values_;
    std::vector<char*> pointers_;
    int argc_ = 0;
};

// While one exists, a platform that fails to open a display ends the program
// with one line on stderr, "guide: cannot open a display: <reason>", and
// status 1, not with Qt's abort. Qt's messages are held back meanwhile, as
// they may be the reason; release() (or the destructor) passes on those of a
// start that went well and restores the previous message handler.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
    void release();
};

// The line printed when no display opens, from the platform's warnings.
QString noDisplayLine(const QString& program, const QStringList& platformWarnings,
                      bool displaySet, bool waylandDisplaySet);

}  // namespace guide
