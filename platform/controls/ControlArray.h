// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_CONTROLARRAY_H
#define BINGO_PLATFORM_CONTROLARRAY_H

#include <QString>
#include <QtGlobal>

#include <map>

namespace bingo {

// Controls of one kind and role, indexed as the design indexes them. The
// design places the lowest element; load(k) creates element k as a hidden
// copy of it. The parent widget owns the controls. Each element is named
// "name(index)", as the design names it, so that tools outside the program
// can find it.
template <class Control>
class ControlArray {
public:
    void setDesigned(Control *lowest, const QString &name)
    {
        m_name = name;
        m_elements = {{lowest->index(), lowest}};
        lowest->setObjectName(ElementName(name, lowest->index()));
    }

    Control &load(int index)
    {
        Q_ASSERT(!m_elements.empty() && !m_elements.count(index));
        Control *element = m_elements.begin()->second->copy(index);
        element->setObjectName(ElementName(m_name, index));
        m_elements.emplace(index, element);
        return *element;
    }

    static QString ElementName(const QString &name, int index)
    {
        return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
    }

    Control &operator()(int index) const { return *m_elements.at(index); }

    int lowest() const { return m_elements.begin()->first; }
    int highest() const { return m_elements.rbegin()->first; }

private:
    QString m_name;
    std::map<int, Control *> m_elements;
};

} // namespace bingo

#endif
