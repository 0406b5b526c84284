// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_ACCESSIBLEDROPDOWNLIST_H
#define BINGO_PLATFORM_ACCESSIBLEDROPDOWNLIST_H

#include <QAccessibleWidget>

namespace bingo {

class DropDownList;

// What a screen reader is told of a drop-down list: the name the window
// gave it, whatever is picked (Qt 6.4 would name it by its current text),
// and the picked text as its value and as its only text, which is what a
// reader speaks as a combo box's value. Where Qt passes on an object's
// attributes (6.8 on), the picked text is its "valuetext" too: without
// it, Orca 48 takes a combo box with no children for its own value and
// speaks the list's name twice, never its number.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
using DropDownListAttributes = QAccessibleAttributesInterface;
#else
struct DropDownListAttributes {};
#endif

class AccessibleDropDownList final : public QAccessibleWidget,
                                     public QAccessibleTextInterface,
                                     public DropDownListAttributes {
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

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QList<QAccessible::Attribute> attributeKeys() const override;
    QVariant attributeValue(QAccessible::Attribute key) const override;
#endif

    static QAccessibleInterface *Factory(const QString &className, QObject *object);

private:
    DropDownList *list() const;
};

} // namespace bingo

#endif
