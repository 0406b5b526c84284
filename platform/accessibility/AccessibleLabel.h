// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_ACCESSIBLELABEL_H
#define BINGO_PLATFORM_ACCESSIBLELABEL_H

#include <QAccessibleWidget>

namespace bingo {

class CardCursor;
class Label;

// What a screen reader is told of a label: its caption (or the name the
// window gave it) and, for a label the player presses, a press action that
// does exactly what a click does, without the label taking the focus. A
// cell of the player's card is found in the card, focused while the card's
// cursor is on it, and tells its row and column in the card as a table's
// cell does.
class AccessibleLabel final : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit AccessibleLabel(Label *label);

    void *interface_cast(QAccessible::InterfaceType type) override;

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QAccessibleInterface *parent() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &action) const override;

    // A cell of the card: one row and one column, no headers of its own
    // (the card's cells name their letter), never selected.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

    static QAccessibleInterface *Factory(const QString &className, QObject *object);

private:
    Label *label() const;
    // The card this label is a cell of, or none.
    const CardCursor *card() const;
};

} // namespace bingo

#endif
