// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// Writes the pixel geometry of both windows' controls to a JSON file, for the
// desktop tests and tools that click them from outside the program. The
// windows are built as the game builds them, off screen, so every position is
// the one the player's window shows, labels that size themselves to their
// text included. Beside it go the game's facts those tools would otherwise
// restate: the time between calls, the columns, the languages and, in each,
// the windows' titles and the boxes at a game's end.
#include "ClockRandom.h"
#include "Columns.h"
#include "Module1.h"
#include "Services.h"
#include "Translations.h"
#include "frmChooseNum.h"
#include "frmPlayGame.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>

using namespace bingo;

namespace {

// Nothing is asked of the desktop: no game is played.
class NoServices final : public Services {
public:
    void ShowMessage(QWidget *, const QString &, const QString &) override {}
    bool AskYesNo(QWidget *, const QString &, const QString &) override { return false; }
    void Announce(QWidget *, const QString &) override {}
    void EndProcess() override {}
};

QJsonObject Geometry(const QRect &r)
{
    return {{QStringLiteral("x"), r.x()},
            {QStringLiteral("y"), r.y()},
            {QStringLiteral("width"), r.width()},
            {QStringLiteral("height"), r.height()},
            {QStringLiteral("cx"), r.x() + r.width() / 2},
            {QStringLiteral("cy"), r.y() + r.height() / 2}};
}

// Every control is a named child of its window.
QJsonObject Window(const QWidget &window)
{
    QJsonObject controls;
    for (const QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!control->objectName().isEmpty())
            controls.insert(control->objectName(), Geometry(control->geometry()));
    return {{QStringLiteral("title"), window.windowTitle()},
            {QStringLiteral("width"), window.width()},
            {QStringLiteral("height"), window.height()},
            {QStringLiteral("controls"), controls}};
}

QJsonObject Box(const frmPlayGame::Box &box)
{
    return {{QStringLiteral("text"), box.text}, {QStringLiteral("title"), box.title}};
}

// The game's languages as the build lists them (BINGO_LANGUAGES), in its order.
QStringList Languages()
{
    return QString::fromLatin1(BINGO_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A language's name in English, with its country where the catalogue is one
// country's ("Portuguese (Brazil)").
QString LanguageName(const QString &language)
{
    if (language.isEmpty())
        return QLocale::languageToString(QLocale::English);
    const QLocale locale(language);
    QString name = QLocale::languageToString(locale.language());
    if (language.contains(QLatin1Char('_')))
        name += QStringLiteral(" (%1)").arg(QLocale::territoryToString(locale.territory()));
    return name;
}

// What a player of the language put in reads: the windows' titles and the
// boxes at a game's end.
QJsonObject Texts(const QString &language)
{
    bingo::Module1 state;
    ClockRandom random;
    NoServices services;
    const frmChooseNum chooser(state, random, services);
    const frmPlayGame play(state, random, services, chooser);
    const frmPlayGame::EndBoxes boxes = frmPlayGame::EndOfGameBoxes();
    return {{QStringLiteral("name"), LanguageName(language)},
            {QStringLiteral("frmChooseNum"), chooser.windowTitle()},
            {QStringLiteral("frmPlayGame"), play.windowTitle()},
            {QStringLiteral("won"), Box(boxes.won)},
            {QStringLiteral("lost"), Box(boxes.lost)},
            {QStringLiteral("again"), Box(boxes.again)}};
}

// Each column's letter and numbers, as the rules have them.
QJsonArray Columns()
{
    QJsonArray columns;
    for (int k = 0; k < bingo::ColumnCount; ++k) {
        QJsonArray numbers;
        for (int n = 1; n <= bingo::NumbersPerColumn; ++n)
            numbers.append(bingo::ColumnOffset(k) + n);
        columns.append(
            QJsonObject{{QStringLiteral("letter"), QString(QLatin1Char(bingo::ColumnLetters[k]))},
                        {QStringLiteral("numbers"), numbers}});
    }
    return columns;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        QTextStream(stderr) << "usage: " << argv[0] << " OUTPUT.json\n";
        return 2;
    }
    // Pixels at a ratio of 1, whatever the building desktop has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *scaling : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        qunsetenv(scaling);
    QApplication app(argc, argv);

    bingo::Module1 state;
    ClockRandom random;
    NoServices services;
    frmChooseNum chooser(state, random, services);
    frmPlayGame play(state, random, services, chooser);
    play.show(); // loads its control arrays

    const QJsonObject windows{{QStringLiteral("frmChooseNum"), Window(chooser)},
                              {QStringLiteral("frmPlayGame"), Window(play)}};

    // English is the code's own text; each other language is put in as the
    // program puts in a player's.
    const QStringList languages = Languages();
    QJsonObject texts{{QStringLiteral("en"), Texts(QString())}};
    // A language still on its way in is written as the program shows it, and
    // said: its tests then tell what it lacks.
    for (const QString &language : languages) {
        if (TranslateInto(QLocale(language)) != language)
            QTextStream(stderr) << "warning: no catalogue of " << language
                                << " in the program: translations/bingo_" << language
                                << ".ts made by update_translations, with language=\"" << language
                                << "\" on its TS element?\n";
        texts.insert(language, Texts(language));
    }
    TranslateInto(QLocale(QLocale::English));

    const QJsonObject file{{QStringLiteral("windows"), windows},
                           {QStringLiteral("callInterval"), int(frmPlayGame::CallInterval)},
                           {QStringLiteral("columns"), Columns()},
                           {QStringLiteral("languages"), QJsonArray::fromStringList(languages)},
                           {QStringLiteral("texts"), texts}};
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(QJsonDocument(file).toJson()) < 0 || !out.flush()) {
        QTextStream(stderr) << argv[1] << ": " << out.errorString() << '\n';
        return 1;
    }
    return 0;
}
