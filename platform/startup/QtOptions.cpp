// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "QtOptions.h"

#include <cstring>

namespace bingo {

namespace {

bool TakesValue(const char *name)
{
    for (const QtOption &option : QtOptions) {
        if (option.takesValue && std::strcmp(name, option.name) == 0)
            return true;
    }
    return false;
}

} // namespace

// A wanted name that the table lacks, or lists as taking no value, gives an empty result:
// TakesValue passes over it.
QByteArray QtOptionValue(int argc, char *argv[], const char *wanted)
{
    QByteArray value;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (!arg || arg[0] != '-')
            continue;
        const char *name = arg + (arg[1] == '-' ? 2 : 1);
        if (!TakesValue(name))
            continue;
        if (i + 1 >= argc)
            break;
        // The value is stepped over even for an unwanted option: in "-title -platform xcb" the
        // title is "-platform", and no platform is found.
        ++i;
        if (std::strcmp(name, wanted) == 0)
            value = argv[i];
    }
    return value;
}

} // namespace bingo
