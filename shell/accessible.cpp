#include "accessible.h"

#include "panel.h"

#include "media/picturebox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

// A panel reads as a label: its own accessible name where it has one (the
// credits strip, whose caption turns), else the caption it shows.
class PanelLabel : public QAccessibleWidget {
public:
    explicit PanelLabel(BevelPanel* panel, QAccessible::Role role = QAccessible::StaticText)
        : QAccessibleWidget(panel, role)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            const QString own = widget()->accessibleName();
            return own.isEmpty() ? static_cast<const BevelPanel*>(widget())->caption() : own;
        }
        return QAccessibleWidget::text(kind);
    }
};

// A pressable strip reads as a button whose Press action does what a click
// does. It still takes no keyboard focus.
class StripButton : public PanelLabel {
public:
    explicit StripButton(PressablePanel* strip) : PanelLabel(strip, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<PressablePanel*>(widget())->press();
    }
};

QAccessibleInterface* guideFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String(PressablePanel::staticMetaObject.className()))
        return new StripButton(static_cast<PressablePanel*>(object));
    if (className == QLatin1String(BevelPanel::staticMetaObject.className()))
        return new PanelLabel(static_cast<BevelPanel*>(object));
    if (className == QLatin1String(media::PictureBox::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    QAccessible::installFactory(guideFactory);
}

void announceChoices(QComboBox* list)
{
    QObject::connect(list, &QComboBox::activated, list, [list] {
        QAccessibleEvent changed(list, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    });
}
