// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "CommandLine.h"

#include "ProgramVersion.h"
#include "QtOptions.h"
#include "Translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstdio>

namespace bingo {

namespace {

const QString ProgramName = QStringLiteral(BINGO_PROGRAM_NAME);

// Where a name the parser did not know stands on the command line, as typed.
QString TypedOption(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments.mid(1)) {
        const QString typed = argument.section(u'=', 0, 0);
        if (typed.startsWith(u'-')
            && QStringView(typed).sliced(typed.startsWith(u"--") ? 2 : 1) == name)
            return typed;
    }
    return u'-' + name;
}

CommandLineAnswer Refusal(const CatalogueTexts &text, const QString &why)
{
    //: One line on the terminal when the command line is refused: %1 is the
    //: program's name (keep it, and "--help", as they are), %2 why, such as
    //: "unknown option '--frobnicate'".
    const QString line = text(QT_TRANSLATE_NOOP("CommandLine", "%1: %2 (see '%1 --help')"));
    return {false, 1, {}, line.arg(ProgramName, why) + u'\n'};
}

// Why the parser refused, in the player's terms. With no QCoreApplication the
// parser words it in English whatever the locale; the game says it itself.
QString ParserRefusal(const CatalogueTexts &text, const QString &error)
{
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression unexpected(
        QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    if (const QRegularExpressionMatch match = missing.match(error); match.hasMatch())
        //: The option %1 (such as "-style") needs a value and none follows it.
        return text(QT_TRANSLATE_NOOP("CommandLine", "missing value after '%1'"))
            .arg(match.captured(1));
    if (const QRegularExpressionMatch match = unexpected.match(error); match.hasMatch())
        //: The option %1 (such as "--version") takes no value and was given one.
        return text(QT_TRANSLATE_NOOP("CommandLine", "unexpected value after '%1'"))
            .arg(match.captured(1));
    QString why = error;
    if (why.endsWith(u'.'))
        why.chop(1);
    return why.left(1).toLower() + why.sliced(1);
}

} // namespace

CommandLineAnswer ReadCommandLine(const QStringList &arguments, const QTranslator *catalogue)
{
    // With no QCoreApplication yet, tr() would give the English.
    const CatalogueTexts text(catalogue, "CommandLine");
    QCommandLineParser parser;
    // Qt's options are words after a single dash; so are -h and -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    //: What --help says of the game, under its usage line. Keep the lines
    //: about as long as these, the option names (-style, -platform,
    //: -reverse) and "bingo(6)", the manual page, as they are.
    parser.setApplicationDescription(text(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Play bingo against the computer: fill in a card, then mark the numbers as they are called.\n"
        "Nothing on the command line changes the game; Qt's own options, such as -style NAME,\n"
        "-platform NAME and -reverse, are passed on to Qt. See bingo(6) for how to play.")));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  //: What --help lists beside -h, --help.
                                  text(QT_TRANSLATE_NOOP("CommandLine",
                                                         "Show this help and quit.")));
    //: What --help lists beside -v, --version.
    const QString versionText =
        text(QT_TRANSLATE_NOOP("CommandLine", "Show the name and version and quit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, versionText);
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption &qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            //: %1 is an option the game does not know, as typed, such as "--frobnicate".
            return Refusal(text, text(QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'"))
                                     .arg(TypedOption(arguments, unknown.first())));
        // A value missing after an option, or given to one that takes none.
        return Refusal(text, ParserRefusal(text, parser.errorText()));
    }
    if (!parser.positionalArguments().isEmpty())
        //: %1 is a word on the command line that is no option, such as a file's name.
        return Refusal(text, text(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'"))
                                 .arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        // The parser knows no program name without a QCoreApplication, and
        // its heading of the options is always English then.
        QString usage = parser.helpText();
        usage.replace(QStringLiteral("\nOptions:\n"),
                      //: Heading of the list of options in --help.
                      u'\n' + text(QT_TRANSLATE_NOOP("CommandLine", "Options:")) + u'\n');
        //: First line of --help: %1 is the program's name.
        usage = text(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options]")).arg(ProgramName)
                + usage.sliced(usage.indexOf(u'\n'));
        return {false, 0, usage, {}};
    }
    if (parser.isSet(version))
        return {false,
                0,
                QStringLiteral("%1 %2\n").arg(ProgramName, QStringLiteral(BINGO_PROGRAM_VERSION)),
                {}};
    return {};
}

std::optional<int> AnswerCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineAnswer answer = ReadCommandLine(arguments, PlayerCatalogue());
    if (answer.play)
        return std::nullopt;
    std::fputs(answer.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(answer.standardError.toLocal8Bit().constData(), stderr);
    return answer.status;
}

} // namespace bingo
