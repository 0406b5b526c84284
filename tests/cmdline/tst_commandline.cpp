#include "CommandLine.h"

#include <QTest>

// How the command line is read: what informs, what is refused, and what is
// left for Qt.
class tst_CommandLine : public QObject {
    Q_OBJECT
private slots:
    void answersOrRefuses_data();
    void answersOrRefuses();
    void helpListsTheGamesOptionsOnly();
};

void tst_CommandLine::answersOrRefuses_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<bool>("play");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    const QString version = QStringLiteral("bingo " EXPECTED_VERSION "\n");
    const auto refused = [](const char *why) {
        return QStringLiteral("bingo: %1 (see 'bingo --help')\n").arg(QLatin1String(why));
    };

    QTest::newRow("nothing") << QStringList() << true << 0 << QString() << QString();
    QTest::newRow("--version") << QStringList{"--version"} << false << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << false << 0 << version << QString();
    QTest::newRow("version with a Qt option") << QStringList{"-style", "Fusion", "-v"} << false << 0 << version << QString();

    // Qt's options with their values, in each form Qt itself accepts.
    QTest::newRow("-style NAME") << QStringList{"-style", "Fusion"} << true << 0 << QString() << QString();
    QTest::newRow("-style=NAME") << QStringList{"-style=Fusion"} << true << 0 << QString() << QString();
    QTest::newRow("--style NAME") << QStringList{"--style", "Fusion"} << true << 0 << QString() << QString();
    QTest::newRow("-reverse") << QStringList{"-reverse"} << true << 0 << QString() << QString();
    QTest::newRow("window and platform options")
        << QStringList{"-platform", "offscreen", "-platformtheme", "gtk3", "-qwindowgeometry", "377x313+0+0",
                       "-qwindowtitle", "B", "-geometry", "+5+5", "-session", "s1", "-testability"}
        << true << 0 << QString() << QString();
    QTest::newRow("X11 options") << QStringList{"-display", ":1", "-name", "bingo", "-visual", "33", "-nograb"}
                                 << true << 0 << QString() << QString();
    QTest::newRow("style sheet and debugger")
        << QStringList{"-stylesheet=a.qss", "-widgetcount", "-qmljsdebugger=port:4000"} << true << 0 << QString()
        << QString();

    QTest::newRow("unknown long option") << QStringList{"--frobnicate"} << false << 1 << QString()
                                         << refused("unknown option '--frobnicate'");
    QTest::newRow("unknown single-dash option") << QStringList{"-frobnicate"} << false << 1 << QString()
                                                << refused("unknown option '-frobnicate'");
    QTest::newRow("unknown option with a value") << QStringList{"--frob=3"} << false << 1 << QString()
                                                 << refused("unknown option '--frob'");
    QTest::newRow("short options run together") << QStringList{"-hv"} << false << 1 << QString()
                                                << refused("unknown option '-hv'");
    QTest::newRow("refusal wins over help") << QStringList{"--help", "--frobnicate"} << false << 1 << QString()
                                            << refused("unknown option '--frobnicate'");
    QTest::newRow("a file") << QStringList{"somefile"} << false << 1 << QString()
                            << refused("unexpected argument 'somefile'");
    QTest::newRow("after a Qt option's value") << QStringList{"-style", "Fusion", "somefile"} << false << 1
                                               << QString() << refused("unexpected argument 'somefile'");
    QTest::newRow("after a Qt flag") << QStringList{"-reverse", "Fusion"} << false << 1 << QString()
                                     << refused("unexpected argument 'Fusion'");
    QTest::newRow("after --") << QStringList{"--", "-h"} << false << 1 << QString()
                              << refused("unexpected argument '-h'");
    QTest::newRow("a lone dash") << QStringList{"-"} << false << 1 << QString() << refused("unexpected argument '-'");
    QTest::newRow("Qt option without its value") << QStringList{"-style"} << false << 1 << QString()
                                                 << refused("missing value after '-style'");
    QTest::newRow("value to --version") << QStringList{"--version=2"} << false << 1 << QString()
                                        << refused("unexpected value after '--version'");
}

void tst_CommandLine::answersOrRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, play);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);

    const CommandLineAnswer answer = ReadCommandLine(QStringList{"/usr/games/bingo"} + arguments);
    QCOMPARE(answer.play, play);
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.standardOutput, output);
    QCOMPARE(answer.standardError, error);
}

// The usage names the program as it is known, not by the path it was started
// from, and Qt's options, passed on rather than the game's, stay out of the
// option list.
void tst_CommandLine::helpListsTheGamesOptionsOnly()
{
    const CommandLineAnswer help = ReadCommandLine({"/usr/games/bingo", "--help"});
    QVERIFY(!help.play);
    QCOMPARE(help.status, 0);
    QCOMPARE(help.standardError, QString());
    QVERIFY2(help.standardOutput.startsWith("Usage: bingo [options]\n"), qPrintable(help.standardOutput));
    const QString options = help.standardOutput.section(QStringLiteral("\nOptions:\n"), 1);
    const QStringList lines = options.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith("  -h, --help "), qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith("  -v, --version "), qPrintable(lines[1]));

    QCOMPARE(ReadCommandLine({"bingo", "-h"}).standardOutput, help.standardOutput);
}

QTEST_APPLESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
