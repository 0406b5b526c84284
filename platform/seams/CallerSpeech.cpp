// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// The caller's voice through Qt's speech module: built as the module
// bingo_voice, loaded by CallerVoice for --voice alone.
#include "CallerSpeech.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTextToSpeech>

#include <memory>

namespace bingo {

namespace {

// The game's own category, by its name: the module links nothing of the game.
Q_LOGGING_CATEGORY(lcVoice, "bingo", QtWarningMsg)

const QString Engine = QStringLiteral("speechd");

QString Text(const char *source)
{
    return QCoreApplication::translate("CallerVoice", source);
}

class SpeechDispatcherVoice final : public CallerSpeech {
public:
    SpeechDispatcherVoice(const QLocale &language, const VoiceMuted &muted);
    void Say(const QString &words) override;

private:
    void chooseLanguage(const QLocale &language);
    void sayNext();
    void goSilent(const QString &line);

    VoiceMuted m_muted;
    std::unique_ptr<QTextToSpeech> m_speech;
    QStringList m_waiting; // calls not yet given to speech-dispatcher
    bool m_silent = false;
};

SpeechDispatcherVoice::SpeechDispatcherVoice(const QLocale &language, const VoiceMuted &muted)
    : m_muted(muted)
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
    m_speech = std::make_unique<QTextToSpeech>(Engine);
    //: One line on the terminal when the game was started with --voice and
    //: speech-dispatcher does not answer: %1 is the program's name. Keep it
    //: and "speech-dispatcher" as they are.
    const QString unreachable = Text(QT_TRANSLATE_NOOP(
        "CallerVoice",
        "%1: no caller's voice: speech-dispatcher cannot be reached; the game goes on silently"));
    // A voice that cannot start its language's default voice still speaks
    // once given one; only a speech-dispatcher that does not answer is mute.
    QObject::connect(m_speech.get(), &QTextToSpeech::errorOccurred, m_speech.get(),
                     [this, unreachable](QTextToSpeech::ErrorReason reason, const QString &error) {
                         qCDebug(lcVoice) << "the caller's voice:" << reason << error;
                         if (reason == QTextToSpeech::ErrorReason::Initialization)
                             goSilent(unreachable);
                     });
    QObject::connect(m_speech.get(), &QTextToSpeech::stateChanged, m_speech.get(),
                     [this] { sayNext(); });
    if (m_speech->errorReason() == QTextToSpeech::ErrorReason::Initialization) {
        qCDebug(lcVoice) << "the caller's voice:" << m_speech->errorString();
        goSilent(unreachable);
        return;
    }
    chooseLanguage(language);
}

// The voice of the player's language and country, else of the language:
// a Brazilian player hears a Brazilian voice where there is one, and a
// Portuguese one before English.
void SpeechDispatcherVoice::chooseLanguage(const QLocale &language)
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
        qCDebug(lcVoice) << "no voice speaks" << language.name() << "among" << voices;
        return;
    }
    m_speech->setLocale(*chosen);
}

void SpeechDispatcherVoice::Say(const QString &words)
{
    m_waiting.append(words);
    sayNext();
}

// Qt's speech-dispatcher plugin stops all speech before it says a text while
// its own is not done, the screen reader's too: a call waits for the one
// before it instead, and cuts nobody off.
void SpeechDispatcherVoice::sayNext()
{
    if (m_silent || m_waiting.isEmpty() || m_speech->state() == QTextToSpeech::Speaking)
        return;
    m_speech->say(m_waiting.takeFirst());
}

void SpeechDispatcherVoice::goSilent(const QString &line)
{
    if (m_silent)
        return;
    m_silent = true;
    m_muted(line);
}

} // namespace

} // namespace bingo

extern "C" Q_DECL_EXPORT bingo::CallerSpeech *bingo_MakeCallerSpeech(const QLocale &language,
                                                                     const bingo::VoiceMuted &muted)
{
    return new bingo::SpeechDispatcherVoice(language, muted);
}
