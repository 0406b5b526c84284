#ifndef BINGO_PLATFORM_CONTROLARRAY_H
#define BINGO_PLATFORM_CONTROLARRAY_H

#include <QtGlobal>

#include <map>

// Controls of one kind and role, indexed as the design indexes them. The
// design places the lowest element; load(k) creates element k as a hidden
// copy of it. The parent widget owns the controls.
template <class Control>
class ControlArray {
public:
    void setDesigned(Control *lowest) { m_elements = {{lowest->index(), lowest}}; }

    Control &load(int index)
    {
        Q_ASSERT(!m_elements.empty() && !m_elements.count(index));
        Control *element = m_elements.begin()->second->copy(index);
        m_elements.emplace(index, element);
        return *element;
    }

    Control &operator()(int index) const { return *m_elements.at(index); }

    int lowest() const { return m_elements.begin()->first; }
    int highest() const { return m_elements.rbegin()->first; }

private:
    std::map<int, Control *> m_elements;
};

#endif
