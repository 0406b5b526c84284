// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "AccessibleCard.h"

#include "CardCursor.h"

namespace bingo {

AccessibleCard::AccessibleCard(CardCursor *card) : QAccessibleWidget(card, QAccessible::Table) {}

CardCursor *AccessibleCard::card() const
{
    // The constructor accepts nothing but a CardCursor, which is what makes this cast valid.
    return static_cast<CardCursor *>(widget());
}

void *AccessibleCard::interface_cast(QAccessible::InterfaceType type)
{
    // The cast picks the table base before the pointer becomes void; with several bases, a plain
    // this could point to the wrong one.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int AccessibleCard::loadedRows() const
{
    int rows = 0;
    // Highest indices of 4, 4, 2, 4 and 4 give 3 rows: the short third column decides.
    for (const ControlArray<Label> *column : card()->columns())
        rows = rows == 0 ? column->highest() + 1 : std::min(rows, column->highest() + 1);
    return std::min(rows, int(RowCount));
}

int AccessibleCard::rowCount() const
{
    // The full size even while rows are still loading; cellAt returns null for those not loaded
    // yet.
    return RowCount;
}

int AccessibleCard::columnCount() const
{
    return ColumnCount;
}

QAccessibleInterface *AccessibleCard::cellAt(int row, int column) const
{
    if (row < 0 || row >= loadedRows() || column < 0 || column >= ColumnCount)
        return nullptr;
    return QAccessible::queryAccessibleInterface(&card()->cell(column, row));
}

int AccessibleCard::childCount() const
{
    return loadedRows() * ColumnCount;
}

// Row by row, as a table is read.
QAccessibleInterface *AccessibleCard::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // With five columns, index 7 is row 1, column 2.
    return cellAt(index / ColumnCount, index % ColumnCount);
}

int AccessibleCard::indexOfChild(const QAccessibleInterface *child) const
{
    // Reverses child(); note that cell() takes the column first. Objects are compared because an
    // interface can be deleted and made anew for the same widget, as TellReadersShown does.
    for (int i = 0; i < childCount(); ++i)
        if (child && child->object() == &card()->cell(i % ColumnCount, i / ColumnCount))
            return i;
    return -1;
}

QAccessibleInterface *AccessibleCard::focusChild() const
{
    if (!card()->hasFocus())
        return nullptr;
    return QAccessible::queryAccessibleInterface(&card()->current());
}

QString AccessibleCard::columnDescription(int column) const
{
    if (column < 0 || column >= ColumnCount)
        return {};
    return QString(QChar::fromLatin1(ColumnLetters[column]));
}

QString AccessibleCard::rowDescription(int row) const
{
    if (row < 0 || row >= RowCount)
        return {};
    return QString::number(row + 1);
}

QAccessibleInterface *AccessibleCard::Factory(const QString &className, QObject *object)
{
    // Null for other classes lets Qt go on to its other factories.
    if (className == QLatin1String(CardCursor::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new AccessibleCard(static_cast<CardCursor *>(object));
    return nullptr;
}

} // namespace bingo
