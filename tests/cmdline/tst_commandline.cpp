// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "BuildLanguages.h"
#include "CommandLine.h"
#include "Translations.h"

#include <QLocale>
#include <QTest>
#include <QTranslator>

using namespace bingo;

// How the command line is read: what informs, what is refused, and what is
// left for Qt.
class tst_CommandLine : public QObject {
    Q_OBJECT
private slots:
    void answersOrRefuses_data();
    void answersOrRefuses();
    void helpListsTheGamesOptionsOnly_data();
    void helpListsTheGamesOptionsOnly();
    void everyLanguageHasAHelpRow();
};

// Qt Test runs this first and then calls answersOrRefuses() once for each row. The rows fall into
// three outcomes: play with status 0 and no text, an answer on standard output with status 0, or a
// refusal on standard error with status 1.
void tst_CommandLine::answersOrRefuses_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<bool>("play");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    // EXPECTED_VERSION has to be defined as a string literal, because it is joined to its
    // neighbours at compile time.
    const QString version = QStringLiteral("bingo " EXPECTED_VERSION "\n");
    // Builds the full refusal around its reason, so a row with "unexpected argument '-'" expects
    // "bingo: unexpected argument '-' (see 'bingo --help')" and a line end. The comparison is
    // exact, which pins wording, quotes and the closing newline alike.
    const auto refused = [](const char *why) {
        return QStringLiteral("bingo: %1 (see 'bingo --help')\n").arg(QLatin1String(why));
    };

    QTest::newRow("nothing") << QStringList() << true << 0 << QString() << QString();
    QTest::newRow("--version") << QStringList{"--version"} << false << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << false << 0 << version << QString();
    // The Qt option and its value are stepped over, and the game's own option after them is still
    // answered.
    QTest::newRow("version with a Qt option")
        << QStringList{"-style", "Fusion", "-v"} << false << 0 << version << QString();

    // Qt's options with their values, in each form Qt itself accepts.
    QTest::newRow("-style NAME") << QStringList{"-style", "Fusion"} << true << 0 << QString()
                                 << QString();
    // With the value joined by an equals sign, nothing may be taken from the next argument.
    QTest::newRow("-style=NAME") << QStringList{"-style=Fusion"} << true << 0 << QString()
                                 << QString();
    QTest::newRow("--style NAME") << QStringList{"--style", "Fusion"} << true << 0 << QString()
                                  << QString();
    QTest::newRow("-reverse") << QStringList{"-reverse"} << true << 0 << QString() << QString();
    // Six options that each take the next argument, then a flag that takes none. Were one of the
    // six not known to take a value, that value would be left over and refused as an unexpected
    // argument.
    QTest::newRow("window and platform options")
        << QStringList{"-platform",        "offscreen",   "-platformtheme", "gtk3",
                       "-qwindowgeometry", "377x313+0+0", "-qwindowtitle",  "B",
                       "-geometry",        "+5+5",        "-session",       "s1",
                       "-testability"}
        << true << 0 << QString() << QString();
    QTest::newRow("X11 options") << QStringList{"-display", ":1", "-name",  "bingo",
                                                "-visual",  "33", "-nograb"}
                                 << true << 0 << QString() << QString();
    QTest::newRow("style sheet and debugger")
        << QStringList{"-stylesheet=a.qss", "-widgetcount", "-qmljsdebugger=port:4000"} << true << 0
        << QString() << QString();

    QTest::newRow("unknown long option") << QStringList{"--frobnicate"} << false << 1 << QString()
                                         << refused("unknown option '--frobnicate'");
    QTest::newRow("unknown single-dash option")
        << QStringList{"-frobnicate"} << false << 1 << QString()
        << refused("unknown option '-frobnicate'");
    // The message names the option alone: '--frob=3' is cut at the equals sign.
    QTest::newRow("unknown option with a value")
        << QStringList{"--frob=3"} << false << 1 << QString() << refused("unknown option '--frob'");
    // Short options are not split up, so '-hv' is looked up as one name and does not mean -h and
    // -v.
    QTest::newRow("short options run together")
        << QStringList{"-hv"} << false << 1 << QString() << refused("unknown option '-hv'");
    // The whole line is judged before anything is answered. The help asked for first must not
    // reach standard output when a later argument is refused.
    QTest::newRow("refusal wins over help")
        << QStringList{"--help", "--frobnicate"} << false << 1 << QString()
        << refused("unknown option '--frobnicate'");
    QTest::newRow("a file") << QStringList{"somefile"} << false << 1 << QString()
                            << refused("unexpected argument 'somefile'");
    // 'Fusion' is used up as the value of -style, which leaves only 'somefile' to complain about.
    QTest::newRow("after a Qt option's value")
        << QStringList{"-style", "Fusion", "somefile"} << false << 1 << QString()
        << refused("unexpected argument 'somefile'");
    // The same word as in the row above, but -reverse takes no value, so here it is an argument of
    // its own.
    QTest::newRow("after a Qt flag") << QStringList{"-reverse", "Fusion"} << false << 1 << QString()
                                     << refused("unexpected argument 'Fusion'");
    // Everything after '--' is a plain argument, even '-h'. The message names that argument and
    // not the '--' itself.
    QTest::newRow("after --") << QStringList{"--", "-h"} << false << 1 << QString()
                              << refused("unexpected argument '-h'");
    QTest::newRow("a lone dash") << QStringList{"-"} << false << 1 << QString()
                                 << refused("unexpected argument '-'");
    // The value is missing because the list ends here. The option is quoted with the single dash
    // it was typed with.
    QTest::newRow("Qt option without its value") << QStringList{"-style"} << false << 1 << QString()
                                                 << refused("missing value after '-style'");
    // The reverse fault: an option that takes no value is given one, and the version is not
    // printed.
    QTest::newRow("value to --version") << QStringList{"--version=2"} << false << 1 << QString()
                                        << refused("unexpected value after '--version'");
}

// Runs one row: the arguments go through ReadCommandLine() and all four fields of the answer are
// compared, so a row also proves that the stream it leaves empty stays empty.
void tst_CommandLine::answersOrRefuses()
{
    // QFETCH finds a column by the variable's name and checks its type, so these must match the
    // addColumn calls.
    QFETCH(QStringList, arguments);
    QFETCH(bool, play);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);

    // The program's path goes first, as in argv, and must not be read as an argument. No catalogue
    // is passed, so the expected texts are the English ones.
    const CommandLineAnswer answer = ReadCommandLine(QStringList{"/usr/games/bingo"} + arguments);
    QCOMPARE(answer.play, play);
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.standardOutput, output);
    QCOMPARE(answer.standardError, error);
}

namespace {

// The first line of --help and the heading over its options, by a locale of
// each of the game's languages and English.
struct Help {
    const char *name;
    const char *locale;
    // Held as UTF-8 and read with fromUtf8(), since the French rows contain a no-break space and
    // the Portuguese ones accented letters.
    const char *usage;
    const char *options;
};
constexpr Help HelpRows[] = {
    {"English", "en_US", "Usage: bingo [options]", "Options:"},
    {"German", "de_DE", "Aufruf: bingo [Optionen]", "Optionen:"},
    {"French", "fr_FR", "Utilisation\u00a0: bingo [options]", "Options\u00a0:"},
    {"Spanish", "es_ES", "Uso: bingo [opciones]", "Opciones:"},
    {"Italian", "it_IT", "Uso: bingo [opzioni]", "Opzioni:"},
    {"Dutch", "nl_NL", "Gebruik: bingo [opties]", "Opties:"},
    {"Brazilian Portuguese", "pt_BR", "Uso: bingo [opções]", "Opções:"},
};

} // namespace

// Turns each entry of HelpRows into a test row, so a new language needs no change here.
void tst_CommandLine::helpListsTheGamesOptionsOnly_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("usage");   // the first line
    QTest::addColumn<QString>("options"); // the heading over the list
    for (const Help &row : HelpRows)
        QTest::newRow(row.name) << QString::fromLatin1(row.locale) << QString::fromUtf8(row.usage)
                                << QString::fromUtf8(row.options);
}

// A language added to the build gets its row above.
void tst_CommandLine::everyLanguageHasAHelpRow()
{
    // Collects the language that each loaded catalogue reports. English has no catalogue and so
    // adds nothing to the list.
    QStringList rows;
    for (const Help &row : HelpRows)
        if (const auto catalogue = LoadCatalogue(QLocale(QString::fromLatin1(row.locale))))
            rows << catalogue->language();
    // The comparison with the build comes back as text, which is empty when table and build agree
    // and otherwise serves as the failure message.
    const QString faults = RowsAgainstBuild(rows, "HelpRows");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

// The usage names the program as it is known, not by the path it was started
// from, and Qt's options, passed on rather than the game's, stay out of the
// option list. In every language the options keep their names, and nothing
// of the parser's English is left.
void tst_CommandLine::helpListsTheGamesOptionsOnly()
{
    QFETCH(QString, locale);
    QFETCH(QString, usage);
    QFETCH(QString, options);
    // Owns the translator for the whole test; ReadCommandLine() is only lent the raw pointer.
    const std::unique_ptr<QTranslator> catalogue = LoadCatalogue(QLocale(locale));
    // A null catalogue is right for English and for no other row. This tells a catalogue that
    // failed to load from a text that was not translated.
    QCOMPARE(!catalogue, locale.startsWith("en"));

    const CommandLineAnswer help = ReadCommandLine({"/usr/games/bingo", "--help"}, catalogue.get());
    QVERIFY(!help.play);
    QCOMPARE(help.status, 0);
    QCOMPARE(help.standardError, QString());
    // The line end is part of the comparison, so the first line has to match to its last character
    // and cannot carry the program's path.
    QVERIFY2(help.standardOutput.startsWith(usage + u'\n'), qPrintable(help.standardOutput));
    // Splitting at the heading between two line ends gives two parts only if it stands once on a
    // line of its own. The size is checked before parts[1] is read.
    const QStringList parts = help.standardOutput.split(u'\n' + options + u'\n');
    QVERIFY2(parts.size() == 2, qPrintable(help.standardOutput));
    const QStringList lines = parts[1].split(u'\n', Qt::SkipEmptyParts);
    // Exactly two lines: a Qt option in the list, or a description that wraps, would make more.
    // The check also guards the two indexed reads below.
    QCOMPARE(lines.size(), 2);
    // The space after the name keeps a longer option name from passing.
    QVERIFY2(lines[0].startsWith("  -h, --help "), qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith("  -v, --version "), qPrintable(lines[1]));
    // Each line of the translated help is looked up among the English lines, and a match means it
    // was left untranslated. Empty lines are dropped on the translated side, as they would match
    // in any language.
    if (catalogue) {
        const QString english = ReadCommandLine({"bingo", "--help"}).standardOutput;
        const QStringList englishLines = english.split(u'\n');
        for (const QString &line : help.standardOutput.split(u'\n', Qt::SkipEmptyParts))
            QVERIFY2(!englishLines.contains(line),
                     qPrintable(QStringLiteral("\"%1\" is still English").arg(line)));
    }

    // The short form gives the same text, and so does a program name without a path.
    QCOMPARE(ReadCommandLine({"bingo", "-h"}, catalogue.get()).standardOutput, help.standardOutput);
}

QTEST_APPLESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
