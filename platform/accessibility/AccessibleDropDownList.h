// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_ACCESSIBLEDROPDOWNLIST_H
#define BINGO_PLATFORM_ACCESSIBLEDROPDOWNLIST_H

#include <QAccessibleWidget>

namespace bingo {

class DropDownList;

// What a screen reader is told of a drop-down list: the name the window
// gave it, whatever is picked (this Qt would name it by its current text),
// and the picked text as its value and as its only text, which is what a
// reader speaks as a combo box's value.
class AccessibleDropDownList final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleDropDownList(DropDownList *list);

    void *interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

    // The picked text, read only.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    static QAccessibleInterface *Factory(const QString &className, QObject *object);

private:
    DropDownList *list() const;
};

} // namespace bingo

#endif
