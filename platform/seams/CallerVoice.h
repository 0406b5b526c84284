// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_CALLERVOICE_H
#define BINGO_PLATFORM_CALLERVOICE_H

#include <QLocale>
#include <QObject>

#include <memory>

namespace bingo {

class CallerSpeech;

// A bingo caller's voice, for the player who asks for one (--voice): each
// call said aloud through speech-dispatcher, in the player's language. Where
// there is no speech-dispatcher to say it, one line on standard error says
// so, once, and the game goes on silently. Qt's speech module is reached
// through a module of the game's own, loaded here (CallerSpeech.h).
class CallerVoice final : public QObject {
    Q_OBJECT
public:
    // Reaches speech-dispatcher at once, in the voice of the language closest
    // to `language`.
    explicit CallerVoice(const QLocale &language, QObject *parent = nullptr);
    ~CallerVoice() override;

    // A call as a caller says it, letter and number apart: "B, 7".
    static QString Words(const QString &letter, int number);

    // The language of the player's catalogue, English where there is none.
    static QLocale PlayerLanguage();

    // Says the words once any call before them has been said. False when
    // there is no voice to say them.
    bool Say(const QString &words);

private:
    void goSilent(const QString &line);

    std::unique_ptr<CallerSpeech> m_speech;
    bool m_silent = false;
};

} // namespace bingo

#endif
