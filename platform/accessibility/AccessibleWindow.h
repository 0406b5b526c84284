// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_ACCESSIBLEWINDOW_H
#define BINGO_PLATFORM_ACCESSIBLEWINDOW_H

#include <QAccessibleWidget>

namespace bingo {

// What a screen reader is told of a game window: its controls, as Qt lists
// them, except the labels that a whole of their own holds (the cells of the
// player's card), which the reader finds in that whole and only there.
class AccessibleWindow final : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget *window);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    static QAccessibleInterface *Factory(const QString &className, QObject *object);

private:
    QWidgetList children() const;
};

} // namespace bingo

#endif
