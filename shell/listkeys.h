// The keys of one drop-down list beyond what the list does by itself: Left
// and Right step like Up and Down, a step in the opened list is a choice of
// its own, and Return on the item already chosen closes the opened list
// without a second choice. Esc is the window's.
#pragma once

#include <QObject>

#include <functional>

class QComboBox;
class QKeyEvent;

class ListKeys final : public QObject {
public:
    // choose runs the list's handler after a keyboard step in the opened
    // list has selected a new item.
    ListKeys(QComboBox* list, std::function<void()> choose);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool stepSideways(QObject* watched, const QKeyEvent* key);
    bool stepInOpenedList(QKeyEvent* key);
    bool closeOnChosenItem(const QKeyEvent* key);
    void forward(QObject* target, QKeyEvent* key);

    QComboBox* list_;
    std::function<void()> choose_;
    bool forwarding_ = false;  // a key this router passes on itself
};
