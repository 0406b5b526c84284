// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_CALLERSPEECH_H
#define BINGO_PLATFORM_CALLERSPEECH_H

#include <QLocale>
#include <QString>

#include <functional>

namespace bingo {

// What the caller's voice speaks through: Qt's speech module, in a module of
// the game's own (CallerSpeech.cpp, built as bingo_voice) that the game loads
// only for a player who asks for the voice, so that no other game links
// Qt's speech library or pays for it at start-up. The module and the game
// share nothing but this header.
class CallerSpeech {
public:
    CallerSpeech() = default;
    CallerSpeech(const CallerSpeech &) = delete;
    CallerSpeech &operator=(const CallerSpeech &) = delete;
    virtual ~CallerSpeech() = default;

    // Says the words once any before them have been said.
    virtual void Say(const QString &words) = 0;
};

// Told once when the voice cannot speak at all, with the line to write on
// the terminal, %1 standing for the program's name.
using VoiceMuted = std::function<void(const QString &line)>;

// The module's one entry, by this name: reaches speech-dispatcher at once,
// in the voice of the language closest to `language`. `muted` may be told
// before it returns.
using MakeCallerSpeech = CallerSpeech *(const QLocale &language, const VoiceMuted &muted);
inline constexpr char MakeCallerSpeechName[] = "bingo_MakeCallerSpeech";

} // namespace bingo

#endif
