// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_TESTS_KEYEVENTS_H
#define BINGO_TESTS_KEYEVENTS_H

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

// A key as the keyboard gives it to the widget with the focus; a repeat is
// what a held key sends after its first press.
inline void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    const QString text = key == Qt::Key_Space                            ? QStringLiteral(" ")
                         : key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r")
                                                                         : QString();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, repeat);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, repeat);
    if (QWidget *after = QApplication::focusWidget())
        QApplication::sendEvent(after, &release);
}

#endif
