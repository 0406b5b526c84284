#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QTranslator &GameTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator &QtTranslator()
{
    static QTranslator translator;
    return translator;
}

} // namespace

QString TranslateInto(const QLocale &locale)
{
    QTranslator &game = GameTranslator();
    QTranslator &qt = QtTranslator();
    QCoreApplication::removeTranslator(&game);
    QCoreApplication::removeTranslator(&qt);

    // The locale's languages in the player's order of preference (LANGUAGE,
    // then LC_ALL, LC_MESSAGES and LANG, as Qt reads them): a player who puts
    // English first gets English even when a later language has a catalogue.
    const QStringList languages = locale.uiLanguages();
    for (const QString &name : languages) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            break;
        if (language.language() == QLocale::C
            || !game.load(language, QStringLiteral("bingo"), QStringLiteral("_"),
                          QString::fromLatin1(GameCatalogues)))
            continue;
        QCoreApplication::installTranslator(&game);
        // Without Debian's Qt catalogues the game's own texts are still
        // translated; only Qt's OK stays English.
        if (qt.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
        return game.language();
    }
    return QString();
}
