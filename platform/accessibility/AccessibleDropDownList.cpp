// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "AccessibleDropDownList.h"

#include "DropDownList.h"

namespace bingo {

AccessibleDropDownList::AccessibleDropDownList(DropDownList *list)
    : QAccessibleWidget(list, QAccessible::ComboBox)
{}

DropDownList *AccessibleDropDownList::list() const
{
    // Valid because the constructor takes only a DropDownList.
    return static_cast<DropDownList *>(widget());
}

void *AccessibleDropDownList::interface_cast(QAccessible::InterfaceType t)
{
    // The cast selects the text base before the pointer turns into void, as the caller will use it
    // as exactly that type.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (t == QAccessible::AttributesInterface)
        return static_cast<QAccessibleAttributesInterface *>(this);
#endif
    return QAccessibleWidget::interface_cast(t);
}

QString AccessibleDropDownList::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return list()->currentText();
    // Other texts, the name among them, come from the widget itself.
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleDropDownList::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    // Read from the list at each call, so the state follows the popup; collapsed has to remain its
    // opposite.
    s.expanded = list()->popupVisible();
    s.collapsed = !s.expanded;
    return s;
}

QStringList AccessibleDropDownList::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void AccessibleDropDownList::doAction(const QString &action)
{
    // Both actions open the popup and neither closes it. Other names are ignored.
    if (action == showMenuAction() || action == pressAction())
        list()->showPopup();
}

// Nothing is ever selected, but the caller reads both offsets, so they are set to an empty range.
void AccessibleDropDownList::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

QString AccessibleDropDownList::text(int startOffset, int endOffset) const
{
    // The end offset is exclusive: 1 to 3 of "Seven" gives "ev".
    return list()->currentText().mid(startOffset, endOffset - startOffset);
}

int AccessibleDropDownList::characterCount() const
{
    return static_cast<int>(list()->currentText().size());
}

QString AccessibleDropDownList::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // The whole text is reported as one run without attributes, whatever offset was asked for.
    return QString();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
QList<QAccessible::Attribute> AccessibleDropDownList::attributeKeys() const
{
    // Has to name the keys that attributeValue answers.
    return {QAccessible::Attribute::Custom};
}

QVariant AccessibleDropDownList::attributeValue(QAccessible::Attribute key) const
{
    // Blank, a list is heard by its name alone.
    if (key == QAccessible::Attribute::Custom)
        return QVariant::fromValue(
            QHash<QString, QString>{{QStringLiteral("valuetext"), list()->currentText()}});
    // An invalid variant says that the attribute is not there.
    return QVariant();
}
#endif

QAccessibleInterface *AccessibleDropDownList::Factory(const QString &className, QObject *object)
{
    // The name must match exactly and the object must be a widget before the cast below; otherwise
    // null leaves the object to Qt's other factories.
    if (className == QLatin1String(DropDownList::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new AccessibleDropDownList(static_cast<DropDownList *>(object));
    return nullptr;
}

} // namespace bingo
