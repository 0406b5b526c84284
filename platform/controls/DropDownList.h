// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_DROPDOWNLIST_H
#define BINGO_PLATFORM_DROPDOWNLIST_H

#include "Placed.h"

#include <QComboBox>

namespace bingo {

// A drop-down list the player can only pick from: no typing, and once an
// item is picked there is no way back to an empty selection.
class DropDownList : public Placed<QComboBox> {
    Q_OBJECT
public:
    DropDownList(QWidget *parent, const QFont &font, const TwipRect &design, int index = 0);

    // A new, hidden element copying every design property of this one; the
    // items are not design properties and are not copied.
    DropDownList *copy(int index) const;

    int index() const { return m_index; }

    // Appends an item and keeps the list's current selection, none included.
    void addItemText(const QString &text);

    void showPopup() override;
    void hidePopup() override;
    bool popupVisible() const { return m_popupVisible; }

protected:
    void changeEvent(QEvent *event) override;

private:
    int m_index;
    bool m_popupShown = false;
    bool m_popupFontPending = false;
    bool m_popupStylePending = false;
    bool m_popupVisible = false;
};

} // namespace bingo

#endif
