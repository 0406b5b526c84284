#include "Fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

namespace {

QAccessibleInterface *Accessible(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    Q_ASSERT(iface);
    return iface;
}

QString Name(QWidget *widget)
{
    return Accessible(widget)->text(QAccessible::Name);
}

} // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT
private slots:
    void init() { game = std::make_unique<Game>(); }
    void cleanup() { game.reset(); }

    void buttonsAreNamedByTheirCaptions_data();
    void buttonsAreNamedByTheirCaptions();
    void listsSayColumnRowAndNumber();
    void cardCellsSayLetterNumberAndWhose();
    void pressActionMarksExactlyAsAClick();
    void callDisplayReadsAsTheLatestCall();
    void boardShowsItsNumbers();

private:
    std::unique_ptr<Game> game;
};

void tst_Accessibility::buttonsAreNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("Random") << "cmdRandom" << "Random";
    QTest::newRow("Play") << "cmdplay" << "Play";
    QTest::newRow("Exit") << "cmdEnd" << "Exit";
    QTest::newRow("END") << "play.cmdEnd" << "END";
    QTest::newRow("Pause") << "play.cmdPause" << "Pause";
}

void tst_Accessibility::buttonsAreNamedByTheirCaptions()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    frmPlayGame &play = *game->start();
    game->chooser->show();
    QWidget *button = control == "cmdRandom" ? game->chooser->cmdRandom
                      : control == "cmdplay" ? game->chooser->cmdplay
                      : control == "cmdEnd"  ? game->chooser->cmdEnd
                      : control == "play.cmdEnd" ? play.cmdEnd
                                                 : play.cmdPause;
    QAccessibleInterface *iface = Accessible(button);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void tst_Accessibility::listsSayColumnRowAndNumber()
{
    frmChooseNum &w = *game->chooser;
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            QCOMPARE(Name(&w.list(k, r)), QStringLiteral("%1, row %2").arg(QChar("BINGO"[k])).arg(r + 1));
    QCOMPARE(Accessible(&w.list(3, 1))->text(QAccessible::Value), QString());
    w.setSelectedPosition(3, 1, 6);
    QCOMPARE(Accessible(&w.list(3, 1))->text(QAccessible::Value), QStringLiteral("52"));
}

void tst_Accessibility::cardCellsSayLetterNumberAndWhose()
{
    frmPlayGame &play = *game->start();
    for (int k = 0; k < 5; ++k) {
        for (int r = 0; r < 5; ++r) {
            const QString letter(QChar("BINGO"[k]));
            QAccessibleInterface *mine = Accessible(&play.playerColumn(k)(r));
            QCOMPARE(mine->text(QAccessible::Name),
                     QStringLiteral("Your %1 %2").arg(letter).arg(Game::PlayerNumber(k, r)));
            QCOMPARE(mine->role(), QAccessible::Button);
            QVERIFY(!mine->state().focusable);
            QAccessibleInterface *theirs = Accessible(&play.computerColumn(k)(r));
            QCOMPARE(theirs->text(QAccessible::Name),
                     QStringLiteral("Computer's %1 %2").arg(letter).arg(Game::ComputerNumber(k, r)));
            QCOMPARE(theirs->role(), QAccessible::StaticText);
            QVERIFY(theirs->actionInterface()->actionNames().isEmpty());
        }
    }
    // A later game names the cells by its own cards.
    for (int r = 0; r < 5; ++r)
        game->call(game->state.ComputerCard[0][r]);
    for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 5; ++k)
            game->random.script(ScriptedRandom::Position(14 - r));
    game->chooser->cmdplay->click();
    QCOMPARE(Name(&play.lblcpuo(4)), QStringLiteral("Computer's O 71"));
    QCOMPARE(Name(&play.lblbigono(4)), QStringLiteral("Your O 71"));
}

void tst_Accessibility::pressActionMarksExactlyAsAClick()
{
    frmPlayGame &play = *game->start();
    QAccessibleActionInterface *press = Accessible(&play.lblbiggno(2))->actionInterface();
    QVERIFY(press);
    QCOMPARE(press->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    press->doAction(QAccessibleActionInterface::pressAction()); // not called yet
    QVERIFY(play.lblbiggno(2).isVisible());
    QVERIFY(!play.playerMarks()[3][2]);

    game->call(Game::PlayerNumber(3, 2));
    press->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!play.lblbiggno(2).isVisible());
    QVERIFY(play.playerMarks()[3][2]);
    QVERIFY(Accessible(&play.lblbiggno(2))->state().invisible);
    QVERIFY(QApplication::focusWidget() != &play.lblbiggno(2));

    // Pressing every cell of row 2 wins as clicks would.
    for (int k = 0; k < 5; ++k) {
        game->call(Game::PlayerNumber(k, 2));
        Accessible(&play.playerColumn(k)(2))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QCOMPARE(game->services.boxes.size(), 2);
    QCOMPARE(game->services.boxes[0].title, QStringLiteral("Winner"));
}

void tst_Accessibility::callDisplayReadsAsTheLatestCall()
{
    // Qt passes the change event on only to a live screen-reader bridge, so
    // this reads what the reader is told when it asks.
    frmPlayGame &play = *game->start();
    QAccessibleInterface *display = Accessible(play.lblNumX);
    QCOMPARE(display->text(QAccessible::Name), QString());
    QVERIFY(!display->text(QAccessible::Description).isEmpty());
    game->call(7);
    QCOMPARE(display->text(QAccessible::Name), QStringLiteral("B07"));
    game->call(75);
    QCOMPARE(display->text(QAccessible::Name), QStringLiteral("O75"));
}

void tst_Accessibility::boardShowsItsNumbers()
{
    frmPlayGame &play = *game->start();
    QVERIFY(Accessible(&play.lblgno(4))->state().invisible);
    game->call(49);
    QAccessibleInterface *shown = Accessible(&play.lblgno(4));
    QVERIFY(!shown->state().invisible);
    QCOMPARE(shown->text(QAccessible::Name), QStringLiteral("49"));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
