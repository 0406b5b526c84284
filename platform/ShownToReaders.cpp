#include "ShownToReaders.h"

#include <QAccessible>
#include <QWidget>

void TellReadersShown(QWidget *window)
{
    // A reader keeps the states of every control it has heard of, and any
    // news of a control while its window is hidden (its caption set as the
    // window is built ahead, say) has it note the control as invisible. This
    // Qt later tells it that the control is showing, never that it is
    // visible, and a reader's review skips what is not both. A control that
    // is new to the reader is looked at afresh: each control gets a new
    // accessible object, and with it a new identity, as the window shows.
    if (!QAccessible::isActive())
        return;
    const auto controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls)
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}
