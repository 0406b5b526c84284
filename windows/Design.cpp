// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Design.h"

#include "CommandButton.h"
#include "DropDownList.h"
#include "Fonts.h"
#include "Label.h"

namespace bingo {

namespace {

// An empty optional gives an invalid QColor, not black, so a colour the design leaves out can
// still be told from one it sets.
QColor ColourOf(const std::optional<QRgb> &rgb)
{
    return rgb ? QColor(*rgb) : QColor();
}

// Hands back the control it was given, so the makers below can build, name and return in one
// expression. A row whose Lowest is 0 or more stands for an array and gets no name here.
template <class Control>
Control *Named(Control *control, const ControlDesign &design)
{
    if (design.Lowest == ControlDesign::Single)
        control->setObjectName(NameOf(design));
    return control;
}

// Single is -1, a marker and not an index, so a lone control gets 0. An array keeps its lowest
// index: 1 for lblBno, 0 for lblCpuB.
int IndexOf(const ControlDesign &design)
{
    return design.Lowest == ControlDesign::Single ? 0 : design.Lowest;
}

} // namespace

QString NameOf(const ControlDesign &design)
{
    // A string_view need not end in a null, so its length goes with it.
    return QString::fromLatin1(design.Name.data(), static_cast<qsizetype>(design.Name.size()));
}

QFont FontOf(const FontDesign &design)
{
    QFont font;
    switch (design.Family) {
    case Face::Dialog: font = DialogFont(design.Points, design.Bold); break;
    case Face::FittedDialog: font = FittedDialogFont(design.Points, design.Bold); break;
    case Face::Display: font = DisplayFont(design.Points, design.Bold); break;
    }
    // Must follow the switch, where each case replaces the whole font and would drop the spacing.
    if (design.WordSpacing != 0)
        font.setWordSpacing(design.WordSpacing);
    return font;
}

LabelStyle StyleOf(const ControlDesign &design)
{
    const LookDesign &look = design.Look;
    LabelStyle style;
    style.Font = FontOf(design.Font);
    style.Foreground = ColourOf(look.Foreground);
    style.Background = ColourOf(look.Background);
    style.Transparent = look.Transparent;
    style.Border = look.Border;
    style.Centred = look.Centred;
    style.AutoSize = look.AutoSize;
    style.Pressable = look.Pressable;
    return style;
}

CommandButton *MakeButton(QWidget *window, const ControlDesign &design, const QString &caption)
{
    return Named(new CommandButton(window, caption, FontOf(design.Font), design.Rect), design);
}

Label *MakeLabel(QWidget *window, const ControlDesign &design, const QString &caption)
{
    return Named(new Label(window, StyleOf(design), design.Rect, caption, IndexOf(design)), design);
}

DropDownList *MakeList(QWidget *window, const ControlDesign &design)
{
    return Named(new DropDownList(window, FontOf(design.Font), design.Rect, IndexOf(design)),
                 design);
}

} // namespace bingo
