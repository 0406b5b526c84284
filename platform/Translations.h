#ifndef BINGO_PLATFORM_TRANSLATIONS_H
#define BINGO_PLATFORM_TRANSLATIONS_H

#include <QString>

class QLocale;

// Where the game's own catalogues are compiled in, one bingo_<language>.qm each.
inline constexpr const char *GameCatalogues = ":/i18n";

// Puts the game and Qt's own texts (OK, Yes, No) into the first of the
// locale's languages that the game has a catalogue for, taking back any
// language put in before. English, and any language before it in the list,
// keeps the English source texts. Returns the catalogue's language, such as
// "de" or "pt_BR", or an empty text for English.
QString TranslateInto(const QLocale &locale);

#endif
