// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "AccessibleLabel.h"

#include "CardCursor.h"
#include "Label.h"

namespace bingo {

// Presents a Label to Qt's accessibility layer. Factory makes the object, and role, state and
// actions are read from the label at each query, so they follow its present design. A label with a
// container gives that container as its parent, and a card's cell takes its focus state from the
// card's cursor.
AccessibleLabel::AccessibleLabel(Label *label)
    : QAccessibleWidget(label,
                        label->design().Pressable ? QAccessible::Button : QAccessible::StaticText)
{}

Label *AccessibleLabel::label() const
{
    return static_cast<Label *>(widget());
}

QString AccessibleLabel::text(QAccessible::Text t) const
{
    // A name set on the label wins; the caption stands in only while that name is empty.
    if (t == QAccessible::Name && label()->accessibleName().isEmpty())
        return label()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::Role AccessibleLabel::role() const
{
    return label()->design().Pressable ? QAccessible::Button : QAccessible::StaticText;
}

QAccessible::State AccessibleLabel::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (const auto *card = qobject_cast<const CardCursor *>(label()->container())) {
        // The card holds the keyboard focus, not its cells, so the one cell at the cursor's
        // address counts as focused.
        state.focusable = true;
        state.focused = card->hasFocus() && &card->current() == label();
    }
    return state;
}

QAccessibleInterface *AccessibleLabel::parent() const
{
    // Must agree with AccessibleWindow::children(), which leaves out labels that have a container.
    if (QWidget *container = label()->container())
        return QAccessible::queryAccessibleInterface(container);
    return QAccessibleWidget::parent();
}

QStringList AccessibleLabel::actionNames() const
{
    if (label()->design().Pressable)
        return {pressAction()};
    return {};
}

void AccessibleLabel::doAction(const QString &action)
{
    if (action == pressAction())
        label()->press();
}

QStringList AccessibleLabel::keyBindingsForAction(const QString &) const
{
    return {};
}

QAccessibleInterface *AccessibleLabel::Factory(const QString &className, QObject *object)
{
    if (className == QLatin1String(Label::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new AccessibleLabel(static_cast<Label *>(object));
    return nullptr;
}

} // namespace bingo
