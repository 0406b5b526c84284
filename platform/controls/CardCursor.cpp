// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "CardCursor.h"


#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

namespace bingo {

CardCursor::CardCursor(QWidget *window, const Cells &cells, const QRect &area, QColor frame)
    : QWidget(window), m_cells(cells), m_frame(frame)
{
    setObjectName(QStringLiteral("CardCursor"));
    // Only Tab reaches the card: a click on it or its cells leaves the focus
    // where it was, so a mouse player never sees the cursor.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(area.adjusted(-(FrameGap + FrameWidth), -(FrameGap + FrameWidth),
                              FrameGap + FrameWidth, FrameGap + FrameWidth));
    lower(); // under the cells, whose faces the frame must never cover
    for (ControlArray<Label> *column : m_cells)
        (*column)(column->lowest()).setContainer(this);
}

void CardCursor::reset()
{
    moveTo(0, 0);
}

QRect CardCursor::frameRect(const Label &cell) const
{
    const int out = FrameGap + FrameWidth;
    return cell.geometry().adjusted(-out, -out, out, out);
}

void CardCursor::keyPressEvent(QKeyEvent *event)
{
    // The keypad's own keys stay a screen reader's, whatever Num Lock says;
    // only its Enter daubs. Keys with Alt or Ctrl go on to the access keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) {
        event->ignore();
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (keypad && key != Qt::Key_Enter) {
            event->ignore();
            return;
        }
        event->accept();
        // A held key daubs once; its repeats could carry into a box the daub opens.
        if (event->isAutoRepeat())
            return;
        if (!m_shown) {
            setShown(true);
            return;
        }
        current().press();
        return;
    }
    int column = m_column;
    int row = m_row;
    switch (key) {
    case Qt::Key_Left: column = std::max(column - 1, 0); break;
    case Qt::Key_Right: column = std::min(column + 1, ColumnCount - 1); break;
    case Qt::Key_Up: row = std::max(row - 1, 0); break;
    case Qt::Key_Down: row = std::min(row + 1, RowCount - 1); break;
    case Qt::Key_Home: column = 0; break;
    case Qt::Key_End: column = ColumnCount - 1; break;
    case Qt::Key_PageUp: row = 0; break;
    case Qt::Key_PageDown: row = RowCount - 1; break;
    default: event->ignore(); return;
    }
    if (keypad) {
        event->ignore();
        return;
    }
    event->accept();
    // The first key after a focus that did not show the cursor only shows it.
    if (!m_shown) {
        setShown(true);
        return;
    }
    moveTo(column, row);
}

void CardCursor::moveTo(int column, int row)
{
    if (column == m_column && row == m_row)
        return;
    updateFrame();
    m_column = column;
    m_row = row;
    updateFrame();
    tellReader();
}

void CardCursor::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    updateFrame();
    if (shown)
        tellReader();
}

void CardCursor::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        // The reader hears the card first, as Qt tells it, then the cell.
        m_shown = true;
        updateFrame();
        QMetaObject::invokeMethod(this, &CardCursor::tellReader, Qt::QueuedConnection);
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        if (m_shown) {
            updateFrame();
            QMetaObject::invokeMethod(this, &CardCursor::tellReader, Qt::QueuedConnection);
        }
        break;
    default:
        m_shown = window()->testAttribute(Qt::WA_KeyboardFocusChange);
        updateFrame();
        break;
    }
}

void CardCursor::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Back in the window, the focus returns to the card as it left it.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_shown = false;
    updateFrame();
}

void CardCursor::updateFrame()
{
    update(frameRect(current()).translated(-pos()));
}

void CardCursor::tellReader()
{
    if (!hasFocus())
        return;
    QAccessibleEvent focus(&current(), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void CardCursor::paintEvent(QPaintEvent *)
{
    if (!shown())
        return;
    QPainter painter(this);
    const QRect outer = frameRect(current()).translated(-pos());
    const QRect inner = outer.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    // Filled between two rectangles: no pen's anti-aliasing or scaling
    // rounds it onto the cell.
    painter.setClipRegion(QRegion(outer) - QRegion(inner));
    painter.fillRect(outer, m_frame);
}

} // namespace bingo
