// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_ACCESSIBLELABEL_H
#define BINGO_PLATFORM_ACCESSIBLELABEL_H

#include <QAccessibleWidget>

namespace bingo {

class Label;

// What a screen reader is told of a label: its caption (or the name the
// window gave it) and, for a label the player presses, a press action that
// does exactly what a click does, without the label taking the focus. A
// cell of the player's card is found in the card, focused while the card's
// cursor is on it.
class AccessibleLabel final : public QAccessibleWidget {
public:
    explicit AccessibleLabel(Label *label);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QAccessibleInterface *parent() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &action) const override;

    static QAccessibleInterface *Factory(const QString &className, QObject *object);

private:
    Label *label() const;
};

} // namespace bingo

#endif
