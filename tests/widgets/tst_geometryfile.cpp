// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// The geometry file the build writes for tools outside the program holds,
// for each window, exactly the controls the live window has, where it has
// them: a layout change that the file missed, or a control filed under
// another's name, sends a desktop test's click to the wrong place. Its facts
// are the live game's too: the desktop tests time their waits by its call
// interval and find the boxes by its titles, in each language.
#include "Fixture.h"
#include "Translations.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <functional>

using namespace bingo;

namespace {

using Control = std::function<QWidget *(Game &)>;

// Every field falls back to -1, so a control the file lacks reads as a rectangle of width and
// height -1. No live control has such a geometry, so the comparison fails instead of matching a
// real one at 0,0.
QRect Rect(const QJsonObject &g)
{
    return QRect(g[QStringLiteral("x")].toInt(-1), g[QStringLiteral("y")].toInt(-1),
                 g[QStringLiteral("width")].toInt(-1), g[QStringLiteral("height")].toInt(-1));
}

} // namespace

// Lets a whole layout row travel as a column of a QTest data table. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(ControlDesign)

class tst_GeometryFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { game.reset(); }

    void fileHoldsEveryControlWhereTheWindowHasIt_data();
    void fileHoldsEveryControlWhereTheWindowHasIt();
    void eachNameIsThatControls_data();
    void eachNameIsThatControls();
    void everyRowOfTheLayoutIsFiledInPlace_data();
    void everyRowOfTheLayoutIsFiledInPlace();
    void intervalAndColumnsAreTheGames();
    void textsAreEachLanguages_data();
    void textsAreEachLanguages();

private:
    // Any name but frmChooseNum yields the play window, so callers pass only the two names that
    // initTestCase() has checked. It reads the current game, so it works only between init() and
    // cleanup().
    QWidget *window(const QString &name) const
    {
        return name == QLatin1String("frmChooseNum") ? static_cast<QWidget *>(game->chooser.get())
                                                     : game->play();
    }

    // Both objects are filled once by initTestCase() and only read afterwards, while the game is
    // built anew for each data row.
    QJsonObject whole; // the file
    QJsonObject windows;
    std::unique_ptr<Game> game;
};

// QtTest runs this before any other test or data function, which textsAreEachLanguages_data()
// needs, since it takes its rows from the file. A failure here keeps the rest from running against
// empty objects.
void tst_GeometryFile::initTestCase()
{
    // An unset variable gives an empty path, which cannot be opened, so the test fails here with
    // the file error rather than being skipped.
    const QString path = qEnvironmentVariable("BINGO_GEOMETRY");
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly),
             qPrintable(path + QLatin1String(": ") + file.errorString()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    whole = document.object();
    windows = whole[QStringLiteral("windows")].toObject();
    // The keys of a QJsonObject come sorted, so the expected names stand in alphabetical order. A
    // window too many fails as much as a missing one.
    QCOMPARE(windows.keys(),
             QStringList({QStringLiteral("frmChooseNum"), QStringLiteral("frmPlayGame")}));
}

void tst_GeometryFile::init()
{
    game = std::make_unique<Game>();
    // The play window is reached through a started game, so both windows exist before a test asks
    // for either.
    QVERIFY(game->start());
}

void tst_GeometryFile::fileHoldsEveryControlWhereTheWindowHasIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("choose") << QStringLiteral("frmChooseNum");
    QTest::newRow("play") << QStringLiteral("frmPlayGame");
}

// Compares both ways: each live control is looked up in the file, then the two lists of names must
// be equal. The second step catches a filed control that the window no longer has, and two live
// controls sharing one name.
void tst_GeometryFile::fileHoldsEveryControlWhereTheWindowHasIt()
{
    QFETCH(QString, name);
    const QWidget *live = window(name);
    const QJsonObject filed = windows[name].toObject();
    QCOMPARE(filed[QStringLiteral("title")].toString(), live->windowTitle());
    QCOMPARE(filed[QStringLiteral("width")].toInt(), live->width());
    QCOMPARE(filed[QStringLiteral("height")].toInt(), live->height());

    const QJsonObject controls = filed[QStringLiteral("controls")].toObject();
    QStringList liveNames;
    // Only direct children count as controls; the inner widgets Qt builds inside a drop-down list
    // are not part of the layout.
    for (const QWidget *control : live->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Every control of the window is named, so none can be left out.
        QVERIFY2(!control->objectName().isEmpty(), control->metaObject()->className());
        liveNames << control->objectName();
        const QJsonObject g = controls[control->objectName()].toObject();
        QCOMPARE(Rect(g), control->geometry());
        const QPoint centre(g[QStringLiteral("cx")].toInt(-1), g[QStringLiteral("cy")].toInt(-1));
        // The centre is the corner plus half the size, rounded down: x 10 and width 24 give 22.
        // QRect::center() would give 21 here, because its right edge is 33, so it cannot replace
        // this sum.
        QCOMPARE(centre,
                 QPoint(control->x() + control->width() / 2, control->y() + control->height() / 2));
        // Also fails for a control with no width or height, which has no point to click.
        QVERIFY(control->geometry().contains(centre));
    }
    liveNames.sort();
    QStringList filedNames = controls.keys();
    filedNames.sort();
    QCOMPARE(filedNames, liveNames);
}

// The test above finds controls by objectName(), so two controls that had swapped names would
// still agree with the file. These rows reach each control through its member instead, which
// exposes such a swap.
void tst_GeometryFile::eachNameIsThatControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    // A function rather than a pointer, because the table is built before init() has made the game
    // the row will run against.
    QTest::addColumn<Control>("control");
    const QString choose = QStringLiteral("frmChooseNum");
    const QString play = QStringLiteral("frmPlayGame");
    QTest::newRow("cmdRandom") << choose << "cmdRandom"
                               << Control([](Game &g) { return g.chooser->cmdRandom; });
    QTest::newRow("cmdplay") << choose << "cmdplay"
                             << Control([](Game &g) { return g.chooser->cmdplay; });
    // Both windows have a cmdEnd, so the tag carries the window to keep the two rows apart.
    QTest::newRow("choose cmdEnd")
        << choose << "cmdEnd" << Control([](Game &g) { return g.chooser->cmdEnd; });
    QTest::newRow("lbltell") << choose << "lbltell"
                             << Control([](Game &g) { return g.chooser->lbltell; });
    QTest::newRow("choose lblO") << choose << "lblO"
                                 << Control([](Game &g) { return g.chooser->lblO; });
    QTest::newRow("lblNo(4)") << choose << "lblNo(4)"
                              << Control([](Game &g) { return &g.chooser->lblNo(4); });
    QTest::newRow("cboB(0)") << choose << "cboB(0)"
                             << Control([](Game &g) { return &g.chooser->cboB(0); });
    QTest::newRow("cboG(3)") << choose << "cboG(3)"
                             << Control([](Game &g) { return &g.chooser->cboG(3); });
    QTest::newRow("cboO(4)") << choose << "cboO(4)"
                             << Control([](Game &g) { return &g.chooser->cboO(4); });
    QTest::newRow("play cmdEnd") << play << "cmdEnd"
                                 << Control([](Game &g) { return g.play()->cmdEnd; });
    QTest::newRow("cmdPause") << play << "cmdPause"
                              << Control([](Game &g) { return g.play()->cmdPause; });
    QTest::newRow("lblNumX") << play << "lblNumX"
                             << Control([](Game &g) { return g.play()->lblNumX; });
    QTest::newRow("play lblG") << play << "lblG" << Control([](Game &g) { return g.play()->lblG; });
    QTest::newRow("lblNNO(15)") << play << "lblNNO(15)"
                                << Control([](Game &g) { return &g.play()->lblNNO(15); });
    QTest::newRow("lblgno(7)") << play << "lblgno(7)"
                               << Control([](Game &g) { return &g.play()->lblgno(7); });
    QTest::newRow("lblcpuI(2)") << play << "lblcpuI(2)"
                                << Control([](Game &g) { return &g.play()->lblcpuI(2); });
    QTest::newRow("lblbigG") << play << "lblbigG"
                             << Control([](Game &g) { return g.play()->lblbigG; });
    QTest::newRow("lblbigbno(0)") << play << "lblbigbno(0)"
                                  << Control([](Game &g) { return &g.play()->lblbigbno(0); });
    QTest::newRow("lblbignno(2)") << play << "lblbignno(2)"
                                  << Control([](Game &g) { return &g.play()->lblbignno(2); });
    QTest::newRow("lblbigono(4)") << play << "lblbigono(4)"
                                  << Control([](Game &g) { return &g.play()->lblbigono(4); });
}

void tst_GeometryFile::eachNameIsThatControls()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(Control, control);
    const QJsonObject controls = windows[window].toObject()[QStringLiteral("controls")].toObject();
    // Checked first so that a missing name is reported as such, not as a rectangle of -1s.
    QVERIFY2(controls.contains(name), qPrintable(name));
    QCOMPARE(Rect(controls[name].toObject()), control(*game)->geometry());
}

void tst_GeometryFile::everyRowOfTheLayoutIsFiledInPlace_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<ControlDesign>("design");
    for (const ControlDesign &row : ChooseNumLayout::Controls)
        QTest::newRow(qPrintable(QLatin1String("choose ") + NameOf(row))) << "frmChooseNum" << row;
    for (const ControlDesign &row : PlayGameLayout::Controls)
        QTest::newRow(qPrintable(QLatin1String("play ") + NameOf(row))) << "frmPlayGame" << row;
}

// The lowest element of an array, or the single control, stands where its
// row puts it; a label that sizes itself to its text keeps only its corner.
void tst_GeometryFile::everyRowOfTheLayoutIsFiledInPlace()
{
    QFETCH(QString, window);
    QFETCH(ControlDesign, design);
    // A single control is filed under its plain name, an array element under its name and index,
    // as in lblNo(4). The index comes from the row because arrays differ in where they start: the
    // board's rows at 1, the card's columns at 0.
    const QString name = design.Lowest == ControlDesign::Single
                             ? NameOf(design)
                             : ControlArray<Label>::ElementName(NameOf(design), design.Lowest);
    const QJsonObject controls = windows[window].toObject()[QStringLiteral("controls")].toObject();
    QVERIFY2(controls.contains(name), qPrintable(name));
    const QRect filed = Rect(controls[name].toObject());
    const QRect designed = Designed(design);
    QCOMPARE(filed.topLeft(), designed.topLeft());
    if (!design.Look.AutoSize)
        QCOMPARE(filed.size(), designed.size());
}

void tst_GeometryFile::intervalAndColumnsAreTheGames()
{
    const frmPlayGame &play = *game->play();
    // Read from the live timer, so the file is held to the interval the game really runs at.
    QCOMPARE(whole[QStringLiteral("callInterval")].toInt(-1), play.tmrCallNumber.interval());
    // The numbers a player can pick in each column, by its letter.
    const QJsonArray columns = whole[QStringLiteral("columns")].toArray();
    QCOMPARE(columns.size(), int(bingo::ColumnCount));
    for (int k = 0; k < bingo::ColumnCount; ++k) {
        const QJsonObject column = columns[k].toObject();
        QCOMPARE(column[QStringLiteral("letter")].toString(),
                 QString(QLatin1Char(bingo::ColumnLetters[k])));
        // The first list of the column stands for all five. Numbers are compared as text and in
        // order, so a filed entry that is no whole number turns into "-1" and matches nothing.
        const DropDownList &list = game->chooser->list(k, 0);
        QStringList offered;
        for (int p = 0; p < list.count(); ++p)
            offered << list.itemText(p);
        QStringList filed;
        for (const QJsonValue number : column[QStringLiteral("numbers")].toArray())
            filed << QString::number(number.toInt(-1));
        QCOMPARE(filed, offered);
    }
}

void tst_GeometryFile::textsAreEachLanguages_data()
{
    QTest::addColumn<QString>("language");
    // English is the empty name here, because that is what TranslateInto() is expected to return
    // for it; the file keeps its texts under "en".
    QTest::newRow("en") << QString();
    for (const QJsonValue language : whole[QStringLiteral("languages")].toArray())
        QTest::newRow(qPrintable(language.toString())) << language.toString();
}

// The titles and the boxes of a game won and then lost, as a player of the
// language sees them.
void tst_GeometryFile::textsAreEachLanguages()
{
    QFETCH(QString, language);
    const QString key = language.isEmpty() ? QStringLiteral("en") : language;
    const QJsonObject texts = whole[QStringLiteral("texts")].toObject()[key].toObject();
    QVERIFY2(!texts.isEmpty(), qPrintable(QStringLiteral("no texts for ") + key));
    // The game from init() was built before the language changed. It goes first, and a new one is
    // built once the translation is in place.
    game.reset();
    QCOMPARE(TranslateInto(language.isEmpty() ? QLocale(QLocale::English) : QLocale(language)),
             language);
    Game translated;
    frmPlayGame *play = translated.start();
    QVERIFY(play);
    QCOMPARE(texts[QStringLiteral("frmChooseNum")].toString(), translated.chooser->windowTitle());
    QCOMPARE(texts[QStringLiteral("frmPlayGame")].toString(), play->windowTitle());
    // The player's top row wins: each number is called before its cell is clicked, since a click
    // on an uncalled cell marks nothing.
    for (int k = 0; k < bingo::ColumnCount; ++k) {
        translated.call(Game::PlayerNumber(k, 0));
        QTest::mouseClick(&play->playerColumn(k)(0), Qt::LeftButton);
    }
    // The boxes follow the winning click from the event queue, so without this the first two would
    // not be there yet.
    Game::RunQueued();
    // The computer's card has to be scripted before cmdplay deals it. Its top row then loses the
    // second game on the fifth call, with no click needed.
    translated.scriptComputerCard();
    translated.chooser->cmdplay->click();
    for (int k = 0; k < bingo::ColumnCount; ++k)
        translated.call(Game::ComputerNumber(k, 0));
    // English comes back before the boxes are compared, so a mismatch below, which leaves the
    // function at once, cannot pass this language on to later tests.
    TranslateInto(QLocale(QLocale::English));

    const QList<ScriptedServices::Box> &shown = translated.services.boxes;
    // Guards the four indexes below: two boxes for each game, the outcome and then the question.
    QCOMPARE(shown.size(), 4);
    const struct {
        const char *name;
        // A reference into the game's own list, valid because translated lives to the end of the
        // function and no further box opens.
        const ScriptedServices::Box &box;
    } boxes[] = {{"won", shown[0]}, {"again", shown[1]}, {"lost", shown[2]}, {"again", shown[3]}};
    for (const auto &[name, box] : boxes) {
        const QJsonObject filed = texts[QLatin1String(name)].toObject();
        QCOMPARE(filed[QStringLiteral("title")].toString(), box.title);
        QCOMPARE(filed[QStringLiteral("text")].toString(), box.text);
    }
}

QTEST_MAIN(tst_GeometryFile)
#include "tst_geometryfile.moc"
