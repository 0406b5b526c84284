// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Pictures.h"
#include "UnworkableSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <cmath>

using namespace bingo;

// What the game refuses before Qt starts, and what it leaves for Qt: the
// scale factors, the font DPI, the platform's name, a style sheet file and
// the screen's colour depth, read as Qt reads them.
class tst_UnworkableSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void boundsFitTheWindows();
    void decides_data();
    void decides();
    void readsTheCommandLineAsQtDoes_data();
    void readsTheCommandLineAsQtDoes();
    void findsThisQtsPlatforms();
    void refusesScreensItCannotDraw_data();
    void refusesScreensItCannotDraw();

private:
    // Holds the style sheet files that initTestCase() writes and decides() names. QTemporaryDir
    // deletes the folder and its contents when the test object goes.
    QTemporaryDir m_files;
};

namespace {

// A fixed list stands in for the platforms of the Qt at hand, so the refusals read the same on any
// machine. Listed spells out the same three names in the same order; change the two together.
const QStringList Platforms{"offscreen", "wayland", "xcb"};
// The scale rows expect this whole phrase. The rows for a single screen entry expect the shorter
// "from 0.5 to 51", without "times".
const QString Scales = QStringLiteral("from 0.5 to 51 times");
const QString Dpis = QStringLiteral("from 48 to 4896");
const QString Listed = QStringLiteral("this Qt has offscreen, wayland, xcb");

// Keeps an unset variable apart from one set to an empty text: nullptr gives no value, while ""
// would give an empty one.
std::optional<QByteArray> Set(const char *value)
{
    return value ? std::optional<QByteArray>(value) : std::nullopt;
}

} // namespace

// QTest runs this once before the test functions, and runs none of them if a check here fails.
void tst_UnworkableSettings::initTestCase()
{
    QVERIFY(m_files.isValid());
    // A failed check leaves just the lambda, but the failure is recorded. The file is closed, and
    // so flushed, when the lambda returns, so its size on disk is exact from then on.
    auto write = [&](const char *name, qint64 size) {
        QFile file(m_files.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(size, ' ')) == size);
    };
    write("game.qss", 300);
    // These two files lie on either side of the limit: exactly MaxStyleSheetBytes must pass, and
    // one byte more must be refused.
    write("largest.qss", SettingBounds::MaxStyleSheetBytes);
    write("huge.qss", SettingBounds::MaxStyleSheetBytes + 1);
    // Opening a pipe for reading blocks until something opens it for writing, which nothing does
    // here. Code that simply opened the path would hang the test.
    QVERIFY(::mkfifo(QFile::encodeName(m_files.filePath("pipe.qss")).constData(), 0600) == 0);
    QVERIFY(QDir(m_files.path()).mkdir("folder.qss"));
}

// The bounds hold for the windows the game has: the largest at the largest
// scale fits on an X screen.
void tst_UnworkableSettings::boundsFitTheWindows()
{
    using namespace SettingBounds;
    // Width and height are held against one and the same side, so the bound serves whichever way a
    // window is longer.
    for (const Picture *picture : {&ChoosePicture, &PlayPicture}) {
        QVERIFY(picture->Width <= LargestWindowSide);
        QVERIFY(picture->Height <= LargestWindowSide);
    }
    // The largest whole scale at which the widest window fits on the screen.
    QVERIFY(LargestWindowSide * MaxScale <= LargestScreenSide);
    // With the check above, this pins MaxScale to the whole part of LargestScreenSide /
    // LargestWindowSide. A larger window side or a smaller screen side may need a new MaxScale,
    // and then the texts and rows that say 51 change too.
    QVERIFY(LargestWindowSide * (MaxScale + 1) > LargestScreenSide);
    // The DPI bounds are the scale bounds in another unit. With the figures used in the rows, 96 x
    // 0.5 = 48 and 96 x 51 = 4896.
    QCOMPARE(MinFontDpi, int(BaseDpi * MinScale));
    QCOMPARE(MaxFontDpi, int(BaseDpi * MaxScale));
}

// Each row gives the settings, the start of the refusal and a phrase that must occur in it. An
// empty refusal means that the game starts.
void tst_UnworkableSettings::decides_data()
{
    QTest::addColumn<std::optional<QByteArray>>("scale");
    QTest::addColumn<std::optional<QByteArray>>("screens");
    QTest::addColumn<std::optional<QByteArray>>("dpi");
    QTest::addColumn<std::optional<QByteArray>>("platform");
    QTest::addColumn<QString>("styleSheet"); // a file of the test's, or a path
    QTest::addColumn<QString>("refusal");    // how the line starts; empty: it starts
    QTest::addColumn<QString>("remedy");     // what the line says would work

    // The settings are passed as plain C strings so that a row can write nullptr for a variable
    // that is not set; Set() turns them into optionals.
    auto row = [](const char *name, const char *scale, const char *screens, const char *dpi,
                  const char *platform, const char *sheet, const QString &refusal,
                  const QString &remedy) {
        QTest::newRow(name) << Set(scale) << Set(screens) << Set(dpi) << Set(platform)
                            << QString::fromLatin1(sheet) << refusal << remedy;
    };
    // Each setting alone: what crashed, hung or left an unusable window, and
    // its sane neighbours.
    row("nothing set", nullptr, nullptr, nullptr, nullptr, "", "", "");
    row("scale 1", "1", nullptr, nullptr, nullptr, "", "", "");
    row("scale 2", "2", nullptr, nullptr, nullptr, "", "", "");
    row("scale 0.5, the least", "0.5", nullptr, nullptr, nullptr, "", "", "");
    row("scale 51, the most", "51", nullptr, nullptr, nullptr, "", "", "");
    row("scale with blanks round it", " 1.5 ", nullptr, nullptr, nullptr, "", "", "");
    // 0.49 and 51.2 lie just outside the range, and 2x is a number with text after it. nan is
    // false in every ordered comparison, so a check that asks just whether the value is too small
    // or too large would let it through.
    for (const char *bad :
         {"-1", "0", "nan", "inf", "-inf", "1e308", "0.01", "0.49", "51.2", "1000", "abc", "2x"})
        row(qPrintable(QStringLiteral("scale %1").arg(bad)), bad, nullptr, nullptr, nullptr, "",
            QStringLiteral("QT_SCALE_FACTOR='%1' cannot work").arg(bad), Scales);
    // Entries are separated by semicolons, and each is a number or NAME=number. An empty entry, as
    // after "2;", is no error.
    row("screens 1.5 and 2", nullptr, "1.5;2", nullptr, nullptr, "", "", "");
    row("screens by name", nullptr, "DP-1=2;HDMI-1=1.25", nullptr, nullptr, "", "", "");
    row("screens with an empty entry", nullptr, "2;", nullptr, nullptr, "", "", "");
    // The refusal quotes the entry at fault and not the whole list, so "1;0" is reported as '0',
    // and a named entry keeps its name.
    row("screen 1000", nullptr, "1000", nullptr, nullptr, "",
        "QT_SCREEN_SCALE_FACTORS entry '1000' cannot work", "from 0.5 to 51");
    row("second screen 0", nullptr, "1;0", nullptr, nullptr, "",
        "QT_SCREEN_SCALE_FACTORS entry '0' cannot work", "from 0.5 to 51");
    row("named screen nan", nullptr, "DP-1=nan", nullptr, nullptr, "",
        "QT_SCREEN_SCALE_FACTORS entry 'DP-1=nan' cannot work", "from 0.5 to 51");
    row("dpi 96", nullptr, nullptr, "96", nullptr, "", "", "");
    row("dpi 192", nullptr, nullptr, "192", nullptr, "", "", "");
    // Hexadecimal 0x60 is 6 x 16 = 96, the same as the plain "dpi 96" row.
    row("dpi 0x60, as Qt reads it", nullptr, nullptr, "0x60", nullptr, "", "", "");
    row("dpi 48, the least", nullptr, nullptr, "48", nullptr, "", "", "");
    row("dpi 4896, the most", nullptr, nullptr, "4896", nullptr, "", "", "");
    // 47 and 4897 are one step beyond each bound. 96.5 is within the range but is not a whole
    // number, and is refused for that.
    for (const char *bad : {"100000", "4897", "47", "0", "-96", "96.5", "many"})
        row(qPrintable(QStringLiteral("dpi %1").arg(bad)), nullptr, nullptr, bad, nullptr, "",
            QStringLiteral("QT_FONT_DPI='%1' cannot work").arg(bad), Dpis);
    // Together: the factors multiply, a screen's replacing the one of its DPI.
    row("scale 2 on screens 2", "2", "2", nullptr, nullptr, "", "", "");
    // 0.5 x 2 = 1, so the least scale factor is fine on a screen that doubles it.
    row("scale 0.5 on a screen of 2", "0.5", "2", nullptr, nullptr, "", "", "");
    // Each value passes alone, 40 being under 51 and 960 under 4896, but 960 / 96 = 10 and 40 x 10
    // = 400. The line therefore has to name both settings.
    row("scale 40 with dpi 960", "40", nullptr, "960", nullptr, "",
        "QT_SCALE_FACTOR=40 and QT_FONT_DPI=960 together scale the game's windows 400 times",
        Scales);
    // The product can also fall too low: 0.5 is allowed for either setting, but 0.5 x 0.5 = 0.25.
    row("scale 0.5 on a screen of 0.5", "0.5", "0.5", nullptr, nullptr, "",
        "QT_SCALE_FACTOR=0.5 and QT_SCREEN_SCALE_FACTORS=0.5 together scale the game's windows 0.25 times",
        Scales);
    // The first screen gives 30 x 1 = 30, which would do; the second gives 30 x 2 = 60, above 51.
    // One bad screen is enough to refuse.
    row("scale 30 on a second screen of 2", "30", "1;2", nullptr, nullptr, "",
        "QT_SCALE_FACTOR=30 and QT_SCREEN_SCALE_FACTORS=1;2 together scale the game's windows 60 times",
        Scales);
    // The screen's factor 1 takes the place of the 10 that 960 DPI would give, so the result is 40
    // x 1 = 40 and the game starts. Multiplying all three would give 400 and a refusal.
    row("screens replace the dpi", "40", "1", "960", nullptr, "", "", "");

    // The platform: each name of the list must be one this Qt has.
    row("xcb", nullptr, nullptr, nullptr, "xcb", "", "", "");
    row("XCB in capitals", nullptr, nullptr, nullptr, "XCB", "", "", "");
    row("a list", nullptr, nullptr, nullptr, "xcb;wayland", "", "", "");
    // What follows a colon is options for the platform, so "fontconfig" is not looked up as a
    // name.
    row("with options", nullptr, nullptr, nullptr, "offscreen:fontconfig;xcb", "", "", "");
    row("garbage", nullptr, nullptr, nullptr, "garbage", "",
        "QT_QPA_PLATFORM 'garbage': there is no platform 'garbage'", Listed);
    // One unknown name refuses the whole list, even behind a name that would work.
    row("garbage after xcb", nullptr, nullptr, nullptr, "xcb;garbage", "",
        "QT_QPA_PLATFORM 'xcb;garbage': there is no platform 'garbage'", Listed);
    // The text is not empty, yet neither of its two entries has a name: the first is empty and the
    // second has nothing before its colon.
    row("no name", nullptr, nullptr, nullptr, ";:", "", "QT_QPA_PLATFORM ';:' names no platform",
        Listed);
    // A value this long must not flood the terminal. The refusal shows its first 40 characters and
    // then "...", and decides() holds the whole line under 300 characters.
    const QByteArray longName(100000, 'x');
    QTest::newRow("a 100 kB name")
        << Set(nullptr) << Set(nullptr) << Set(nullptr) << std::optional<QByteArray>(longName)
        << QString() << "QT_QPA_PLATFORM '" + QString(40, u'x') + "...': there is no platform '"
        << Listed;
    // A bad platform is told before a bad scale.
    row("garbage and scale 0", "0", nullptr, nullptr, "garbage", "", "QT_QPA_PLATFORM 'garbage'",
        Listed);

    // The style sheet: a regular file of at most 1 MiB.
    row("the game's style sheet", nullptr, nullptr, nullptr, nullptr, "game.qss", "", "");
    row("a style sheet of 1 MiB", nullptr, nullptr, nullptr, nullptr, "largest.qss", "", "");
    row("one byte over", nullptr, nullptr, nullptr, nullptr, "huge.qss", "-stylesheet '",
        "a style sheet is at most 1024 kB");
    // A device that can be read without end, so it has to be judged by its kind and not by reading
    // it to the end.
    row("/dev/zero", nullptr, nullptr, nullptr, nullptr, "/dev/zero",
        "-stylesheet '/dev/zero' cannot work", "it is not a regular file");
    // The message holds the path of the temporary folder, which differs from run to run, so this
    // row and its neighbours check just the option's name at the start.
    row("a pipe", nullptr, nullptr, nullptr, nullptr, "pipe.qss", "-stylesheet '",
        "it is not a regular file");
    row("a folder", nullptr, nullptr, nullptr, nullptr, "folder.qss", "-stylesheet '",
        "it is not a regular file");
    // The words in brackets are the system's own text for the error ENOENT.
    row("no such file", nullptr, nullptr, nullptr, nullptr, "missing.qss", "-stylesheet '",
        "it cannot be read (No such file or directory)");
    // The kernel gives such a file as a regular one of size 0, though reading it yields far more.
    // The limit must therefore hold for the bytes read as well as for the stated size.
    row("a file of the kernel's, larger than it says", nullptr, nullptr, nullptr, nullptr,
        "/proc/self/pagemap", "-stylesheet '/proc/self/pagemap' cannot work", "at most 1024 kB");
}

void tst_UnworkableSettings::decides()
{
    QFETCH(std::optional<QByteArray>, scale);
    QFETCH(std::optional<QByteArray>, screens);
    QFETCH(std::optional<QByteArray>, dpi);
    QFETCH(std::optional<QByteArray>, platform);
    QFETCH(QString, styleSheet);
    QFETCH(QString, refusal);
    QFETCH(QString, remedy);

    StartSettings settings;
    settings.scaleFactor = scale;
    settings.screenScaleFactors = screens;
    settings.fontDpi = dpi;
    settings.platform = platform;
    // Set in every row, even without a platform; the platform refusals begin with this text.
    settings.platformSource = "QT_QPA_PLATFORM";
    // An absolute path is used as it stands, and a bare name is looked up in m_files. With an
    // empty column the setting stays unset, which differs from an empty file name.
    if (!styleSheet.isEmpty())
        settings.styleSheet = QFile::encodeName(
            styleSheet.startsWith(u'/') ? styleSheet : m_files.filePath(styleSheet));
    const std::optional<QString> line = UnworkableSetting(settings, Platforms);
    // The row expects a start, so a line at all is a failure and is printed. value_or() keeps the
    // message valid when there is no line.
    if (refusal.isEmpty()) {
        QVERIFY2(!line, qPrintable(line.value_or(QString())));
        return;
    }
    // QVERIFY returns from the function when it fails, so the checks below can read the line
    // without asking again.
    QVERIFY(line);
    QVERIFY2(line->startsWith(refusal), qPrintable(*line));
    QVERIFY2(line->contains(remedy), qPrintable(*line));
    // Whatever the setting held, the refusal must stay one short line.
    QVERIFY(!line->contains(u'\n'));
    QVERIFY2(line->size() < 300, qPrintable(*line));
}

// The source column says where the platform was read from, and is empty when there is no platform.
void tst_UnworkableSettings::readsTheCommandLineAsQtDoes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("environment"); // QT_QPA_PLATFORM
    QTest::addColumn<std::optional<QByteArray>>("platform");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<std::optional<QByteArray>>("styleSheet");

    const std::optional<QByteArray> none;
    auto some = [](const char *value) { return std::optional<QByteArray>(value); };
    QTest::newRow("nothing") << QStringList{} << QByteArray() << none << QByteArray() << none;
    QTest::newRow("environment") << QStringList{} << QByteArray("wayland") << some("wayland")
                                 << QByteArray("QT_QPA_PLATFORM") << none;
    // The command line wins outright: the unusable value in the environment is not reported or
    // mixed in.
    QTest::newRow("-platform over the environment")
        << QStringList{"-platform", "offscreen"} << QByteArray("garbage") << some("offscreen")
        << QByteArray("-platform") << none;
    // One dash or two make the same option, and a later one replaces an earlier one, even if the
    // earlier value was the good one.
    QTest::newRow("--platform, the last counting")
        << QStringList{"--platform", "xcb", "-platform", "garbage"} << QByteArray()
        << some("garbage") << QByteArray("-platform") << none;
    QTest::newRow("-stylesheet FILE") << QStringList{"-stylesheet", "a.qss"} << QByteArray() << none
                                      << QByteArray() << some("a.qss");
    QTest::newRow("-stylesheet=FILE") << QStringList{"-stylesheet=/dev/zero"} << QByteArray()
                                      << none << QByteArray() << some("/dev/zero");
    QTest::newRow("--stylesheet, the last counting")
        << QStringList{"--stylesheet", "a.qss", "-stylesheet=b.qss"} << QByteArray() << none
        << QByteArray() << some("b.qss");
    // -title takes "-platform" as its value and -style takes "-stylesheet", so neither word counts
    // as an option here. A plain search through the arguments would get this wrong.
    QTest::newRow("another option's value")
        << QStringList{"-title", "-platform", "-style", "-stylesheet"} << QByteArray() << none
        << QByteArray() << none;
}

void tst_UnworkableSettings::readsTheCommandLineAsQtDoes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, environment);
    QFETCH(std::optional<QByteArray>, platform);
    QFETCH(QByteArray, source);
    QFETCH(std::optional<QByteArray>, styleSheet);

    // An empty column means that the variable is not set at all; these rows cannot express one
    // that is set but empty.
    if (environment.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", environment);
    // The byte arrays own the text that argv points into, so the list must outlive the call and
    // must not change once the pointers are taken.
    QByteArrayList words{"bingo"};
    for (const QString &argument : arguments)
        words << argument.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    const StartSettings settings = ReadStartSettings(int(argv.size()), argv.data());
    // Unset before the comparisons, because a failing QCOMPARE returns at once and would leave the
    // variable behind for the tests that follow.
    qunsetenv("QT_QPA_PLATFORM");
    QCOMPARE(settings.platform, platform);
    QCOMPARE(settings.platformSource, source);
    QCOMPARE(settings.styleSheet, styleSheet);
}

// Debian's Qt has these platforms; the game names what it finds.
void tst_UnworkableSettings::findsThisQtsPlatforms()
{
    // argv takes pointers to writable characters, so the name is an array and not a string
    // literal.
    char name[] = "bingo";
    char *argv[] = {name, nullptr};
    QStringList found = AvailablePlatforms(1, argv);
    for (const char *platform : {"xcb", "offscreen", "minimal"})
        QVERIFY2(found.contains(QLatin1String(platform)), qPrintable(found.join(u' ')));
    // removeDuplicates() returns how many entries it removed, so 0 means that each platform was
    // listed once. It changes the list, which is why found is not const.
    QCOMPARE(found.removeDuplicates(), 0);
}

void tst_UnworkableSettings::refusesScreensItCannotDraw_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("refused");
    QTest::newRow("1") << 1 << true;
    QTest::newRow("8") << 8 << true;
    // 12 and 15 stand on either side of the limit: 15-bit colour is the least that the game
    // accepts.
    QTest::newRow("12") << 12 << true;
    QTest::newRow("15") << 15 << false;
    QTest::newRow("16") << 16 << false;
    QTest::newRow("24") << 24 << false;
    QTest::newRow("30") << 30 << false;
}

void tst_UnworkableSettings::refusesScreensItCannotDraw()
{
    QFETCH(int, depth);
    QFETCH(bool, refused);
    // The display's name appears in the message as given, so a made-up one will do.
    const std::optional<QString> line = UndrawableScreen(depth, ":7");
    QCOMPARE(bool(line), refused);
    if (line)
        QCOMPARE(*line, QStringLiteral(
                            "the X screen ':7' shows %1-bit colour, which the game cannot draw: "
                            "it needs a screen of 15-bit colour or more")
                            .arg(depth));
}

// This main creates a QCoreApplication and no QGuiApplication, so the test itself starts no
// platform and needs no screen.
QTEST_GUILESS_MAIN(tst_UnworkableSettings)
#include "tst_unworkablesettings.moc"
