#include "listkeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

bool isSideways(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)
           && !(key->modifiers() & Qt::AltModifier);
}

bool isNavigationKey(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return !(key->modifiers() & Qt::AltModifier);
    default:
        // Typing an item's first letter.
        return !key->text().isEmpty() && key->text().at(0).isLetterOrNumber();
    }
}

}  // namespace

ListKeys::ListKeys(QComboBox* list, std::function<void()> choose)
    : QObject(list), list_(list), choose_(std::move(choose))
{
    list_->installEventFilter(this);
    // The opened list is a view in a popup of its own.
    list_->view()->installEventFilter(this);
}

bool ListKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Only key events touch the list: the events a list gets while it is
    // being destroyed come when it is a QComboBox no longer.
    const QEvent::Type type = event->type();
    if (forwarding_ || (type != QEvent::ShortcutOverride && type != QEvent::KeyPress))
        return false;
    const bool inView = watched == list_->view();
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        // The opened list takes Return and Enter before they are pressed.
        return inView && closeOnChosenItem(key);
    }
    if (isSideways(key))
        return stepSideways(watched, key);
    if (!inView)
        return false;
    return isNavigationKey(key) ? stepInOpenedList(key) : closeOnChosenItem(key);
}

// Left and Right step through a list as Up and Down do, closed or opened.
bool ListKeys::stepSideways(QObject* watched, const QKeyEvent* key)
{
    QKeyEvent step(QEvent::KeyPress, key->key() == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down,
                   key->modifiers());
    if (watched == list_->view())
        return stepInOpenedList(&step);
    forward(list_, &step);
    return true;
}

// A keyboard step in the opened list is a choice of its own, as it is in the
// closed list: let the view move, then choose the item it moved to.
bool ListKeys::stepInOpenedList(QKeyEvent* key)
{
    QAbstractItemView* view = list_->view();
    const int before = view->currentIndex().row();
    forward(view, key);
    const int after = view->currentIndex().row();
    if (after < 0 || after == before)
        return true;
    list_->setCurrentIndex(after);
    choose_();
    // A rebuilt topic list shows its selection in the opened view too.
    if (view->isVisible())
        view->setCurrentIndex(list_->model()->index(list_->currentIndex(), 0));
    return true;
}

// Closing the opened list on the item the keyboard already chose is no new
// choice.
bool ListKeys::closeOnChosenItem(const QKeyEvent* key)
{
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || list_->view()->currentIndex().row() != list_->currentIndex())
        return false;
    list_->hidePopup();
    return true;
}

void ListKeys::forward(QObject* target, QKeyEvent* key)
{
    forwarding_ = true;
    QCoreApplication::sendEvent(target, key);
    forwarding_ = false;
}
