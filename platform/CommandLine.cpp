/*
 * Decides, before any QApplication exists, whether the arguments let the game start.
 * AnswerCommandLine turns argv into strings and hands them to ReadCommandLine, which parses them
 * into an answer: play, or a text with an exit status. Refused input becomes an error text with
 * status 1. AnswerCommandLine then prints that answer, or returns nothing so that the caller goes
 * on.
 */
#include "CommandLine.h"

#include "ProgramVersion.h"
#include "QtOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

namespace {

const QString ProgramName = QStringLiteral(BINGO_PROGRAM_NAME);

// Where a name the parser did not know stands on the command line, as typed.
QString TypedOption(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments.mid(1)) {
        // The parser reports names without dashes or value, so "--foo=3" is cut to "--foo" and
        // matches the name "foo".
        const QString typed = argument.section(u'=', 0, 0);
        if (typed.startsWith(u'-') && QStringView(typed).sliced(typed.startsWith(u"--") ? 2 : 1) == name)
            return typed;
    }
    return u'-' + name;
}

CommandLineAnswer Refusal(const QString &why)
{
    // Both texts go in with one arg() call, so a "%1" typed by the user is not substituted again.
    return {false, 1, {},
            QStringLiteral("%1: %2 (see '%1 --help')\n").arg(ProgramName, why)};
}

} // namespace

CommandLineAnswer ReadCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are words after a single dash; so are -h and -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Play bingo against the computer: fill in a card, then mark the numbers as they are called.\n"
        "Nothing on the command line changes the game; Qt's own options, such as -style NAME,\n"
        "-platform NAME and -reverse, are passed on to Qt. See bingo(6) for how to play."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and quit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the name and version and quit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption &qt : QtOptions) {
        // A non-empty value name makes the parser take the next word as the value; otherwise
        // "fusion" in "-style fusion" would count as a positional argument and be refused.
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // Unlike process(), parse() neither prints nor exits, so every outcome can be returned. Errors
    // are handled before help and version: "--help extra" is refused.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return Refusal(QStringLiteral("unknown option '%1'").arg(TypedOption(arguments, unknown.first())));
        // A value missing after an option, or given to one that takes none.
        QString why = parser.errorText();
        if (why.endsWith(u'.'))
            why.chop(1);
        return Refusal(why.left(1).toLower() + why.sliced(1));
    }
    if (!parser.positionalArguments().isEmpty())
        return Refusal(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        // The parser knows no program name without a QCoreApplication.
        QString text = parser.helpText();
        // Replaces only the first line of the help text, the usage line, and keeps the rest from
        // its newline on.
        text = QStringLiteral("Usage: %1 [options]").arg(ProgramName) + text.sliced(text.indexOf(u'\n'));
        return {false, 0, text, {}};
    }
    if (parser.isSet(version))
        return {false, 0, QStringLiteral("%1 %2\n").arg(ProgramName, QStringLiteral(BINGO_PROGRAM_VERSION)), {}};
    return {};
}

std::optional<int> AnswerCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineAnswer answer = ReadCommandLine(arguments);
    if (answer.play)
        return std::nullopt;
    // A help or version answer leaves standardError empty and a refusal leaves standardOutput
    // empty, so one of these calls writes nothing.
    std::fputs(answer.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(answer.standardError.toLocal8Bit().constData(), stderr);
    return answer.status;
}
