// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_FONTS_H
#define BINGO_PLATFORM_FONTS_H

#include <QFont>

namespace bingo {

// Free stand-ins for the two faces of the design. DejaVu Sans Condensed is
// the closest in width to the old dialog face among Debian's fonts; Liberation
// Sans has Arial's metrics.
inline constexpr const char *DialogFamily = "DejaVu Sans Condensed";
inline constexpr const char *DisplayFamily = "Liberation Sans";

// Sizes are in points at 96 dpi and become fixed pixel sizes, so the text
// keeps its place among controls that are laid out in twips.
QFont DialogFont(double points, bool bold = false);
QFont DisplayFont(double points, bool bold = false);

// The dialog face with its advances fitted to whole pixels, as the design's
// bitmap face has them: a digit is then 6 pixels wide, so two-digit numbers
// are as wide as the board's fixed cells of row B.
QFont FittedDialogFont(double points, bool bold = false);

} // namespace bingo

#endif
