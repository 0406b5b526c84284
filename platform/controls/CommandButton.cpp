// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "CommandButton.h"

#include <QKeyEvent>

namespace bingo {

CommandButton::CommandButton(QWidget *parent, const QString &caption, const QFont &font,
                             const TwipRect &design)
    : Placed<QPushButton>(parent)
{
    setText(caption);
    setFont(font);
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    setTwips(design);
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    // Outside a dialog QPushButton ignores Enter unless it is a default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
        animateClick();
        return;
    }
    Placed<QPushButton>::keyPressEvent(event);
}

} // namespace bingo
