// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// The game in each of its languages, loaded as the program loads it: every
// caption fits its control, no two controls overlap, the captions are the
// catalogue's, every window's access keys stay unique, and the boxes speak
// the language too, Qt's own OK included.
#include "BuildLanguages.h"
#include "DesktopServices.h"
#include "Fixture.h"
#include "Translations.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTranslator>

#include <optional>

using namespace bingo;

namespace {

// A text of the game's, by its context and English source.
struct Text {
    const char *context;
    const char *source;
};

// The catalogue as built into the program, read beside the program's own
// loading, so that a caption can be held against it. Null for English.
std::unique_ptr<QTranslator> Catalogue(const QString &language)
{
    if (language.isEmpty())
        return nullptr;
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(
            QStringLiteral("%1/bingo_%2.qm").arg(QLatin1String(GameCatalogues), language)))
        return nullptr;
    return catalogue;
}

// What the catalogue says for a text, or the English source for English.
// An empty answer means the catalogue lacks it, which is itself a fault.
QString Expected(const QTranslator *catalogue, const Text &text)
{
    if (!catalogue)
        return QString::fromUtf8(text.source);
    return catalogue->translate(text.context, text.source);
}

QString Describe(const QWidget *control)
{
    const QRect g = control->geometry();
    QString text;
    if (auto *button = qobject_cast<const QPushButton *>(control))
        text = button->text();
    else if (auto *label = qobject_cast<const QLabel *>(control))
        text = label->text();
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
        .arg(QLatin1String(control->metaObject()->className()), text)
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

// Why a caption does not fit its control, or nothing when it does. A
// button's text needs the room its style gives a button's contents, less the
// style's margin around the text; a label's text needs its inside, within
// the frame.
std::optional<QString> Misfit(const QWidget *control)
{
    QSize needed;
    QRect room;
    if (auto *button = qobject_cast<const QPushButton *>(control)) {
        if (button->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle *style = button->style();
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                   .adjusted(0, 0, -margin, -margin);
        needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    } else if (auto *label = qobject_cast<const QLabel *>(control)) {
        // Numbers read the same in every language; the board's fixed row
        // B is the design's, whatever the language.
        static const QRegularExpression number(QStringLiteral("^[0-9]*$"));
        if (number.match(label->text()).hasMatch())
            return std::nullopt;
        room = label->contentsRect();
        needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
    } else {
        return std::nullopt;
    }
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return std::nullopt;
    return QStringLiteral("%1 needs %2x%3 and has %4x%5")
        .arg(Describe(control))
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// A whole that holds controls of its own, as the player's card holds its
// cells, lies under them.
bool Contains(const QWidget *whole, const QWidget *part)
{
    const auto *label = qobject_cast<const Label *>(part);
    return label && label->container() == whole && whole->geometry().contains(part->geometry());
}

// Every caption of a window fits, every control lies inside the window, and
// no two overlap: a label that grew for its text took only free room.
void VerifyLayout(const QWidget &window)
{
    const QList<QWidget *> controls = window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QVERIFY(!controls.isEmpty());
    for (int i = 0; i < controls.size(); ++i) {
        const QWidget *control = controls[i];
        const std::optional<QString> misfit = Misfit(control);
        if (misfit)
            QFAIL(qPrintable(*misfit));
        QVERIFY2(window.rect().contains(control->geometry()),
                 qPrintable(Describe(control) + QStringLiteral(" leaves the window")));
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY2(Contains(control, controls[j]) || Contains(controls[j], control)
                         || !control->geometry().intersects(controls[j]->geometry()),
                     qPrintable(Describe(control) + QStringLiteral(" overlaps ")
                                + Describe(controls[j])));
    }
}

// The letter after the single "&" of a caption, or a null character.
QChar AccessKey(const QString &caption)
{
    const int at = caption.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= caption.size() || caption.indexOf(QLatin1Char('&'), at + 1) >= 0)
        return QChar();
    return caption.at(at + 1).toCaseFolded();
}

// The buttons of one window each have a single access key, none the same.
void VerifyAccessKeys(const QList<const QPushButton *> &buttons)
{
    QList<QChar> keys;
    QStringList captions;
    for (const QPushButton *button : buttons) {
        const QString caption = button->text();
        const QChar key = AccessKey(caption);
        QVERIFY2(!key.isNull() && key.isLetter(),
                 qPrintable(QStringLiteral("\"%1\" has no single access key").arg(caption)));
        const qsizetype first = keys.indexOf(key);
        QVERIFY2(first < 0, qPrintable(QStringLiteral("\"%1\" repeats the access key %2 of \"%3\"")
                                           .arg(caption, key, captions.value(first))));
        keys.append(key);
        captions.append(caption);
    }
}

// Each access key can be seen: in the windows' bold face a letter that
// reaches below the baseline (J, g, p) swallows the line drawn under it.
void VerifyAccessKeysShow(const QList<const QPushButton *> &buttons)
{
    for (const QPushButton *button : buttons) {
        const QString caption = button->text();
        const QChar key = caption.at(caption.indexOf(QLatin1Char('&')) + 1);
        const QFontMetrics metrics = button->fontMetrics();
        const int bottom = metrics.boundingRect(key).bottom();
        QVERIFY2(bottom < metrics.underlinePos(),
                 qPrintable(
                     QStringLiteral("the access key %1 of \"%2\" reaches %3 px below the baseline,"
                                    " into its underline %4 px below it")
                         .arg(key, caption)
                         .arg(bottom + 1)
                         .arg(metrics.underlinePos())));
    }
}

// Two headings on one line read as one when the gap between them is no
// wider than the gap between two words: each heading's text ends at least
// two of its face's blanks before the next control on its line starts.
void VerifyHeadingGaps(const QWidget &window, const QList<const QLabel *> &headings)
{
    const QList<QWidget *> controls = window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QLabel *heading : headings) {
        const QFontMetrics metrics = heading->fontMetrics();
        const int end = heading->x() + heading->contentsRect().left()
                        + metrics.horizontalAdvance(heading->text());
        const int gap = 2 * metrics.horizontalAdvance(QLatin1Char(' '));
        const QRect line = heading->geometry();
        for (const QWidget *other : controls) {
            const QRect g = other->geometry();
            if (other == heading || other->isHidden() || g.left() <= line.left()
                || g.top() > line.bottom() || g.bottom() < line.top())
                continue;
            QVERIFY2(g.left() - end >= gap,
                     qPrintable(
                         QStringLiteral("the heading \"%1\" ends %2 px before %3, less than %4 px")
                             .arg(heading->text())
                             .arg(g.left() - end)
                             .arg(Describe(other))
                             .arg(gap)));
        }
    }
}

// The game's languages and English, as a player's locale names them, with
// what Qt's own catalogue (Debian's qtbase_*.qm) and the game's give the
// boxes' buttons.
struct Language {
    const char *name;
    const char *locale;
    const char *catalogue; // empty for English, the source
    const char *yes;
    const char *no;
    const char *ok;
};
constexpr Language GameLanguages[] = {
    {"English", "en_US", "", "&Yes", "&No", "OK"},
    {"German", "de_DE", "de", "J&a", "&Nein", "OK"},
    {"French", "fr_FR", "fr", "&Oui", "&Non", "OK"},
    {"Spanish", "es_ES", "es", "&Sí", "&No", "Aceptar"},
    {"Italian", "it_IT", "it", "&Sì", "&No", "OK"},
    {"Dutch", "nl_NL", "nl", "J&a", "&Nee", "OK"},
    {"Brazilian Portuguese", "pt_BR", "pt_BR", "&Sim", "&Não", "OK"},
};

// A row for each language: its locale and its catalogue's name.
void LanguageRows(const char *style = nullptr)
{
    for (const Language &language : GameLanguages) {
        QTestData &row =
            style ? QTest::addRow("%s, %s", language.name, style) : QTest::newRow(language.name);
        if (style)
            row << QString::fromLatin1(style);
        row << QString::fromLatin1(language.locale) << QString::fromLatin1(language.catalogue);
    }
}

void LanguageColumns()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT
private slots:
    void init() { TranslateInto(QLocale(QLocale::English)); }
    void initTestCase() { m_style = QApplication::style()->name(); }
    void cleanup()
    {
        TranslateInto(QLocale(QLocale::English));
        QApplication::setStyle(m_style);
    }

    void everyLanguageHasARow();
    void localePicksTheCatalogue_data();
    void localePicksTheCatalogue();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void captionsComeFromTheCatalogue_data() { Languages(); }
    void captionsComeFromTheCatalogue();
    void accessKeysStayUnique_data() { Languages(); }
    void accessKeysStayUnique();
    void placeholdersSurvive_data() { Languages(); }
    void placeholdersSurvive();
    void boxesSpeakTheLanguage_data();
    void boxesSpeakTheLanguage();

private:
    QString m_style; // the one the test starts with

    // The six languages and English, by a locale a player would have.
    static void Languages()
    {
        LanguageColumns();
        LanguageRows();
    }

    // Puts the language in as the program does; fails when it does not take.
    static void Translate(const QString &locale, const QString &language)
    {
        QCOMPARE(TranslateInto(QLocale(locale)), language);
    }
};

// A language added to the build gets its row in GameLanguages.
void tst_Translations::everyLanguageHasARow()
{
    QStringList rows;
    for (const Language &language : GameLanguages)
        if (*language.catalogue)
            rows << QString::fromLatin1(language.catalogue);
    const QString faults = RowsAgainstBuild(rows, "GameLanguages");
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void tst_Translations::localePicksTheCatalogue_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("de_DE") << "de_DE"
                           << "de";
    QTest::newRow("de_AT") << "de_AT"
                           << "de";
    QTest::newRow("de_CH") << "de_CH"
                           << "de";
    QTest::newRow("fr_CA") << "fr_CA"
                           << "fr";
    QTest::newRow("fr_BE") << "fr_BE"
                           << "fr";
    QTest::newRow("es_MX") << "es_MX"
                           << "es";
    QTest::newRow("it_CH") << "it_CH"
                           << "it";
    QTest::newRow("nl_BE") << "nl_BE"
                           << "nl";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "pt_BR";
    // The catalogue is Brazilian; Portugal's spelling differs, and the
    // game stays English rather than pretend otherwise.
    QTest::newRow("pt_PT") << "pt_PT"
                           << "";
    QTest::newRow("en_GB") << "en_GB"
                           << "";
    QTest::newRow("sv_SE, a language the game lacks") << "sv_SE"
                                                      << "";
    QTest::newRow("C") << "C"
                       << "";
}

void tst_Translations::localePicksTheCatalogue()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    // A row of a language the game lacks needs a locale it still lacks: a
    // catalogue of the locale's language, or of the locale itself, would be
    // taken.
    const QString lacking = locale.section(QLatin1Char('_'), 0, 0);
    for (const QString &built : BuildLanguages())
        QVERIFY2(!language.isEmpty() || (built != lacking && built != locale),
                 qPrintable(QStringLiteral("%1 is one of the game's languages now: the row %2 "
                                           "needs a locale of a language the game lacks")
                                .arg(built, locale)));
    QCOMPARE(TranslateInto(QLocale(locale)), language);
    // Putting in a language again takes the last one back: English after
    // German is English through and through.
    QCOMPARE(QCoreApplication::translate("bingo::frmChooseNum", "Choose Numbers")
                 == QLatin1String("Choose Numbers"),
             language.isEmpty());
}

void tst_Translations::captionsFitTheirControls_data()
{
    // Debian's own styles: Qt's, and adwaita-qt6's, which GNOME users get and
    // which pads its buttons more.
    QTest::addColumn<QString>("style");
    LanguageColumns();
    const char *const styles[] = {"Fusion",
                                  "Windows",
                                  "Adwaita",
                                  "Adwaita-Dark",
                                  "Adwaita-HighContrast",
                                  "Adwaita-HighContrastInverse"};
    for (const char *style : styles)
        LanguageRows(style);
}

void tst_Translations::captionsFitTheirControls()
{
    QFETCH(QString, style);
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QStyle *chosen = QStyleFactory::create(style);
    QVERIFY2(chosen, qPrintable(style + QStringLiteral(" is not installed (adwaita-qt6)")));
    QApplication::setStyle(chosen);
    Translate(locale, language);
    Game game;
    frmPlayGame *play = game.start();
    QVERIFY(play);
    VerifyLayout(*game.chooser);
    VerifyLayout(*play);
    const frmChooseNum &chooser = *game.chooser;
    VerifyHeadingGaps(chooser,
                      {chooser.lblB, chooser.lblI, chooser.lblN, chooser.lblG, chooser.lblO});
    VerifyHeadingGaps(*play, {play->lblCPUnos, play->lblNewNum, play->lblCalled, play->lblMyCards});
    // Pause turns its button into Play: that caption has to fit as well.
    play->cmdPause_Click();
    QVERIFY(!play->tmrCallNumber.isActive());
    VerifyLayout(*play);
}

void tst_Translations::captionsComeFromTheCatalogue()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    Translate(locale, language);
    const std::unique_ptr<QTranslator> catalogue = Catalogue(language);
    QCOMPARE(!catalogue, language.isEmpty());

    Game game;
    frmPlayGame *play = game.start();
    QVERIFY(play);
    frmChooseNum &chooser = *game.chooser;
    struct Shown {
        QString caption;
        Text text;
        bool differs;        // a text no translation can leave as English
        bool placed = false; // names list N in row 4
    };
    QList<Shown> shown = {
        {chooser.windowTitle(), {"bingo::frmChooseNum", "Choose Numbers"}, true},
        {chooser.cmdRandom->text(), {"bingo::frmChooseNum", "&Random"}, true},
        {chooser.cmdplay->text(), {"bingo::frmChooseNum", "&Play"}, true},
        {chooser.cmdEnd->text(), {"bingo::frmChooseNum", "&Exit"}, true},
        {chooser.lblB->text(), {"bingo::frmChooseNum", "B's"}, false},
        {chooser.lblO->text(), {"bingo::frmChooseNum", "O's"}, false},
        {chooser.list(2, 3).accessibleName(), {"bingo::frmChooseNum", "%1, row %2"}, true, true},
        {play->windowTitle(), {"bingo::frmPlayGame", "Play Bingo!"}, true},
        {play->cmdEnd->text(), {"bingo::frmPlayGame", "&END"}, true},
        {play->cmdPause->text(), {"bingo::frmPlayGame", "&Pause"}, false},
        {play->lblNewNum->text(), {"bingo::frmPlayGame", "New Number"}, true},
        {play->lblCalled->text(), {"bingo::frmPlayGame", "The numbers called"}, true},
        {play->lblCPUnos->text(), {"bingo::frmPlayGame", "The computers card"}, true},
        {play->lblMyCards->text(), {"bingo::frmPlayGame", "These are your cards!"}, true},
    };
    play->cmdPause_Click();
    shown.append({play->cmdPause->text(), {"bingo::frmPlayGame", "&Play"}, true});
    shown.append({game.services.announced.last().text, {"bingo::frmPlayGame", "Paused"}, true});
    play->cmdPause_Click();
    shown.append({game.services.announced.last().text, {"bingo::frmPlayGame", "Playing"}, true});
    // The player wins on row 1, then loses the next game to the computer's.
    for (int k = 0; k < bingo::ColumnCount; ++k) {
        game.call(Game::PlayerNumber(k, 0));
        QTest::mouseClick(&play->playerColumn(k)(0), Qt::LeftButton);
    }
    Game::RunQueued(); // the winner's boxes follow the winning click
    game.scriptComputerCard();
    chooser.cmdplay->click();
    for (int k = 0; k < bingo::ColumnCount; ++k)
        game.call(Game::ComputerNumber(k, 0));
    const QList<ScriptedServices::Box> &boxes = game.services.boxes;
    QCOMPARE(boxes.size(), 4);
    const Text won{"bingo::frmPlayGame", "You got Bingo!! You WON!"};
    const Text lost{"bingo::frmPlayGame", "Computer gets  bingo, you lose"};
    const Text again{"bingo::frmPlayGame", "Play again?"};
    shown.append({boxes[0].text, won, true});
    shown.append({boxes[0].title, {"bingo::frmPlayGame", "Winner"}, true});
    shown.append({boxes[1].text, again, true});
    shown.append({boxes[1].title, {"bingo::frmPlayGame", "Continue"}, true});
    shown.append({boxes[2].text, lost, true});
    shown.append({boxes[2].title, {"bingo::frmPlayGame", "Loser"}, true});

    const auto place = [](const Shown &one, QString text) {
        return one.placed ? text.arg(QLatin1Char('N')).arg(4) : text;
    };
    for (const Shown &one : shown) {
        const QString expected = Expected(catalogue.get(), one.text);
        QVERIFY2(!expected.isEmpty(), one.text.source);
        QCOMPARE(one.caption, place(one, expected));
        if (catalogue && one.differs)
            QVERIFY2(one.caption != place(one, QString::fromUtf8(one.text.source)),
                     qPrintable(QStringLiteral("\"%1\" is still English").arg(one.caption)));
    }
    // A name, and the call texts, stay as they are in every language.
    QCOMPARE(chooser.lbltell->text(), QStringLiteral("Velmorant"));
    QCOMPARE(play->lblNumX->text(), QStringLiteral("O61"));
    QCOMPARE(play->lblCpuBingo->text(), QStringLiteral("B     I     N    G    O"));
    QCOMPARE(play->lblB->text(), QStringLiteral("B:"));
}

void tst_Translations::accessKeysStayUnique()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    Translate(locale, language);
    Game game;
    frmPlayGame *play = game.start();
    QVERIFY(play);
    const QList<const QPushButton *> chooser{game.chooser->cmdRandom, game.chooser->cmdplay,
                                             game.chooser->cmdEnd};
    VerifyAccessKeys(chooser);
    VerifyAccessKeysShow(chooser);
    // Pause and Play are one button at two times: each differs from END.
    VerifyAccessKeys({play->cmdEnd, play->cmdPause});
    VerifyAccessKeysShow({play->cmdEnd, play->cmdPause});
    play->cmdPause_Click();
    VerifyAccessKeys({play->cmdEnd, play->cmdPause});
    VerifyAccessKeysShow({play->cmdPause});
    // The boxes' Yes and No, in the system's face: Ja's J swallows its line
    // there as well.
    const auto box = DesktopServices::MakeQuestionBox(nullptr, QStringLiteral("?"), QString());
    const auto buttons = box->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 2);
    VerifyAccessKeys({buttons[0], buttons[1]});
    VerifyAccessKeysShow({buttons[0], buttons[1]});
}

void tst_Translations::placeholdersSurvive()
{
    QFETCH(QString, language);
    const std::unique_ptr<QTranslator> catalogue = Catalogue(language);
    const Text texts[] = {
        {"bingo::frmChooseNum", "%1, row %2"},
        {"bingo::frmPlayGame", "Computer's %1 %2"},
        {"bingo::frmPlayGame", "Your %1 %2"},
    };
    // A screen reader names a cell by its letter and number: a lost or
    // doubled %1 or %2 would name it wrongly.
    for (const Text &text : texts) {
        const QString translated = Expected(catalogue.get(), text);
        for (const QString &placeholder : {QStringLiteral("%1"), QStringLiteral("%2")})
            QVERIFY2(translated.count(placeholder) == 1,
                     qPrintable(QStringLiteral("\"%1\" for \"%2\"")
                                    .arg(translated, QLatin1String(text.source))));
    }
}

void tst_Translations::boxesSpeakTheLanguage_data()
{
    LanguageColumns();
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("ok");
    for (const Language &language : GameLanguages)
        QTest::newRow(language.name)
            << QString::fromLatin1(language.locale) << QString::fromLatin1(language.catalogue)
            << QString::fromUtf8(language.yes) << QString::fromUtf8(language.no)
            << QString::fromUtf8(language.ok);
}

void tst_Translations::boxesSpeakTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QFETCH(QString, ok);
    Translate(locale, language);

    const auto question = DesktopServices::MakeQuestionBox(nullptr, QStringLiteral("?"), QString());
    const auto *yesButton = question->findChild<QPushButton *>(QStringLiteral("yes"));
    const auto *noButton = question->findChild<QPushButton *>(QStringLiteral("no"));
    QVERIFY(yesButton && noButton);
    QCOMPARE(yesButton->text(), yes);
    QCOMPARE(noButton->text(), no);

    // OK is Qt's own text, from the catalogue Debian installs beside Qt.
    const auto message = DesktopServices::MakeMessageBox(nullptr, QStringLiteral("!"), QString());
    const QAbstractButton *okButton = message->button(QMessageBox::Ok);
    QVERIFY(okButton);
    QCOMPARE(okButton->text(), ok);
    if (!language.isEmpty()) {
        QTranslator qt;
        QVERIFY(qt.load(QStringLiteral("qtbase_") + language,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCOMPARE(okButton->text(), qt.translate("QPlatformTheme", "OK"));
    }
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
