// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_COMMANDLINE_H
#define BINGO_PLATFORM_COMMANDLINE_H

#include <QString>
#include <QStringList>

#include <optional>

class QTranslator;

namespace bingo {

// The game itself takes nothing from its command line; these options only
// inform (usage, version) and refuse anything else, and all of it is settled
// before any display is opened. Qt's own options (-style, -platform,
// -reverse, -display ...) are let through for the QApplication to take.

struct CommandLineAnswer {
    bool play = true; // false: print, then end with `status`
    int status = 0;
    QString standardOutput;
    QString standardError;
};

// Reads a whole command line, the program's name first, and answers in the
// catalogue's language (English when null). Option names and the program's
// name stay as they are typed.
CommandLineAnswer ReadCommandLine(const QStringList &arguments,
                                  const QTranslator *catalogue = nullptr);

// Reads argv; when the game is not to start, prints the answer in the
// player's language and gives the exit status. Needs no QCoreApplication.
std::optional<int> AnswerCommandLine(int argc, char *argv[]);

} // namespace bingo

#endif
