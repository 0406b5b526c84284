// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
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

    int leftTwips() const { return m_twips.Left; }
    int topTwips() const { return m_twips.Top; }
    int widthTwips() const { return m_twips.Width; }
    int heightTwips() const { return m_twips.Height; }

    void setLeftTwips(int twips)
    {
        m_twips.Left = twips;
        place();
    }
    void setTopTwips(int twips)
    {
        m_twips.Top = twips;
        place();
    }
    void setWidthTwips(int twips)
    {
        m_twips.Width = twips;
        place();
    }
    void setHeightTwips(int twips)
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
