/*
 * Prepares the process around the creation of the Qt application object. StartArguments builds the
 * argument list for it, and DisplayGuard installs a message handler that stores messages in
 * file-level state. A fatal message ends the process with the line from noDisplayLine; otherwise
 * release() restores the old handler and replays what was stored.
 */
#include "startup.h"

#include "media/messagebox.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace guide {

QString programTitle()
{
    QString file = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (file.isEmpty())
        file = QStringLiteral("guide");
    return media::applicationTitleFor(file);
}

StartArguments::StartArguments(int argc, char** argv)
{
    // Qt takes "-name" off the command line and uses it as the first half of
    // WM_CLASS; the second half is the application name.
    values_.emplace_back(argc > 0 ? QByteArray(argv[0]) : QByteArray("guide"));
    values_.emplace_back("-name");
    values_.emplace_back(programTitle().toLocal8Bit());
    for (int i = 1; i < argc; ++i)
        values_.emplace_back(argv[i]);
    // Taken once values_ is full: the pointers lead into its byte arrays, so this object must
    // outlive every reader of argv(). Started as "guide a", the list is guide, -name, the title
    // and a: argc is 4, and the closing null is not counted.
    for (QByteArray& value : values_)
        pointers_.push_back(value.data());
    argc_ = int(values_.size());
    pointers_.push_back(nullptr);
}

QString noDisplayLine(const QString& program, const QStringList& platformWarnings,
                      bool displaySet, bool waylandDisplaySet)
{
    QString reason;
    if (!displaySet && !waylandDisplaySet) {
        reason = QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    } else {
        QStringList parts;
        for (const QString& warning : platformWarnings) {
            // Line breaks and runs of spaces become single spaces, which keeps the reason on one
            // line and lets repeats that differ only in spacing be dropped.
            const QString line = warning.simplified();
            if (!line.isEmpty() && !parts.contains(line))
                parts.push_back(line);
        }
        reason = parts.isEmpty() ? QStringLiteral("no platform plugin could be initialized")
                                 : parts.join(QStringLiteral("; "));
    }
    return program + QStringLiteral(": cannot open a display: ") + reason;
}

namespace {

struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::mutex heldLock;
std::vector<Held> held;
QtMessageHandler previous = nullptr;
bool guarding = false;

void guardHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt is about to abort because no platform plugin could start: say
        // why in one line and end plainly instead.
        QStringList warnings;
        {
            // Held only while copying: a Qt message logged further down would re-enter this
            // handler and block on the same mutex.
            const std::lock_guard lock(heldLock);
            for (const Held& h : held) {
                if (h.type != QtDebugMsg && h.type != QtInfoMsg
                    && !h.text.startsWith(QLatin1String("Could not load the Qt platform plugin")))
                    warnings.push_back(h.text);
            }
        }
        const QString line = noDisplayLine(programTitle(), warnings, qEnvironmentVariableIsSet("DISPLAY"),
                                           qEnvironmentVariableIsSet("WAYLAND_DISPLAY"));
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        // Ends without running destructors or exit handlers, hence the flush before it.
        std::_Exit(1);
    }
    const std::lock_guard lock(heldLock);
    // The category is copied because the context's pointer need not outlive this call.
    held.push_back({type, QByteArray(context.category ? context.category : "default"), text});
}

}  // namespace

DisplayGuard::DisplayGuard()
{
    guarding = true;
    previous = qInstallMessageHandler(guardHandler);
}

DisplayGuard::~DisplayGuard()
{
    release();
}

void DisplayGuard::release()
{
    // Makes a second call, such as the destructor's after an explicit release(), do nothing.
    if (!guarding)
        return;
    guarding = false;
    // Must come before the replay, or qt_message_output would feed the messages back into held.
    qInstallMessageHandler(previous);
    std::vector<Held> pending;
    {
        const std::lock_guard lock(heldLock);
        pending.swap(held);
    }
    for (const Held& h : pending) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
        qt_message_output(h.type, context, h.text);
    }
}

}  // namespace guide
