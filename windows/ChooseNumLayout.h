// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_WINDOWS_CHOOSENUMLAYOUT_H
#define BINGO_WINDOWS_CHOOSENUMLAYOUT_H

#include "Design.h"

#include <array>

namespace bingo {

// frmChooseNum as designed, in twips from the top-left corner of the client
// area. The window builds its controls from this table and nothing else says
// where they are; a position is changed here.
namespace ChooseNumLayout {

enum : int {
    ClientWidth = 5655,
    ClientHeight = 4695,
    RowStep = 500, // from one row of lists to the next
};

inline constexpr FontDesign ButtonFont{Face::Dialog, PointSize::Big, true};
inline constexpr FontDesign HeaderFont{Face::Dialog, PointSize::Large, true};
inline constexpr FontDesign ListFont{Face::Dialog, PointSize::Small};

inline constexpr LookDesign Header{.Background = DesignColour::LightGreen,
                                   .Border = true,
                                   .AutoSize = true};

// Column headers and the lists below them share each column's Left.
inline constexpr std::array Controls{
    ControlDesign{"cmdRandom", {2160, 840, 1335, 495}, {Face::Dialog, PointSize::Medium, true}},
    ControlDesign{"cmdplay", {360, 240, 1575, 855}, ButtonFont},
    ControlDesign{"cmdEnd", {3720, 240, 1575, 855}, ButtonFont},
    ControlDesign{"lbltell",
                  {2280, 360, 945, 255},
                  {Face::Dialog, PointSize::Small, true},
                  {.Foreground = DesignColour::DarkRed,
                   .Background = DesignColour::Yellow,
                   .Border = true,
                   .AutoSize = true}},
    ControlDesign{"lblB", {840, 1560, 450, 360}, HeaderFont, Header},
    ControlDesign{"lblI", {1800, 1560, 360, 360}, HeaderFont, Header},
    ControlDesign{"lblN", {2760, 1560, 450, 360}, HeaderFont, Header},
    ControlDesign{"lblG", {3720, 1560, 480, 360}, HeaderFont, Header},
    ControlDesign{"lblO", {4680, 1560, 465, 360}, HeaderFont, Header},
    ControlDesign{"lblNo", {360, 2040, 225, 360}, HeaderFont, Header, 0},
    ControlDesign{"cboB", {840, 2040, 615, 315}, ListFont, {}, 0},
    ControlDesign{"cboI", {1800, 2040, 615, 315}, ListFont, {}, 0},
    ControlDesign{"cboN", {2760, 2040, 615, 315}, ListFont, {}, 0},
    ControlDesign{"cboG", {3720, 2040, 615, 315}, ListFont, {}, 0},
    ControlDesign{"cboO", {4680, 2040, 615, 315}, ListFont, {}, 0},
};

// Looked up while compiling: a name missing from the table fails the build.
consteval const ControlDesign &Design(std::string_view name)
{
    return FindControl(Controls, name);
}

// Each column's controls, B to O.
inline constexpr ColumnDesigns Headers{&Design("lblB"), &Design("lblI"), &Design("lblN"),
                                       &Design("lblG"), &Design("lblO")};
inline constexpr ColumnDesigns Lists{&Design("cboB"), &Design("cboI"), &Design("cboN"),
                                     &Design("cboG"), &Design("cboO")};

} // namespace ChooseNumLayout

} // namespace bingo

#endif
