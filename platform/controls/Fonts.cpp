// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Fonts.h"

#include <cmath>

namespace bingo {

namespace {

// Makes fonts sized in pixels at a fixed 96 to the inch, so the screen's own dots per inch do not
// change them.
QFont Sized(const char *family, double points, bool bold)
{
    QFont font(QString::fromLatin1(family));
    // 9 points give 12 pixels; 10 give 13.33, rounded to 13.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

} // namespace

QFont DialogFont(double points, bool bold)
{
    return Sized(DialogFamily, points, bold);
}

QFont DisplayFont(double points, bool bold)
{
    return Sized(DisplayFamily, points, bold);
}

QFont FittedDialogFont(double points, bool bold)
{
    QFont font = DialogFont(points, bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace bingo
