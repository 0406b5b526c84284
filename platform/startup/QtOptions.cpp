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

QtOptionValues ReadQtOptions(int argc, char *argv[])
{
    QtOptionValues values;
    const QByteArray styleSheetEquals = "stylesheet=";
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (!arg || arg[0] != '-')
            continue;
        const char *name = arg + (arg[1] == '-' ? 2 : 1);
        // QApplication alone also takes its style sheet as one word.
        if (QByteArray(name).startsWith(styleSheetEquals)) {
            values.styleSheet = QByteArray(name).sliced(styleSheetEquals.size());
            continue;
        }
        if (!TakesValue(name))
            continue;
        if (i + 1 >= argc)
            break;
        const QByteArray value = argv[++i];
        if (std::strcmp(name, "platform") == 0)
            values.platform = value;
        else if (std::strcmp(name, "platformpluginpath") == 0)
            values.platformPluginPath = value;
        else if (std::strcmp(name, "display") == 0)
            values.display = value;
        else if (std::strcmp(name, "stylesheet") == 0)
            values.styleSheet = value;
    }
    return values;
}

} // namespace bingo
