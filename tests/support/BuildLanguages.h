// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_TESTS_BUILDLANGUAGES_H
#define BINGO_TESTS_BUILDLANGUAGES_H

#include <QStringList>

// The game's languages as the build lists them (BINGO_LANGUAGES, handed to
// the test by its CMakeLists), by their catalogues' names.
inline QStringList BuildLanguages()
{
    return QString::fromLatin1(BINGO_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// What keeps a table with a row for each language from being the build's:
// a language of the build without its row, or a row of a language the build
// lacks. Empty when the two agree.
inline QString RowsAgainstBuild(const QStringList &rows, const char *table)
{
    QStringList faults;
    const QStringList built = BuildLanguages();
    for (const QString &language : built)
        if (!rows.contains(language))
            faults << QStringLiteral("%1 is in BINGO_LANGUAGES but has no row in %2")
                          .arg(language, QLatin1String(table));
    for (const QString &row : rows)
        if (!built.contains(row))
            faults << QStringLiteral("%2 has a row for %1, which BINGO_LANGUAGES lacks")
                          .arg(row, QLatin1String(table));
    return faults.join(QStringLiteral("; "));
}

#endif
