// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "AccessibleFactories.h"

#include "AccessibleCard.h"
#include "AccessibleDropDownList.h"
#include "AccessibleLabel.h"
#include "AccessibleWindow.h"

#include <QAccessible>

namespace bingo {

// Hands Qt the factories that make the accessible objects of the game's card, drop-down lists,
// labels and windows.
void InstallAccessibleFactories()
{
    // A function's static is initialised once, so later calls register nothing; the closing true
    // gives the void calls a value.
    static const bool installed = (QAccessible::installFactory(&AccessibleCard::Factory),
                                   QAccessible::installFactory(&AccessibleDropDownList::Factory),
                                   QAccessible::installFactory(&AccessibleLabel::Factory),
                                   QAccessible::installFactory(&AccessibleWindow::Factory), true);
    Q_UNUSED(installed);
}

} // namespace bingo
