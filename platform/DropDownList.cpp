#include "DropDownList.h"

DropDownList::DropDownList(QWidget *parent, const QFont &font, const TwipRect &design, int index)
    : Placed<QComboBox>(parent), m_index(index)
{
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
