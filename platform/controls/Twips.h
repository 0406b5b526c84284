// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_TWIPS_H
#define BINGO_PLATFORM_TWIPS_H

#include <QRect>

namespace bingo {

// The design measures everything in twips, 15 to a pixel at 96 dpi; other
// screens are left to Qt's own high-DPI scaling of these pixels.
enum : int { TwipsPerPixel = 15 };

// Rounds to the nearest pixel; positions are kept in twips and converted
// only here, so no rounding builds up along a row of controls.
constexpr int Pixels(int twips)
{
    return (2 * twips + TwipsPerPixel) / (2 * TwipsPerPixel);
}

constexpr int Twips(int pixels)
{
    return pixels * TwipsPerPixel;
}

struct TwipRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Both edges are rounded, so neighbours that touch in twips touch in pixels.
inline QRect PixelRect(const TwipRect &r)
{
    const int left = Pixels(r.Left);
    const int top = Pixels(r.Top);
    return QRect(left, top, Pixels(r.Left + r.Width) - left, Pixels(r.Top + r.Height) - top);
}

} // namespace bingo

#endif
