// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_GAME_CARDLISTS_H
#define BINGO_GAME_CARDLISTS_H

#include <string>

namespace bingo {

// The 25 drop-down lists on which the player builds a card, one per cell,
// addressed by column 0..4 and row 0..4. The card selection window provides
// them; a test provides a plain grid.
class CardLists {
public:
    virtual ~CardLists() = default;
    // Empty while nothing is selected.
    virtual std::string selectedText(int column, int row) const = 0;
    // 0..14, or -1 while nothing is selected.
    virtual int selectedPosition(int column, int row) const = 0;
    // position 0..14; the list then shows that item.
    virtual void setSelectedPosition(int column, int row, int position) = 0;
};

} // namespace bingo

#endif
