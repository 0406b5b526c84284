#ifndef BINGO_PLATFORM_PLACED_H
#define BINGO_PLATFORM_PLACED_H

#include "Twips.h"

namespace bingo {

// A control whose position and size are read and set in twips, as the
// windows' designs give them.
template <class Widget>
class Placed : public Widget {
public:
    using Widget::Widget;

    int Left() const { return m_twips.Left; }
    int Top() const { return m_twips.Top; }
    int Width() const { return m_twips.Width; }
    int Height() const { return m_twips.Height; }
    const TwipRect &twips() const { return m_twips; }

    void setLeft(int twips)
    {
        m_twips.Left = twips;
        place();
    }
    void setTop(int twips)
    {
        m_twips.Top = twips;
        place();
    }
    void setWidth(int twips)
    {
        m_twips.Width = twips;
        place();
    }
    void setHeight(int twips)
    {
        m_twips.Height = twips;
        place();
    }
    void setTwips(const TwipRect &r)
    {
        m_twips = r;
        place();
    }

protected:
    virtual void place() { this->setGeometry(PixelRect(m_twips)); }

    TwipRect m_twips;
};

} // namespace bingo

#endif
