// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "ShownToReaders.h"

#include <QAccessible>
#include <QWidget>

namespace bingo {

namespace {

void Renew(QObject *object)
{
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace

void TellReadersShown(QWidget *window)
{
    // A reader keeps the states of every object it has heard of, and any
    // news of a control while its window is hidden (its caption set as the
    // window is built ahead, say) has it note the control as invisible. This
    // Qt later tells it that the control is showing, never that it is
    // visible, and a reader's review skips what is not both. Nor does the
    // window's activation always reach the reader before the reader judges,
    // by the states it kept, whether the window is active, and so whether to
    // read it. What is new to a reader it looks at afresh: the window and
    // each control get a new accessible object, and with it a new identity
    // (this Qt never hands one out twice), as the window shows.
    if (!QAccessible::isActive())
        return;
    Renew(window);
    const auto controls = window->findChildren<QObject *>();
    for (QObject *control : controls)
        if (control->isWidgetType())
            Renew(control);
}

} // namespace bingo
