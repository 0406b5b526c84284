// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "StartRequest.h"

#include "Translations.h"

#include <QStringList>

namespace bingo {

StartRequest ReadStartRequest(int argc, char *argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    // Counts from 0, since ReadCommandLine expects the program's name as the first of the
    // arguments.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    StartRequest start;
    start.answer = ReadCommandLine(arguments, PlayerCatalogue());
    start.qt = ReadQtOptions(argc, argv);
    // Works from the option values just read, so start.qt has to be filled before this.
    start.settings = ReadStartSettings(start.qt);
    return start;
}

} // namespace bingo
