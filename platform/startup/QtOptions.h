// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_QTOPTIONS_H
#define BINGO_PLATFORM_QTOPTIONS_H

#include <QByteArray>

namespace bingo {

// The options that QGuiApplication, QApplication and the xcb plugin of Qt 6.4
// take out of argv themselves; each is accepted with one or two dashes.
struct QtOption {
    const char *name;
    bool takesValue;
};
// A table, three to a row.
// clang-format off
inline constexpr QtOption QtOptions[] = {
    {"platform", true},        {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},          {"qwindowgeometry", true},    {"geometry", true},
    {"qwindowtitle", true},    {"title", true},              {"qwindowicon", true},
    {"icon", true},            {"session", true},            {"reverse", false},
    {"testability", false},    {"style", true},              {"stylesheet", true},
    {"widgetcount", false},    {"qmljsdebugger", true},      {"display", true},
    {"name", true},            {"visual", true},             {"nograb", false},
    {"dograb", false},
};
// clang-format on

// The value of an option as Qt reads it ("-name value" or "--name value",
// the last one counting), with the values of the other options skipped;
// empty when it is not given.
QByteArray QtOptionValue(int argc, char *argv[], const char *name);

} // namespace bingo

#endif
