// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_TESTS_ACCESSIBLEOF_H
#define BINGO_TESTS_ACCESSIBLEOF_H

#include <QAccessible>
#include <QObject>

// What a screen reader sees of the object; every control of the game has one.
inline QAccessibleInterface *Accessible(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(iface);
    return iface;
}

#endif
