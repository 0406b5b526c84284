// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_ACCESSIBLECARD_H
#define BINGO_PLATFORM_ACCESSIBLECARD_H

#include <QAccessibleWidget>

namespace bingo {

class CardCursor;

// What a screen reader is told of the player's card: one table of five
// columns and five rows whose cells are the card's own cells, the one under
// the cursor focused while the card has the focus.
class AccessibleCard final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleCard(CardCursor *card);

    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    static QAccessibleInterface *Factory(const QString &className, QObject *object);

private:
    CardCursor *card() const;
    // Only the rows the window has loaded yet.
    int loadedRows() const;
};

} // namespace bingo

#endif
