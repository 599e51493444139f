#include "application.h"

#include "accessible.h"
#include "startup.h"

#include "media/messagebox.h"

#include <QHelpEvent>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>

#include <exception>

namespace {

// Fusion, with the drop-down lists opening below the list as a plain list and
// tooltips coming after half a second.
class GuideStyle : public QProxyStyle {
public:
    GuideStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        switch (hint) {
        case SH_ComboBox_Popup:
            return 0;
        case SH_ToolTip_WakeUpDelay:
            return 500;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

constexpr int toolTipShownMs = 2500;

}  // namespace

GuideApplication::GuideApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // One identity whatever name started the program: the application name
    // (the window class on X11, the accessible application's name) is the
    // application title, and the desktop entry is named for the Wayland app
    // id. No display name: Qt would append it to every window title.
    setApplicationName(media::applicationTitle());
    setDesktopFileName(QString::fromLatin1(guide::desktopId));
    auto* style = new GuideStyle;
    setStyle(style);
    setPalette(style->standardPalette());
    installAccessibility();
}

void GuideApplication::reportError(const QString& text)
{
    if (errorSink_) {
        errorSink_(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, media::applicationTitle(), text, QMessageBox::Ok);
    box.exec();
}

bool GuideApplication::notify(QObject* receiver, QEvent* event)
{
    // Tooltips stay for two and a half seconds, whatever their length.
    if (event->type() == QEvent::ToolTip && receiver->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(receiver);
        if (!widget->toolTip().isEmpty()) {
            auto* help = static_cast<QHelpEvent*>(event);
            QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, toolTipShownMs);
            return true;
        }
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportError(QStringLiteral("Unknown error"));
    }
    return false;
}
