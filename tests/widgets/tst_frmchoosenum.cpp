// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Fixture.h"
#include "Fonts.h"

#include <QFontInfo>

#include <cmath>
#include <functional>

using namespace bingo;

namespace {

// Tests the window where the player picks a five by five card, from its look and layout to what
// its buttons, keys and close request do. Each test works on a new Game, drives its chooser by
// clicks, keys or direct picks, and then reads the outcome from the window and from the Game's
// random source, services and state. The layout table pairs a function that finds a control with
// the look that control must have. Play is judged by whether a play window exists afterwards, so
// tests that expect a refusal or an acceptance set up the picks first.
struct Expected {
    std::function<QWidget *(frmChooseNum &)> control;
    bool autoSize;
    QString caption;
    QString family;
    int pixelSize;
    bool bold;
};

// A widget that is neither a label nor a push button, such as a card list, gives an empty caption,
// which is why the table's list rows expect QString().
QString Caption(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return button->text();
    return {};
}

} // namespace

// Needed for Expected to travel through addColumn and QFETCH. The macro specialises a template of
// Qt's, so it stands at global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Expected)

class tst_frmChooseNum : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before every test function and again before every data row, so no picks,
    // counts or window state pass from one row to the next.
    void init() { game = std::make_unique<Game>(); }
    // Runs after a failed test too, so a window left open by an early return is destroyed before
    // the next Game is made.
    void cleanup() { game.reset(); }

    void windowHasItsFixedFrame();
    void designedControlsAreInPlace_data();
    void designedControlsAreInPlace();
    void controlsKeepTheDesignsRules();
    void labelsHaveTheirColoursAndBorders();
    void loadSeedsOnceAndCopiesRowsFromTheRowAbove();
    void listsHoldTheirColumnWithNothingSelected();
    void listCannotBeMadeBlankAgain();
    void playRefusesABadCardSilently_data();
    void playRefusesABadCardSilently();
    void correctedCardIsAccepted();
    void randomFillsTheScriptedCardOverHandPicks();
    void randomThenPlayIsAlwaysAccepted();
    void focusStartsOnRandomAndFollowsTheDesign();
    void accessKeysPressTheirButtons_data();
    void accessKeysPressTheirButtons();
    void enterAndSpacePressOnlyTheFocusedButton();
    void exitAndCloseEndTheProcess();

private:
    // Set only between init and cleanup. The _data functions run before init, so they must not use
    // it.
    std::unique_ptr<Game> game;
};

void tst_frmChooseNum::windowHasItsFixedFrame()
{
    frmChooseNum &w = *game->chooser;
    QCOMPARE(w.windowTitle(), QStringLiteral("Choose Numbers"));
    QCOMPARE(w.size(),
             QSize(Pixels(ChooseNumLayout::ClientWidth), Pixels(ChooseNumLayout::ClientHeight)));
    // Equal minimum and maximum sizes are what stop the window from being resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    const Qt::WindowFlags flags = w.windowFlags();
    // CustomizeWindowHint turns off the default title bar hints, so the window has a title but
    // none of the buttons or the system menu refused below.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags
              & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                 | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    QVERIFY(!w.isVisible()); // the load finishes before anything is shown
}

// The rows are built while no window exists, so each holds a function that finds its control
// later, in the window made for that row. Captions keep their ampersand, which marks the access
// key and is part of the text.
void tst_frmChooseNum::designedControlsAreInPlace_data()
{
    QTest::addColumn<Expected>("expected");
    const QString dialog = QString::fromLatin1(DialogFamily);

    QTest::newRow("cmdRandom") << Expected{[=](frmChooseNum &w) -> QWidget * {
                                               return w.cmdRandom; },
                                           false,
                                           "&Random",
                                           dialog,
                                           13,
                                           true};
    QTest::newRow("cmdplay") << Expected{
        [=](frmChooseNum &w) -> QWidget * { return w.cmdplay; }, false, "&Play", dialog, 32, true};
    QTest::newRow("cmdEnd") << Expected{
        [=](frmChooseNum &w) -> QWidget * { return w.cmdEnd; }, false, "&Exit", dialog, 32, true};
    QTest::newRow("lbltell") << Expected{[=](frmChooseNum &w) -> QWidget * { return w.lbltell; },
                                         true,
                                         "Velmorant",
                                         dialog,
                                         11,
                                         true};
    QTest::newRow("lblB") << Expected{
        [=](frmChooseNum &w) -> QWidget * { return w.lblB; }, true, "B's", dialog, 16, true};
    QTest::newRow("lblI") << Expected{
        [=](frmChooseNum &w) -> QWidget * { return w.lblI; }, true, "I's", dialog, 16, true};
    QTest::newRow("lblN") << Expected{
        [=](frmChooseNum &w) -> QWidget * { return w.lblN; }, true, "N's", dialog, 16, true};
    QTest::newRow("lblG") << Expected{
        [=](frmChooseNum &w) -> QWidget * { return w.lblG; }, true, "G's", dialog, 16, true};
    QTest::newRow("lblO") << Expected{
        [=](frmChooseNum &w) -> QWidget * { return w.lblO; }, true, "O's", dialog, 16, true};
    QTest::newRow("lblNo(0)") << Expected{
        [=](frmChooseNum &w) -> QWidget * { return &w.lblNo(0); }, true, "1", dialog, 16, true};
    // The lambdas must copy k and r, since they run long after these loops have ended. The letter
    // comes from indexing the word: k = 2 with r = 3 names the row cboN(3).
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            QTest::addRow("cbo%c(%d)", "BINGO"[k], r)
                << Expected{[=](frmChooseNum &w) -> QWidget * { return &w.list(k, r); },
                            false,
                            QString(),
                            dialog,
                            11,
                            false};
    // Starts at 1 because row 0 has its own entry above. The captions count from one, so lblNo(4)
    // shows 5.
    for (int r = 1; r < 5; ++r)
        QTest::addRow("lblNo(%d)", r)
            << Expected{[=](frmChooseNum &w) -> QWidget * { return &w.lblNo(r); },
                        true,
                        QString::number(r + 1),
                        dialog,
                        16,
                        true};
}

void tst_frmChooseNum::designedControlsAreInPlace()
{
    QFETCH(Expected, expected);
    QWidget *widget = expected.control(*game->chooser);
    const QSize text = widget->fontMetrics().size(Qt::TextSingleLine, Caption(widget));
    if (expected.autoSize) {
        // The label fits its caption and its border, whatever the font's metrics.
        QCOMPARE(widget->size(), text + QSize(2, 2));
    } else {
        // A control of fixed size must leave room around its caption, so a font with wider metrics
        // that would cut the text fails here. For a list the caption is empty and the check asks
        // little.
        QVERIFY(widget->width() > text.width() && widget->height() > text.height());
    }
    QCOMPARE(Caption(widget), expected.caption);
    // QFontInfo gives the family really in use, where font().family() would only repeat the one
    // asked for, so a missing font that was silently replaced is caught.
    QCOMPARE(QFontInfo(widget->font()).family(), expected.family);
    QCOMPARE(widget->font().pixelSize(), expected.pixelSize);
    QCOMPARE(widget->font().bold(), expected.bold);
    // The window has not been shown, so isVisible() would be false for every control. isVisibleTo
    // asks whether the control would appear once its window does.
    QVERIFY(widget->isVisibleTo(game->chooser.get()));
    QVERIFY(QRect(QPoint(), game->chooser->size()).contains(widget->geometry()));
}

void tst_frmChooseNum::controlsKeepTheDesignsRules()
{
    frmChooseNum &w = *game->chooser;
    // In column order, so that headers[k] is the letter above list(k, r).
    const std::array<QWidget *, ColumnCount> headers{w.lblB, w.lblI, w.lblN, w.lblG, w.lblO};
    QList<QWidget *> controls{w.cmdRandom, w.cmdplay, w.cmdEnd, w.lbltell};
    for (int k = 0; k < ColumnCount; ++k)
        controls << headers[k];
    for (int r = 0; r < RowCount; ++r) {
        controls << &w.lblNo(r);
        for (int k = 0; k < ColumnCount; ++k)
            controls << &w.list(k, r);
    }
    // No control over another, and none cut by the window's edge.
    for (int i = 0; i < controls.size(); ++i) {
        // With five rows and five columns there are 39 controls, hence 741 pairs, each compared
        // once because j starts after i.
        QVERIFY(QRect(QPoint(), w.size()).contains(controls[i]->geometry()));
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + " over " + controls[j]->objectName()));
    }
    // The card's lists stand in even rows and columns, all of one size, the
    // row numbers beside each row and each letter over its column. The steps
    // are whole in twips, so a pixel may be rounded either way.
    const QRect first = w.list(0, 0).geometry();
    const QRect last = w.list(ColumnCount - 1, RowCount - 1).geometry();
    // Measured from the first list to the last and kept as a fraction. If four gaps span 90 pixels
    // the step is 22.5 and row 3 belongs at 67.5; a whole step of 22 would expect 66 and wrongly
    // fail a list at 68.
    const double rowStep = double(last.y() - first.y()) / (RowCount - 1);
    const double columnStep = double(last.x() - first.x()) / (ColumnCount - 1);
    // A step greater than the list's own size means there is a gap between neighbours.
    QVERIFY(rowStep > first.height() && columnStep > first.width());
    for (int k = 0; k < ColumnCount; ++k) {
        for (int r = 0; r < RowCount; ++r) {
            const QRect list = w.list(k, r).geometry();
            QCOMPARE(list.size(), first.size());
            QVERIFY2(std::abs(list.x() - first.x() - k * columnStep) <= 1
                         && std::abs(list.y() - first.y() - r * rowStep) <= 1,
                     qPrintable(QStringLiteral("list %1, row %2 off its step").arg(k).arg(r)));
        }
        QCOMPARE(headers[k]->x(), w.list(k, 0).x());
        // QRect's bottom() is the last row of pixels inside the rectangle, so a strict comparison
        // is enough to keep the two apart.
        QVERIFY(headers[k]->geometry().bottom() < first.top());
    }
    for (int r = 0; r < RowCount; ++r) {
        QCOMPARE(w.lblNo(r).y(), w.list(0, r).y());
        QVERIFY(w.lblNo(r).geometry().right() < first.left());
    }
    // The buttons and the banner above the card.
    for (QWidget *top : {static_cast<QWidget *>(w.cmdRandom), static_cast<QWidget *>(w.cmdplay),
                         static_cast<QWidget *>(w.cmdEnd), static_cast<QWidget *>(w.lbltell)})
        QVERIFY(top->geometry().bottom() < headers[0]->y());
}

// Takes the first and last of the letters and of the row numbers as samples. The row numbers
// between them are compared with row 0 in the load test.
void tst_frmChooseNum::labelsHaveTheirColoursAndBorders()
{
    frmChooseNum &w = *game->chooser;
    for (QLabel *header :
         {static_cast<QLabel *>(w.lblB), static_cast<QLabel *>(w.lblO),
          static_cast<QLabel *>(&w.lblNo(0)), static_cast<QLabel *>(&w.lblNo(4))}) {
        // Without this flag a plain label does not paint its palette's Window colour, and the
        // colour check below would pass on a label that shows none.
        QVERIFY(header->autoFillBackground());
        QCOMPARE(header->palette().color(QPalette::Window), QColor(128, 255, 128));
        QCOMPARE(header->frameShape(), QFrame::Box);
        QCOMPARE(header->lineWidth(), 1);
        // The mask leaves the vertical alignment out of the comparison.
        QCOMPARE(header->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
    QCOMPARE(w.lbltell->palette().color(QPalette::Window), QColor(255, 255, 0));
    QCOMPARE(w.lbltell->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    QCOMPARE(w.lbltell->frameShape(), QFrame::Box);
}

// init has only built the window, so the counts here are those of the load itself: one seeding and
// not a single number drawn.
void tst_frmChooseNum::loadSeedsOnceAndCopiesRowsFromTheRowAbove()
{
    QCOMPARE(game->random.seeded(), 1);
    QCOMPARE(game->random.drawn(), 0L);
    frmChooseNum &w = *game->chooser;
    const Label &first = w.lblNo(0);
    for (int r = 1; r < 5; ++r) {
        const Label &row = w.lblNo(r);
        QCOMPARE(row.font(), first.font());
        QCOMPARE(row.palette().color(QPalette::Window), first.palette().color(QPalette::Window));
        QCOMPARE(row.frameShape(), first.frameShape());
        QCOMPARE(row.design().AutoSize, first.design().AutoSize);
        QCOMPARE(row.leftTwips(), first.leftTwips());
        // Compared in twips, where the steps are exact; in pixels the rounding could differ from
        // row to row. Row 3 must be exactly three RowSteps below row 0.
        QCOMPARE(row.topTwips(), first.topTwips() + ChooseNumLayout::RowStep * r);
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(w.list(k, r).font(), w.list(k, 0).font());
            QCOMPARE(w.list(k, r).leftTwips(), w.list(k, 0).leftTwips());
            // Measured from the column's own designed top, not from row 0 of the window, so a
            // whole column that has slipped is caught as well.
            QCOMPARE(w.list(k, r).topTwips(),
                     ChooseNumLayout::Lists[k]->Rect.Top + ChooseNumLayout::RowStep * r);
            QCOMPARE(w.list(k, r).height(), w.list(k, 0).height());
        }
    }
}

void tst_frmChooseNum::listsHoldTheirColumnWithNothingSelected()
{
    for (int k = 0; k < 5; ++k) {
        for (int r = 0; r < 5; ++r) {
            DropDownList &list = game->chooser->list(k, r);
            QCOMPARE(list.count(), 15);
            // Each column holds the fifteen numbers after those of the column before: position 0
            // of column 0 is 1, position 3 of column 2 is 34, and position 14 of column 4 is 75.
            for (int p = 0; p < 15; ++p)
                QCOMPARE(list.itemText(p), QString::number(15 * k + p + 1));
            QCOMPARE(list.currentIndex(), -1);
            QCOMPARE(list.currentText(), QString());
            QVERIFY(!list.isEditable());
        }
    }
}

void tst_frmChooseNum::listCannotBeMadeBlankAgain()
{
    game->chooser->show();
    DropDownList &list = game->chooser->list(2, 3);
    list.setFocus();
    // With nothing selected, Down goes to the first entry. From here on the player has no key that
    // leads back to a blank list.
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.currentIndex(), 0);
    for (Qt::Key key :
         {Qt::Key_Up, Qt::Key_Home, Qt::Key_PageUp, Qt::Key_Delete, Qt::Key_Backspace})
        QTest::keyClick(&list, key);
    // Column N runs from 31 to 45, so no entry starts with a 9 and the list's search by typing
    // finds nothing to move to.
    QTest::keyClicks(&list, "99");
    QCOMPARE(list.currentIndex(), 0);
    QCOMPARE(list.currentText(), QStringLiteral("31"));
}

void tst_frmChooseNum::playRefusesABadCardSilently_data()
{
    QTest::addColumn<int>("blankColumn");  // -1: none
    QTest::addColumn<int>("repeatColumn"); // -1: none

    // The -2 is a third case besides none and a column: the test skips the picks altogether, so
    // all 25 lists stay blank.
    QTest::newRow("empty card") << -2 << -1;
    QTest::newRow("one list blank") << 2 << -1;
    QTest::newRow("a repeat in G") << -1 << 3;
}

void tst_frmChooseNum::playRefusesABadCardSilently()
{
    QFETCH(int, blankColumn);
    QFETCH(int, repeatColumn);
    frmChooseNum &w = *game->chooser;
    w.show();
    // Fills the card with valid picks first, so that the single fault made below is the only
    // reason for a refusal.
    if (blankColumn != -2)
        game->pick(Game::PlayerPlace);
    // Code may still blank a list by index, though the keyboard cannot.
    if (blankColumn >= 0)
        w.list(blankColumn, 4).setCurrentIndex(-1);
    // Row 2 takes the position of row 0 in the same column, which makes one number appear twice.
    if (repeatColumn >= 0)
        w.setSelectedPosition(repeatColumn, 2, w.selectedPosition(repeatColumn, 0));
    // Kept to show that a refused Play leaves the player's picks as they were.
    QList<int> before;
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            before << w.selectedPosition(k, r);

    w.cmdplay->click();

    // Silently means that the refusal shows only in the state: the chooser stays up, no play
    // window is made and no message box is asked for.
    QVERIFY(game->state.CardInvalid);
    QVERIFY(w.isVisible());
    QVERIFY(!w.playWindow());
    QVERIFY(game->services.boxes.isEmpty());
    QCOMPARE(game->services.ended, 0);
    QList<int> after;
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            after << w.selectedPosition(k, r);
    QCOMPARE(after, before);
    // The computer's card is made anew even for a refused card.
    QVERIFY(game->state.ComputerCard[0][0] != 0);
}

// A refusal must not stick. The same window refuses the card with a repeat in G, and accepts it
// once that one list is changed.
void tst_frmChooseNum::correctedCardIsAccepted()
{
    frmChooseNum &w = *game->chooser;
    w.show();
    game->pick(Game::PlayerPlace);
    w.setSelectedPosition(3, 2, w.selectedPosition(3, 0));
    w.cmdplay->click();
    QVERIFY(!w.playWindow());

    w.setSelectedPosition(3, 2, 0); // 46, not yet in column G
    w.cmdplay->click();
    // The play window appears and the chooser hides, but the chooser still exists and owns the way
    // to reach it through playWindow().
    QVERIFY(w.playWindow());
    QVERIFY(w.playWindow()->isVisible());
    QVERIFY(!w.isVisible());
    QVERIFY(w.playWindow()->tmrCallNumber.isActive()); // the load starts the calls
}

void tst_frmChooseNum::randomFillsTheScriptedCardOverHandPicks()
{
    frmChooseNum &w = *game->chooser;
    w.show(); // a hidden window's button does nothing
    game->pick(Game::PlayerPlace);
    // Row by row, B to O: place (k + 3r) mod 15 has no repeat within a column.
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 5; ++k)
            game->random.script(ScriptedRandom::Position((k + 3 * r) % 15));
    // The script has to be complete before this click, which draws the card. Column O, for one,
    // gets 4, 7, 10, 13 and 1, the last being 16 mod 15.
    w.cmdRandom->click();
    QVERIFY(game->random.scriptUsed());
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            QCOMPARE(w.selectedPosition(k, r), (k + 3 * r) % 15);
    QCOMPARE(game->state.PlayerCard, bingo::Card{}); // read only by Play
}

void tst_frmChooseNum::randomThenPlayIsAlwaysAccepted()
{
    // Twenty different cards, each in its own Game, so that a repeat let through by Random would
    // be likely to show as a refused Play. The seed is the failure message, to let the same card
    // be made again.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Game fresh;
        // Replaced before the click, which is soon enough because the load draws no numbers.
        fresh.random = ScriptedRandom(seed);
        fresh.chooser->show();
        fresh.chooser->cmdRandom->click();
        fresh.chooser->cmdplay->click();
        QVERIFY2(fresh.play(), qPrintable(QString::number(seed)));
    }
}

void tst_frmChooseNum::focusStartsOnRandomAndFollowsTheDesign()
{
    frmChooseNum &w = *game->chooser;
    w.show();
    // Until the window is active QApplication has no focus widget, and the comparison below would
    // fail on timing alone.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.cmdRandom);
    QList<QWidget *> expected{w.cmdplay, w.cmdEnd};
    // Rows outside, columns inside: Tab goes across the card from B to O and then down a row, not
    // down each column.
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 5; ++k)
            expected << &w.list(k, r);
    expected << w.cmdRandom; // and round again
    for (QWidget *next : expected) {
        // Sent to whichever widget holds the focus now, so each step depends on the one before it
        // having landed correctly.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void tst_frmChooseNum::accessKeysPressTheirButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed");
    QTest::newRow("Alt+R") << int(Qt::Key_R) << "random";
    QTest::newRow("Alt+P") << int(Qt::Key_P) << "play";
    QTest::newRow("Alt+E") << int(Qt::Key_E) << "exit";
}

void tst_frmChooseNum::accessKeysPressTheirButtons()
{
    QFETCH(int, key);
    QFETCH(QString, pressed);
    frmChooseNum &w = *game->chooser;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Alt+P opens the play window only for a valid card, so the card is filled first; the other
    // two keys do not need it.
    game->pick(Game::PlayerPlace);
    // Sent to the window and not to a button, since an access key must work wherever the focus is.
    QTest::keyClick(&w, Qt::Key(key), Qt::AltModifier);
    // Access keys press through an animated click that lands a moment later.
    if (pressed == "random")
        QTRY_VERIFY(game->random.drawn() >= 25);
    else if (pressed == "play")
        QTRY_VERIFY(w.playWindow());
    else
        QTRY_COMPARE(game->services.ended, 1);
}

void tst_frmChooseNum::enterAndSpacePressOnlyTheFocusedButton()
{
    frmChooseNum &w = *game->chooser;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // With a valid card in place, a stray press of Play would open the play window, so its absence
    // below proves something.
    game->pick(Game::PlayerPlace);

    // Enter on a list presses no default button.
    w.list(0, 0).setFocus();
    QTest::keyClick(&w.list(0, 0), Qt::Key_Return);
    // Something that must not happen cannot be polled for, so the test waits long enough for an
    // animated click to have landed.
    QTest::qWait(300);
    QVERIFY(!w.playWindow());
    QCOMPARE(game->services.ended, 0);

    w.cmdRandom->setFocus();
    QTest::keyClick(w.cmdRandom, Qt::Key_Return);
    // A card takes 25 numbers, so at least that many draws show that Random was pressed.
    QTRY_VERIFY(game->random.drawn() >= 25);
    // The count goes on rising, so Space is judged by draws beyond this mark.
    const long afterEnter = game->random.drawn();
    QTest::keyClick(w.cmdRandom, Qt::Key_Space);
    QTRY_VERIFY(game->random.drawn() > afterEnter);
    QVERIFY(!w.playWindow());

    // Escape is no cancel button.
    QTest::keyClick(&w, Qt::Key_Escape);
    QTest::qWait(300);
    QCOMPARE(game->services.ended, 0);
    QVERIFY(w.isVisible());
}

void tst_frmChooseNum::exitAndCloseEndTheProcess()
{
    frmChooseNum &w = *game->chooser;
    w.show();
    w.cmdEnd->click();
    // The test's services only count the request to end, which lets the test go on and try the
    // close request too.
    QCOMPARE(game->services.ended, 1);
    // Pins a close request as Exit: closing the window alone would leave the
    // game running with no window to end it from.
    QVERIFY(!w.close());
    // One from the button and one from the close request, which close() reports as refused because
    // the window itself stays open.
    QCOMPARE(game->services.ended, 2);
    QVERIFY(!w.playWindow());
}

// Supplies a main with a QApplication, which widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tst_frmChooseNum)
#include "tst_frmchoosenum.moc"
