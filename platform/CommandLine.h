#ifndef BINGO_PLATFORM_COMMANDLINE_H
#define BINGO_PLATFORM_COMMANDLINE_H

#include <QString>
#include <QStringList>

#include <optional>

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

// Reads a whole command line, the program's name first.
CommandLineAnswer ReadCommandLine(const QStringList &arguments);

// Reads argv; when the game is not to start, prints the answer and gives the
// exit status. Needs no QCoreApplication.
std::optional<int> AnswerCommandLine(int argc, char *argv[]);

#endif
