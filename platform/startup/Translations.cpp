// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Translations.h"

#include "Logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

namespace bingo {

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

// Loads the game's catalogue for the first of the locale's languages it has,
// and says which language that is.
std::optional<QLocale> LoadFirstCatalogue(QTranslator &catalogue, const QLocale &locale)
{
    // The locale's languages in the player's order of preference (LANGUAGE,
    // then LC_ALL, LC_MESSAGES and LANG, as Qt reads them): a player who puts
    // English first gets English even when a later language has a catalogue.
    const QStringList languages = locale.uiLanguages();
    for (const QString &name : languages) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            break;
        if (language.language() == QLocale::C)
            continue;
        if (catalogue.load(language, QStringLiteral("bingo"), QStringLiteral("_"),
                           QString::fromLatin1(GameCatalogues)))
            return language;
        qCDebug(lcBingo) << "no catalogue of the game's for" << name;
    }
    return std::nullopt;
}

} // namespace

QString TranslateInto(const QLocale &locale)
{
    QTranslator &game = GameTranslator();
    QTranslator &qt = QtTranslator();
    QCoreApplication::removeTranslator(&game);
    QCoreApplication::removeTranslator(&qt);

    const std::optional<QLocale> language = LoadFirstCatalogue(game, locale);
    if (!language) {
        qCDebug(lcBingo) << "the game speaks English for" << locale.uiLanguages();
        return QString();
    }
    QCoreApplication::installTranslator(&game);
    // Without Debian's Qt catalogues the game's own texts are still
    // translated; only Qt's OK stays English.
    if (qt.load(*language, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    else
        qCDebug(lcBingo) << "no Qt catalogue for" << language->name() << "in"
                         << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return game.language();
}

std::unique_ptr<QTranslator> LoadCatalogue(const QLocale &locale)
{
    auto catalogue = std::make_unique<QTranslator>();
    if (!LoadFirstCatalogue(*catalogue, locale))
        return nullptr;
    return catalogue;
}

const QTranslator *PlayerCatalogue()
{
    static const std::unique_ptr<QTranslator> catalogue = LoadCatalogue(QLocale::system());
    return catalogue.get();
}

QString Translated(const QTranslator *catalogue, const char *context, const char *source)
{
    const QString translated = catalogue ? catalogue->translate(context, source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

} // namespace bingo
