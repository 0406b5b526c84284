// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Fixture.h"
#include "Ink.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScopeGuard>
#include <QStyle>

using namespace bingo;

// Both windows under the style a player starts the game with, as CTest sets
// it in QT_STYLE_OVERRIDE, read from their pixels: every list shows its whole
// number inside its designed size, and every caption is drawn whole and
// readable on the background the design gives it.

using bingo::ColumnCount;
using bingo::RowCount;

namespace {

// Measures text and the card cursor by grabbing a window with and without them and comparing the
// two images, so that only what they draw is judged. The tests share one Game, which initTestCase
// starts, fills with calls, pauses and shows; the comparisons need it to stay still between two
// grabs. Faults are mostly gathered as text and reported together at the end of a test, so one run
// names each bad list, caption or pixel instead of stopping at the first.
QString StyleAsked()
{
    return qEnvironmentVariable("QT_STYLE_OVERRIDE");
}

// Bold text as large as the column headers needs 3:1; anything else 4.5:1.
double NeededContrast(const QFont &font)
{
    // pixelSize() is -1 for a font sized in points, so such a font falls to the stricter 4.5.
    return font.bold() && font.pixelSize() >= 16 ? 3.0 : 4.5;
}

QString Describe(const QString &what, const QString &text, const Ink &ink)
{
    // Each later arg() fills the lowest marker still left, so the calls must keep this order:
    // width, height, x, y, contrast.
    return QStringLiteral("%1 \"%2\": ink %3x%4 at %5,%6, contrast %7")
        .arg(what, text)
        .arg(ink.box.width())
        .arg(ink.box.height())
        .arg(ink.box.x())
        .arg(ink.box.y())
        .arg(ink.contrast, 0, 'f', 2);
}

} // namespace

class tst_Styles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyListShowsItsWholeNumber();
    void listsPickByMouseAndByKeys();
    void captionsAreWholeAndReadable_data();
    void captionsAreWholeAndReadable();
    void cardCursorStandsOutRoundEveryCell();

private:
    // Made in initTestCase and kept for the whole run, so the label pointers in the data rows stay
    // valid. QTEST_MAIN destroys the test object before the application, and the windows go with
    // it.
    std::unique_ptr<Game> m_game;
};

void tst_Styles::initTestCase()
{
    // A style that is not installed falls back silently to the default one.
    QVERIFY2(!StyleAsked().isEmpty(), "run with QT_STYLE_OVERRIDE set");
    QCOMPARE(QApplication::style()->name(), StyleAsked().toLower());

    m_game = std::make_unique<Game>();
    frmPlayGame &play = *m_game->start();
    // Numbers 6 to 15 of each column are on no card: the board shows them,
    // one and two digits, and both cards stay whole.
    for (int k = 0; k < ColumnCount; ++k)
        for (int i = 6; i <= 15; ++i)
            m_game->call(bingo::ColumnOffset(k) + i);
    // 5 × 10 = 50 numbers have been called by now, and none may have brought up a message box.
    QVERIFY(m_game->services.boxes.isEmpty());
    // Paused, as a player may: no call of its own marks a cell between two grabs.
    play.cmdPause_Click();
    QVERIFY(!play.tmrCallNumber.isActive());
    m_game->chooser->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_game->chooser.get()));
    QVERIFY(QTest::qWaitForWindowExposed(&play));
}

void tst_Styles::everyListShowsItsWholeNumber()
{
    frmChooseNum &chooser = *m_game->chooser;
    // Position -1 leaves a list with no choice, so this grab is the empty reference that each
    // number's ink is measured against.
    for (int k = 0; k < ColumnCount; ++k)
        for (int r = 0; r < RowCount; ++r)
            chooser.setSelectedPosition(k, r, -1);
    const QImage blank = Grab(&chooser);

    QStringList faults;
    // The extremes start where the first measurement is bound to replace them.
    int narrowest = INT_MAX;
    int widest = 0;
    double lowest = INFINITY;
    for (int p = 0; p < bingo::NumbersPerColumn; ++p) {
        // The same position goes to all 25 lists at once, so 15 grabs cover all 375 pairs of list
        // and number.
        m_game->pick([p](int, int) { return p; });
        const QImage shown = Grab(&chooser);
        for (int k = 0; k < ColumnCount; ++k) {
            for (int r = 0; r < RowCount; ++r) {
                DropDownList &list = chooser.list(k, r);
                // The design gives 615 by 315 twips, which at 15 twips to a pixel is 41 by 21.
                QCOMPARE(list.size(), QSize(41, 21));
                const Ink ink = InkBetween(shown, blank, list.geometry());
                narrowest = std::min(narrowest, ink.box.width());
                widest = std::max(widest, ink.box.width());
                lowest = std::min(lowest, ink.contrast);
                if (!ShowsWhole(ink, list.font(), list.currentText()) || ink.contrast < 4.5)
                    faults << Describe(QStringLiteral("list %1%2")
                                           .arg(QLatin1Char(bingo::ColumnLetters[k]))
                                           .arg(r + 1),
                                       list.currentText(), ink);
            }
        }
    }
    // A list adds at most one fault for each number, so 375 less the faults is the count that
    // passed.
    qInfo("%s: lists %lld of 375 whole, ink %d to %d px wide, lowest contrast %.2f",
          qPrintable(StyleAsked()), 375 - faults.size(), narrowest, widest, lowest);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_Styles::listsPickByMouseAndByKeys()
{
    frmChooseNum &chooser = *m_game->chooser;
    // The third list of column I, whose numbers start at 16: index 4 is 20.
    DropDownList &list = chooser.list(1, 2);
    list.setCurrentIndex(-1);
    // A failed check returns from the test at once; the guard still closes the popup, which would
    // otherwise stay open over the later tests.
    const auto closed = qScopeGuard([&list] { list.hidePopup(); });

    QTest::mouseClick(&list, Qt::LeftButton);
    QAbstractItemView *items = list.view();
    QTRY_VERIFY(items->isVisible());
    const QRect fifth = items->visualRect(list.model()->index(4, 0));
    const QPoint fifthCentre(items->viewport()->width() / 2, fifth.center().y());
    // The fifth item must be in view without scrolling, or the click below would miss it.
    QVERIFY(items->viewport()->rect().contains(fifthCentre));
    // As a player's hand does: down to the item, then a click on it.
    QTest::mouseMove(items->viewport(), fifthCentre);
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, fifthCentre);
    QTRY_VERIFY(!items->isVisible());
    QCOMPARE(list.currentText(), QStringLiteral("20"));

    list.setFocus();
    // Alt+Down opens a combo box's popup. It opens on the current item, 20, so two steps down and
    // Return must choose 22.
    QTest::keyClick(&list, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(items->isVisible());
    QTest::keyClick(items, Qt::Key_Down);
    QTest::keyClick(items, Qt::Key_Down);
    QTest::keyClick(items, Qt::Key_Return);
    QTRY_VERIFY(!items->isVisible());
    QCOMPARE(list.currentText(), QStringLiteral("22"));
}

void tst_Styles::captionsAreWholeAndReadable_data()
{
    QTest::addColumn<QList<Label *>>("labels");
    const frmChooseNum &chooser = *m_game->chooser;
    const frmPlayGame &play = *m_game->play();

    QList<Label *> rowNumbers;
    for (int r = 0; r < RowCount; ++r)
        rowNumbers << &chooser.lblNo(r);
    QList<Label *> board;
    QList<Label *> computer;
    QList<Label *> player;
    for (int k = 0; k < ColumnCount; ++k) {
        // Board numbers that are hidden have no ink to measure, so they are passed over;
        // isVisibleTo asks about the label itself, whether or not the window is on screen.
        for (int i = 1; i <= bingo::NumbersPerColumn; ++i)
            if (play.boardRow(k)(i).isVisibleTo(&play))
                board << &play.boardRow(k)(i);
        for (int r = 0; r < RowCount; ++r) {
            computer << &play.computerColumn(k)(r);
            player << &play.playerColumn(k)(r);
        }
    }
    QTest::newRow("chooser: column headers")
        << QList<Label *>{chooser.lblB, chooser.lblI, chooser.lblN, chooser.lblG, chooser.lblO};
    QTest::newRow("chooser: row numbers") << rowNumbers;
    QTest::newRow("chooser: lbltell") << QList<Label *>{chooser.lbltell};
    QTest::newRow("play: headings")
        << QList<Label *>{play.lblNewNum, play.lblCalled, play.lblCPUnos, play.lblCpuBingo,
                          play.lblMyCards};
    QTest::newRow("play: call display") << QList<Label *>{play.lblNumX};
    QTest::newRow("play: board letters")
        << QList<Label *>{play.lblB, play.lblI, play.lblN, play.lblG, play.lblO};
    QTest::newRow("play: board numbers") << board;
    QTest::newRow("play: computer's card") << computer;
    QTest::newRow("play: player's letters")
        << QList<Label *>{play.lblbigB, play.lblbigi, play.lblbign, play.lblbigG, play.lblbigo};
    QTest::newRow("play: player's card") << player;
}

void tst_Styles::captionsAreWholeAndReadable()
{
    QFETCH(QList<Label *>, labels);
    // An empty row of data would otherwise pass without checking a thing.
    QVERIFY(!labels.isEmpty());

    QStringList faults;
    double lowest = INFINITY;
    for (Label *label : labels) {
        QWidget *window = label->window();
        const QString text = label->text();
        QVERIFY(!text.isEmpty());
        const QImage shown = Grab(window);
        // The same window with this caption alone taken away: what the
        // design puts behind it, colour or picture.
        label->QLabel::setText(QString());
        const QImage blank = Grab(window);
        // The text goes back before any check can return early, because the same window serves the
        // remaining labels and rows.
        label->QLabel::setText(text);

        // A valid background is a plain colour, which must be the commonest one behind the text,
        // so a border's few pixels do not matter. Where it is not valid there is no single colour
        // to compare.
        const QColor designed = label->design().Background;
        if (designed.isValid())
            QCOMPARE(QColor(CommonestColour(blank, label->contentsRect().translated(label->pos()))),
                     designed);
        const Ink ink = InkBetween(shown, blank, label->geometry());
        lowest = std::min(lowest, ink.contrast);
        if (!ShowsWhole(ink, label->font(), text) || ink.contrast < NeededContrast(label->font()))
            faults << Describe(label->objectName().isEmpty() ? text : label->objectName(), text,
                               ink);
    }
    qInfo("%s: lowest contrast %.2f", qPrintable(StyleAsked()), lowest);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The keyboard's cursor round each cell of the player's card, against the
// picture behind it: 3:1 or better, as a focus indicator needs.
void tst_Styles::cardCursorStandsOutRoundEveryCell()
{
    frmPlayGame &play = *m_game->play();
    play.activateWindow();
    // Without an active window the application has no focus widget, and the focus check below
    // would fail.
    QVERIFY(QTest::qWaitForWindowActive(&play));
    // Focus starts on the button so that the reference grab is without the cursor; Backtab then
    // reaches it as a player's keyboard would.
    play.cmdEnd->setFocus(Qt::TabFocusReason);
    const QImage hidden = Grab(&play);
    QTest::keyClick(play.cmdEnd, Qt::Key_Backtab);
    CardCursor &cursor = *play.cardCursor;
    QCOMPARE(QApplication::focusWidget(), &cursor);

    QStringList faults;
    double lowest = INFINITY;
    for (int r = 0; r < RowCount; ++r) {
        for (int k = 0; k < ColumnCount; ++k) {
            QCOMPARE(cursor.column(), k);
            QCOMPARE(cursor.row(), r);
            const QImage shown = Grab(&play);
            const QRect frame = cursor.frameRect(play.playerColumn(k)(r));
            int drawn = 0;
            for (int y = frame.top(); y <= frame.bottom(); ++y)
                for (int x = frame.left(); x <= frame.right(); ++x) {
                    // A pixel that did not change is not part of the cursor. Each one that did
                    // must reach 3:1 by itself, softened edges included.
                    if (shown.pixel(x, y) == hidden.pixel(x, y))
                        continue;
                    ++drawn;
                    const double contrast = Contrast(shown.pixel(x, y), hidden.pixel(x, y));
                    lowest = std::min(lowest, contrast);
                    if (contrast < 3.0)
                        faults << QStringLiteral("%1%2 at %3,%4: %5")
                                      .arg(QLatin1Char(bingo::ColumnLetters[k]))
                                      .arg(r + 1)
                                      .arg(x)
                                      .arg(y)
                                      .arg(contrast, 0, 'f', 2);
                }
            // If the cursor drew nothing there would be no contrast to fail, so at least one
            // changed pixel is required.
            QVERIFY(drawn > 0);
            // Right moves along the row, and at the fifth cell Home returns to column 0. Down,
            // after the loop, then starts the next row there, as the checks on column and row
            // expect.
            QTest::keyClick(&cursor, k < ColumnCount - 1 ? Qt::Key_Right : Qt::Key_Home);
        }
        QTest::keyClick(&cursor, Qt::Key_Down);
    }
    qInfo("%s: card cursor's lowest contrast %.2f", qPrintable(StyleAsked()), lowest);
    // One bad frame can give a fault for each of its pixels, so the message stops at 20.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
}

// The QApplication made here takes its style from QT_STYLE_OVERRIDE, so the variable must be set
// before the program starts.
QTEST_MAIN(tst_Styles)
#include "tst_styles.moc"
