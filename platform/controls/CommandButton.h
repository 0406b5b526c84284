// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_COMMANDBUTTON_H
#define BINGO_PLATFORM_COMMANDBUTTON_H

#include "Placed.h"

#include <QPushButton>

namespace bingo {

// A push button placed in twips; "&" in its caption marks its access key.
// Space and Enter press it while it has the focus, and it is never a
// window's default or cancel button.
class CommandButton : public Placed<QPushButton> {
    Q_OBJECT
public:
    CommandButton(QWidget *parent, const QString &caption, const QFont &font,
                  const TwipRect &design);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace bingo

#endif
