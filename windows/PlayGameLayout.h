// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_WINDOWS_PLAYGAMELAYOUT_H
#define BINGO_WINDOWS_PLAYGAMELAYOUT_H

#include "Design.h"

#include <array>

namespace bingo {

// frmPlayGame as designed, in twips from the top-left corner of the client
// area. The window builds its controls from this table and nothing else says
// where they are; a position is changed here.
namespace PlayGameLayout {

enum : int {
    ClientWidth = 9450,
    ClientHeight = 6765,
    BoardGap = 100,     // between neighbouring numbers of a board row
    ComputerStep = 300, // from one row of the computer's card to the next
    PlayerStep = 675,   // from one row of the player's card to the next
};

inline constexpr FontDesign ButtonFont{Face::Dialog, PointSize::Large, true};
inline constexpr FontDesign HeadingFont{Face::Dialog, PointSize::Medium, true};
inline constexpr FontDesign SmallFont{Face::Dialog, PointSize::Small};
inline constexpr FontDesign SmallBoldFont{Face::Dialog, PointSize::Small, true};
inline constexpr FontDesign BoardFont{Face::FittedDialog, PointSize::Small};
inline constexpr FontDesign PlayerLetterFont{Face::Dialog, PointSize::Large, true};
inline constexpr FontDesign PlayerCellFont{Face::Dialog, PointSize::Card, true};
// Beside its letters the stand-in face's blanks are narrower than the
// design's, so each run of them is widened by the difference, in pixels.
inline constexpr FontDesign CpuLettersFont{Face::Dialog, PointSize::Small, true, 1.2};

// Text straight on the picture.
inline constexpr LookDesign Heading{.Foreground = DesignColour::LightGreen,
                                    .Transparent = true,
                                    .AutoSize = true};
inline constexpr LookDesign BoardLetter{.Foreground = DesignColour::Yellow,
                                        .Transparent = true,
                                        .AutoSize = true};
inline constexpr LookDesign BoardNumber{.Foreground = DesignColour::White,
                                        .Transparent = true,
                                        .AutoSize = true};
// Row B keeps one width for all its numbers; the others follow their text.
inline constexpr LookDesign BoardNumberFixed{.Foreground = DesignColour::White,
                                             .Transparent = true};
inline constexpr LookDesign ComputerCell{.Border = true};
inline constexpr LookDesign PlayerCell{.Border = true, .Centred = true, .Pressable = true};

inline constexpr std::array Controls{
    ControlDesign{"cmdEnd", {8400, 120, 975, 735}, ButtonFont},
    ControlDesign{"cmdPause", {8400, 960, 975, 735}, ButtonFont},
    ControlDesign{"lblNewNum", {2040, 120, 1335, 240}, HeadingFont, Heading},
    ControlDesign{"lblNumX",
                  {2160, 600, 1095, 735},
                  {Face::Display, PointSize::Call, true},
                  {.Foreground = DesignColour::White, .Transparent = true, .Border = true}},
    ControlDesign{"lblCalled", {4560, 120, 2070, 240}, HeadingFont, Heading},
    // The board: one row per column, each opened by its letter.
    ControlDesign{"lblB", {3480, 360, 150, 195}, SmallFont, BoardLetter},
    ControlDesign{"lblI", {3480, 600, 90, 195}, SmallFont, BoardLetter},
    ControlDesign{"lblN", {3480, 840, 165, 195}, SmallFont, BoardLetter},
    ControlDesign{"lblG", {3480, 1080, 165, 195}, SmallFont, BoardLetter},
    ControlDesign{"lblO", {3480, 1320, 165, 195}, SmallFont, BoardLetter},
    ControlDesign{"lblBno", {3720, 360, 180, 195}, BoardFont, BoardNumberFixed, 1},
    ControlDesign{"lblIno", {3720, 600, 180, 195}, BoardFont, BoardNumber, 1},
    ControlDesign{"lblNNO", {3720, 840, 180, 195}, BoardFont, BoardNumber, 1},
    ControlDesign{"lblgno", {3720, 1080, 180, 195}, BoardFont, BoardNumber, 1},
    ControlDesign{"lblOno", {3720, 1320, 180, 195}, BoardFont, BoardNumber, 1},
    // The computer's card.
    ControlDesign{"lblCPUnos", {120, 120, 1710, 195}, SmallBoldFont, Heading},
    ControlDesign{"lblCpuBingo",
                  {240, 480, 1695, 255},
                  CpuLettersFont,
                  {.Foreground = DesignColour::LightGreen, .Transparent = true}},
    ControlDesign{"lblCpuB", {240, 840, 255, 255}, SmallFont, ComputerCell, 0},
    ControlDesign{"lblcpuI", {600, 840, 255, 255}, SmallFont, ComputerCell, 0},
    ControlDesign{"lblcpun", {960, 840, 255, 255}, SmallFont, ComputerCell, 0},
    ControlDesign{"lblcpug", {1320, 840, 255, 255}, SmallFont, ComputerCell, 0},
    ControlDesign{"lblcpuo", {1680, 840, 255, 255}, SmallFont, ComputerCell, 0},
    // The player's card.
    ControlDesign{"lblMyCards", {3360, 1920, 2295, 240}, HeadingFont, Heading},
    ControlDesign{"lblbigB", {3120, 2280, 195, 300}, PlayerLetterFont, Heading},
    ControlDesign{"lblbigi", {3960, 2280, 105, 300}, PlayerLetterFont, Heading},
    ControlDesign{"lblbign", {4560, 2280, 195, 300}, PlayerLetterFont, Heading},
    ControlDesign{"lblbigG", {5280, 2280, 225, 300}, PlayerLetterFont, Heading},
    ControlDesign{"lblbigo", {6000, 2280, 210, 300}, PlayerLetterFont, Heading},
    ControlDesign{"lblbigbno", {3000, 2760, 495, 495}, PlayerCellFont, PlayerCell, 0},
    ControlDesign{"lblbigino", {3720, 2760, 495, 495}, PlayerCellFont, PlayerCell, 0},
    ControlDesign{"lblbignno", {4440, 2760, 495, 495}, PlayerCellFont, PlayerCell, 0},
    ControlDesign{"lblbiggno", {5160, 2760, 495, 495}, PlayerCellFont, PlayerCell, 0},
    ControlDesign{"lblbigono", {5880, 2760, 495, 495}, PlayerCellFont, PlayerCell, 0},
};

// The frame round the cell under the keyboard's cursor, in the gap between
// the player's cells.
inline constexpr QRgb CardCursorColour = DesignColour::Yellow;

// Looked up while compiling: a name missing from the table fails the build.
consteval const ControlDesign &Design(std::string_view name)
{
    return FindControl(Controls, name);
}

// Each column's controls, B to O.
inline constexpr ColumnDesigns BoardLetters{&Design("lblB"), &Design("lblI"), &Design("lblN"),
                                            &Design("lblG"), &Design("lblO")};
inline constexpr ColumnDesigns BoardRows{&Design("lblBno"), &Design("lblIno"), &Design("lblNNO"),
                                         &Design("lblgno"), &Design("lblOno")};
inline constexpr ColumnDesigns ComputerColumns{&Design("lblCpuB"), &Design("lblcpuI"),
                                               &Design("lblcpun"), &Design("lblcpug"),
                                               &Design("lblcpuo")};
inline constexpr ColumnDesigns PlayerLetters{&Design("lblbigB"), &Design("lblbigi"),
                                             &Design("lblbign"), &Design("lblbigG"),
                                             &Design("lblbigo")};
inline constexpr ColumnDesigns PlayerColumns{&Design("lblbigbno"), &Design("lblbigino"),
                                             &Design("lblbignno"), &Design("lblbiggno"),
                                             &Design("lblbigono")};

} // namespace PlayGameLayout

} // namespace bingo

#endif
