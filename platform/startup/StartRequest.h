// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_STARTREQUEST_H
#define BINGO_PLATFORM_STARTREQUEST_H

#include "CommandLine.h"
#include "QtOptions.h"
#include "UnworkableSettings.h"

namespace bingo {

// What a start asks for, read once from the command line and the
// environment before anything else: the game's own options answered, the
// values of Qt's options that the start-up looks at before Qt does, and the
// settings Qt would take on trust. Every step of the start-up takes what it
// needs from here; only the QApplication reads argv again, for its own.
struct StartRequest {
    CommandLineAnswer answer;
    QtOptionValues qt;
    StartSettings settings;
};

StartRequest ReadStartRequest(int argc, char *argv[]);

} // namespace bingo

#endif
