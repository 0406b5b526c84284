// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_WINDOWS_DESIGN_H
#define BINGO_WINDOWS_DESIGN_H

#include "Columns.h"
#include "Twips.h"

#include <QRgb>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

class QFont;
class QWidget;

namespace bingo {

class CommandButton;
class DropDownList;
class Label;
struct LabelStyle;

// What a row of a window's layout table says of one control, as the form
// design gives it: its name, its rectangle in twips, its font and, for a
// label, its look. A control array is given by its lowest element.

// The design's colours, each named once for both windows.
namespace DesignColour {
inline constexpr QRgb LightGreen = qRgb(128, 255, 128);
inline constexpr QRgb Yellow = qRgb(255, 255, 0);
inline constexpr QRgb White = qRgb(255, 255, 255);
inline constexpr QRgb DarkRed = qRgb(192, 0, 0);
} // namespace DesignColour

// The design's font sizes, in points.
namespace PointSize {
inline constexpr double Small = 8.25;  // lists, cards' small print, the board
inline constexpr double Medium = 9.75; // headings, Random
inline constexpr double Large = 12;    // column letters, END and Pause
inline constexpr double Card = 18;     // the player's card
inline constexpr double Big = 24;      // Play and Exit
inline constexpr double Call = 26.25;  // the number called last
} // namespace PointSize

enum class Face { Dialog, FittedDialog, Display };

struct FontDesign {
    Face Family = Face::Dialog;
    double Points = PointSize::Small;
    bool Bold = false;
    double WordSpacing = 0; // pixels added to each blank
};

// A label's look; a colour left out is the system's, as LabelStyle has it.
struct LookDesign {
    std::optional<QRgb> Foreground = std::nullopt;
    std::optional<QRgb> Background = std::nullopt;
    bool Transparent = false;
    bool Border = false;
    bool Centred = false;
    bool AutoSize = false;
    bool Pressable = false;
};

struct ControlDesign {
    enum : int { Single = -1 };

    std::string_view Name = {};
    TwipRect Rect = {};
    FontDesign Font = {};
    LookDesign Look = {};
    int Lowest = Single; // the lowest index of a control array
};

template <class Table>
constexpr const ControlDesign &FindControl(const Table &table, std::string_view name)
{
    for (const ControlDesign &row : table)
        if (row.Name == name)
            return row;
    throw "no such control in the layout table";
}

// One control of each column, B to O.
using ColumnDesigns = std::array<const ControlDesign *, ColumnCount>;

// The same rectangle moved down by some steps: the rows of a control array.
constexpr TwipRect Below(TwipRect rect, int steps, int step)
{
    rect.Top += steps * step;
    return rect;
}

QString NameOf(const ControlDesign &design);
QFont FontOf(const FontDesign &design);
LabelStyle StyleOf(const ControlDesign &design);

// A control of the window built as its row says, a single one named as the
// design names it (an array's elements take their names from the array).
CommandButton *MakeButton(QWidget *window, const ControlDesign &design, const QString &caption);
Label *MakeLabel(QWidget *window, const ControlDesign &design, const QString &caption = QString());
DropDownList *MakeList(QWidget *window, const ControlDesign &design);

} // namespace bingo

#endif
