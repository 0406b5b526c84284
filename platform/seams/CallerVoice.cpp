// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "CallerVoice.h"

#include "CallerSpeech.h"
#include "ProgramVersion.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QTranslator>

#include <cstdio>

namespace bingo {

namespace {

const QString ProgramName = QStringLiteral(BINGO_PROGRAM_NAME);

QString Text(const char *source)
{
    return QCoreApplication::translate("CallerVoice", source);
}

// The module where the game keeps Qt's speech: where it is installed beside
// the program, else where the build put it; both from the program's folder.
QString SpeechModule()
{
    const QString folder = QCoreApplication::applicationDirPath() + u'/';
    const QString installed = folder + QStringLiteral(BINGO_VOICE_MODULE_INSTALLED);
    return QFileInfo::exists(installed) ? installed
                                        : folder + QStringLiteral(BINGO_VOICE_MODULE_BUILT);
}

} // namespace

CallerVoice::CallerVoice(const QLocale &language, QObject *parent) : QObject(parent)
{
    QLibrary module(SpeechModule());
    // Kept loaded for the rest of the game: the voice is made of its code.
    auto *make = reinterpret_cast<MakeCallerSpeech *>(module.resolve(MakeCallerSpeechName));
    if (!make) {
        //: One line on the terminal when the game was started with --voice
        //: and its own module for the voice cannot be loaded: %1 is the
        //: program's name (keep it), %2 the system's reason.
        goSilent(Text(QT_TRANSLATE_NOOP("CallerVoice",
                                        "%1: no caller's voice: the game's voice module cannot be "
                                        "loaded (%2); the game goes on silently"))
                     .arg(ProgramName, module.errorString()));
        return;
    }
    m_speech.reset(
        make(language, [this](const QString &line) { goSilent(line.arg(ProgramName)); }));
}

CallerVoice::~CallerVoice() = default;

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

bool CallerVoice::Say(const QString &words)
{
    if (m_silent)
        return false;
    m_speech->Say(words);
    return true;
}

void CallerVoice::goSilent(const QString &line)
{
    if (m_silent)
        return;
    m_silent = true;
    std::fputs(qPrintable(line + u'\n'), stderr);
}

} // namespace bingo
