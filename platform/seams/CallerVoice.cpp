// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "CallerVoice.h"

#include "Logging.h"
#include "ProgramVersion.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QTextToSpeech>
#include <QTranslator>

#include <cstdio>

namespace bingo {

namespace {

const QString Engine = QStringLiteral("speechd");
const QString ProgramName = QStringLiteral(BINGO_PROGRAM_NAME);

QString Text(const char *source)
{
    return QCoreApplication::translate("CallerVoice", source);
}

} // namespace

CallerVoice::CallerVoice(const QLocale &language, QObject *parent) : QObject(parent)
{
    if (!QTextToSpeech::availableEngines().contains(Engine)) {
        //: One line on the terminal when the game was started with --voice
        //: and Qt cannot speak through speech-dispatcher: %1 is the
        //: program's name. Keep it and the package's name as they are.
        goSilent(Text(QT_TRANSLATE_NOOP(
            "CallerVoice", "%1: no caller's voice: Qt's speech-dispatcher plugin "
                           "(qt6-speech-speechd-plugin) is missing; the game goes on silently")));
        return;
    }
    m_speech = new QTextToSpeech(Engine, this);
    //: One line on the terminal when the game was started with --voice and
    //: speech-dispatcher does not answer: %1 is the program's name. Keep it
    //: and "speech-dispatcher" as they are.
    const QString unreachable = Text(QT_TRANSLATE_NOOP(
        "CallerVoice",
        "%1: no caller's voice: speech-dispatcher cannot be reached; the game goes on silently"));
    // A voice that cannot start its language's default voice still speaks
    // once given one; only a speech-dispatcher that does not answer is mute.
    connect(m_speech, &QTextToSpeech::errorOccurred, this,
            [this, unreachable](QTextToSpeech::ErrorReason reason, const QString &error) {
                qCDebug(lcBingo) << "the caller's voice:" << reason << error;
                if (reason == QTextToSpeech::ErrorReason::Initialization)
                    goSilent(unreachable);
            });
    connect(m_speech, &QTextToSpeech::stateChanged, this, &CallerVoice::sayNext);
    if (m_speech->errorReason() == QTextToSpeech::ErrorReason::Initialization) {
        qCDebug(lcBingo) << "the caller's voice:" << m_speech->errorString();
        goSilent(unreachable);
        return;
    }
    chooseLanguage(language);
}

QString CallerVoice::Words(const QString &letter, int number)
{
    //: A call as a bingo caller says it aloud with the caller's voice on
    //: (--voice): %1 the column's letter, %2 the number, as in "B, 7". The
    //: comma gives the pause a caller makes between them. Never shown.
    return Text(QT_TRANSLATE_NOOP("CallerVoice", "%1, %2")).arg(letter).arg(number);
}

QLocale CallerVoice::PlayerLanguage()
{
    const QTranslator *catalogue = PlayerCatalogue();
    return catalogue ? QLocale(catalogue->language()) : QLocale(QLocale::English);
}

// The voice of the player's language and country, else of the language:
// a Brazilian player hears a Brazilian voice where there is one, and a
// Portuguese one before English.
void CallerVoice::chooseLanguage(const QLocale &language)
{
    const QList<QLocale> voices = m_speech->availableLocales();
    const QLocale *chosen = nullptr;
    for (const QLocale &voice : voices) {
        if (voice.language() != language.language())
            continue;
        if (voice.territory() == language.territory()) {
            chosen = &voice;
            break;
        }
        if (!chosen)
            chosen = &voice;
    }
    if (!chosen) {
        qCDebug(lcBingo) << "no voice speaks" << language.name() << "among" << voices;
        return;
    }
    m_speech->setLocale(*chosen);
}

bool CallerVoice::Say(const QString &words)
{
    if (m_silent)
        return false;
    m_waiting.append(words);
    sayNext();
    return true;
}

// Qt's speech-dispatcher plugin stops all speech before it says a text while
// its own is not done, the screen reader's too: a call waits for the one
// before it instead, and cuts nobody off.
void CallerVoice::sayNext()
{
    if (m_silent || m_waiting.isEmpty() || m_speech->state() == QTextToSpeech::Speaking)
        return;
    m_speech->say(m_waiting.takeFirst());
}

void CallerVoice::goSilent(const QString &why)
{
    if (m_silent)
        return;
    m_silent = true;
    std::fputs(qPrintable(why.arg(ProgramName) + u'\n'), stderr);
}

} // namespace bingo
