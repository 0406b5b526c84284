// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "DropDownList.h"

#include "Logging.h"
#include "ReachableControl.h"


#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStyleFactory>

namespace bingo {

namespace {

// Fusion's frame and padding leave room for two digits inside the design's
// 41 x 21 pixels; other styles' do not (Adwaita's leave a sliver), so every
// list draws as Fusion does, in the palette of whatever style the player runs.
QStyle *CompactStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        if (!style) {
            // The lists then draw in the player's style, two digits or not.
            qCWarning(lcBingo) << "no Fusion style for the drop-down lists; this Qt has"
                               << QStyleFactory::keys();
            return nullptr;
        }
        style->setParent(qApp);
    }
    return style;
}

} // namespace

DropDownList::DropDownList(QWidget *parent, const QFont &font, const TwipRect &design, int index)
    : Placed<QComboBox>(parent), m_index(index)
{
    setStyle(CompactStyle());
    setEditable(false);
    setFont(font);
    setTwips(design);
    setCurrentIndex(-1);
}

DropDownList *DropDownList::copy(int index) const
{
    auto *element = new DropDownList(parentWidget(), font(), m_twips, index);
    element->hide();
    return element;
}

void DropDownList::addItemText(const QString &text)
{
    // QComboBox selects the first item it is given; the card starts blank.
    const int selected = currentIndex();
    addItem(text);
    setCurrentIndex(selected);
}

void DropDownList::changeEvent(QEvent *event)
{
    // QComboBox builds its whole pop-up list just to hand it a new font or
    // style, and a card's 25 lists all get both long before any is opened:
    // the pop-up takes them when it is first shown instead.
    const QEvent::Type type = event->type();
    if ((type == QEvent::FontChange || type == QEvent::StyleChange) && !m_popupShown) {
        (type == QEvent::FontChange ? m_popupFontPending : m_popupStylePending) = true;
        QWidget::changeEvent(event);
        return;
    }
    Placed<QComboBox>::changeEvent(event);
}

void DropDownList::showPopup()
{
    // Not on a hidden window, nor under a box: a screen reader can ask.
    if (!ControlIsReachable(this))
        return;
    m_popupShown = true;
    for (const QEvent::Type type : {QEvent::StyleChange, QEvent::FontChange}) {
        bool &pending = type == QEvent::StyleChange ? m_popupStylePending : m_popupFontPending;
        if (pending) {
            pending = false;
            QEvent change(type);
            Placed<QComboBox>::changeEvent(&change);
        }
    }
    m_popupVisible = true;
    Placed<QComboBox>::showPopup();
}

void DropDownList::hidePopup()
{
    m_popupVisible = false;
    Placed<QComboBox>::hidePopup();
}

} // namespace bingo
