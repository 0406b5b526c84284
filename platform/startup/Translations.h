// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_TRANSLATIONS_H
#define BINGO_PLATFORM_TRANSLATIONS_H

#include <QString>

#include <memory>

class QLocale;
class QTranslator;

namespace bingo {

// Where the game's own catalogues are compiled in, one bingo_<language>.qm each.
inline constexpr const char *GameCatalogues = ":/i18n";

// Puts the game and Qt's own texts (OK, Yes, No) into the first of the
// locale's languages that the game has a catalogue for, taking back any
// language put in before. English, and any language before it in the list,
// keeps the English source texts. Returns the catalogue's language, such as
// "de" or "pt_BR", or an empty text for English.
QString TranslateInto(const QLocale &locale);

// The game's catalogue for the language TranslateInto would choose, on its
// own; null for English.
std::unique_ptr<QTranslator> LoadCatalogue(const QLocale &locale);

// What the program prints before its QApplication exists (usage, refusals,
// no display) cannot go through QCoreApplication::translate, which knows no
// catalogue until then. These texts are marked with QT_TRANSLATE_NOOP and
// looked up here: the catalogue of the player's locale, loaded once on first
// use, null for English.
const QTranslator *PlayerCatalogue();

// A marked text from a catalogue; the English source when the catalogue is
// null or lacks it.
QString Translated(const QTranslator *catalogue, const char *context, const char *source);

// The marked texts of one context, from one catalogue: text(QT_TRANSLATE_NOOP(
// "Context", "...")).
class CatalogueTexts {
public:
    CatalogueTexts(const QTranslator *catalogue, const char *context)
        : m_catalogue(catalogue), m_context(context)
    {}
    QString operator()(const char *source) const
    {
        return Translated(m_catalogue, m_context, source);
    }

private:
    const QTranslator *m_catalogue;
    const char *m_context;
};

} // namespace bingo

#endif
