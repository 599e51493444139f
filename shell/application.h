// The guide's application object: one explicit widget style and palette, so
// the look does not depend on the desktop theme, and an error box for any
// exception that escapes an event handler, after which the program goes on.
#pragma once

#include <QApplication>

#include <functional>

class GuideApplication : public QApplication {
    Q_OBJECT
public:
    GuideApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Shows an error that escaped a handler: the error box, titled with the
    // application title, unless a sink is set (tests record it instead).
    void reportError(const QString& text);
    void setErrorSink(std::function<void(const QString&)> sink) { errorSink_ = std::move(sink); }

private:
    std::function<void(const QString&)> errorSink_;
};
