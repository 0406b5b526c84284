// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "AccessibleWindow.h"

#include "FixedWindow.h"
#include "Label.h"

namespace bingo {

// Lists a window's controls for a screen reader. The count, the lookup by index and the reverse
// lookup all go through children(), which builds its list afresh from Qt's child objects, so their
// indexes agree while those objects stay the same. Hidden controls keep their place in it.
AccessibleWindow::AccessibleWindow(QWidget *window) : QAccessibleWidget(window) {}

QWidgetList AccessibleWindow::children() const
{
    QWidgetList children;
    for (QObject *object : widget()->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        // Children that are no widgets, and windows owned by this one, are not its controls.
        if (!child || child->isWindow())
            continue;
        // Skipping closes the gap: of a button, a contained cell and a list, the list gets index
        // 1, not 2.
        if (auto *label = qobject_cast<Label *>(child); label && label->container())
            continue;
        children.append(child);
    }
    return children;
}

int AccessibleWindow::childCount() const
{
    return int(children().size());
}

QAccessibleInterface *AccessibleWindow::child(int index) const
{
    const QWidgetList list = children();
    if (index < 0 || index >= list.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(list.at(index));
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    // Gives -1 too for a widget that children() leaves out.
    return int(children().indexOf(static_cast<QWidget *>(child->object())));
}

QAccessibleInterface *AccessibleWindow::Factory(const QString &className, QObject *object)
{
    if (className == QLatin1String(FixedWindow::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new AccessibleWindow(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace bingo
