// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_CARDCURSOR_H
#define BINGO_PLATFORM_CARDCURSOR_H

#include "Columns.h"
#include "ControlArray.h"
#include "Label.h"

#include <QColor>
#include <QWidget>

#include <array>

namespace bingo {

// The player's card as one stop of the keyboard: a cursor over its cells
// that the arrow keys move and Space or Enter presses, as a click presses a
// cell. It lies under the cells, takes no click and draws nothing but a frame
// round the cell under the cursor, and that only while the focus it has came
// from the keyboard: a mouse player sees the card as it always was.
class CardCursor final : public QWidget {
    Q_OBJECT
public:
    using Cells = std::array<ControlArray<Label> *, ColumnCount>;

    // `cells` holds the card's columns, B to O, each indexed by row; `area`
    // is the card's rectangle in pixels, cells only.
    CardCursor(QWidget *window, const Cells &cells, const QRect &area, QColor frame);

    const Cells &columns() const { return m_cells; }
    int column() const { return m_column; }
    int row() const { return m_row; }
    Label &cell(int column, int row) const { return (*m_cells[column])(row); }
    Label &current() const { return cell(m_column, m_row); }

    // True while the frame is drawn.
    bool shown() const { return m_shown && hasFocus(); }

    // Back to B row 1, as at the start of a game.
    void reset();

    // The pixels the frame takes round a cell, in the window's coordinates:
    // inside the gap to the next cell, never over a cell.
    QRect frameRect(const Label &cell) const;

    enum { FrameGap = 2, FrameWidth = 3 };

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void moveTo(int column, int row);
    void setShown(bool shown);
    void updateFrame();
    void tellReader();

    const Cells m_cells;
    const QColor m_frame;
    int m_column = 0;
    int m_row = 0;
    bool m_shown = false; // the focus came from the keyboard
};

} // namespace bingo

#endif
