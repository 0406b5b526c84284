// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Fixture.h"

#include "AccessibleOf.h"
#include "DesktopServices.h"
#include "ScreenReaderNotice.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QKeySequence>
#include <QSignalSpy>

#include <functional>

using namespace bingo;

// A place per list of the card (-1 blank), by column and row.
using Places = std::function<int(int, int)>;
// QTest::addColumn accepts only types declared to the meta-type system, and
// refusedPlaySaysWhy_data keeps one such function in each of its rows.
Q_DECLARE_METATYPE(Places)

namespace {

// Goes through the accessible interface instead of the widget's own text(), since the two may
// differ: a board row shows "B:" while its name lists the calls.
QString Name(QWidget *widget)
{
    return Accessible(widget)->text(QAccessible::Name);
}

QString Value(QWidget *widget)
{
    // For a list this is the number picked, which is kept apart from the name; a blank list gives
    // an empty string.
    return Accessible(widget)->text(QAccessible::Value);
}

// Takes column and row from 0 but speaks rows from 1, so (3, 1) gives "G, row 2".
QString ListName(int column, int row)
{
    return QStringLiteral("%1, row %2").arg(QChar("BINGO"[column])).arg(row + 1);
}

// The lines a screen reader is told as news while one of these lives, and of
// which object: each announcement (Qt 6.8 on), which Qt hands to the one
// update handler, and each notification shown, which a reader speaks as it
// shows (Qt tells a reader so as the widget gets its show event).
class ToldToReaders final : public QObject {
public:
    ToldToReaders()
    {
        // One recorder at a time: the update handler is a plain function and can find the recorder
        // only through the static pointer.
        Q_ASSERT(!current);
        current = this;
        // The handler that was in place comes back from the call and is kept, so that stop() can
        // put it back.
        previous = QAccessible::installUpdateHandler(&Record);
        // A filter on the application sees the events of every widget, so notices are caught
        // without knowing beforehand which widgets they are or when they get created.
        qApp->installEventFilter(this);
    }
    ~ToldToReaders() override { stop(); }
    // Ends the recording early, so that a later grab or check adds nothing to it. The lines and
    // sources stay readable afterwards. The destructor calls it again, and the test on current
    // makes that second call do nothing.
    void stop()
    {
        if (current == this) {
            QAccessible::installUpdateHandler(previous);
            qApp->removeEventFilter(this);
            current = nullptr;
        }
    }

    // Filled together by told(), so sources[i] is the object that lines[i] came from.
    QStringList lines;
    QList<QObject *> sources;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Windows of type QWindow get show events too; only widgets are asked for their role here.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface *iface = Accessible(watched);
            if (iface->role() == QAccessible::Notification)
                told(watched, iface->text(QAccessible::Name));
        }
        // The event is only watched: returning true would keep it from the widget and change what
        // is being tested.
        return false;
    }

private:
    void told(QObject *source, const QString &line)
    {
        lines << line;
        sources << source;
    }

    // Static because Qt takes a plain function pointer. Before Qt 6.8 there is no announcement
    // event, the body is empty and the argument unused; notices are then heard through the event
    // filter alone.
    static void Record([[maybe_unused]] QAccessibleEvent *event)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            current->told(event->object(),
                          static_cast<QAccessibleAnnouncementEvent *>(event)->message());
#endif
    }

    // Set exactly while the handler is installed, which is why Record uses it without a null
    // check.
    static inline ToldToReaders *current = nullptr;
    QAccessible::UpdateHandler previous = nullptr;
};

} // namespace

// QTest runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, which supplies its rows. A renamed test therefore needs its data slot renamed with it.
class tst_Accessibility : public QObject {
    Q_OBJECT
private slots:
    // QTest calls init and cleanup around every test and every data row, so each row gets new
    // windows, a new script and empty lists of boxes and announcements.
    void init() { game = std::make_unique<Game>(); }
    void cleanup() { game.reset(); }

    void buttonsAreNamedByTheirCaptions_data();
    void buttonsAreNamedByTheirCaptions();
    void listsSayColumnRowAndNumber();
    void cardCellsSayLetterNumberAndWhose();
    void pressActionMarksExactlyAsAClick();
    void callDisplayReadsAsTheLatestCall();
    void boardShowsItsNumbers();
    void listsKeepTheirNamesWhateverIsPicked();
    void focusedListAnnouncesItsPick();
    void randomSetsEachListOnce();
    void callsAreAnnouncedAsLetterAndNumber_data();
    void callsAreAnnouncedAsLetterAndNumber();
    void marksPauseAndPlayAreAnnounced();
    void boardRowsSummariseTheirCalls();
    void noticeIsHeardNotSeen();
    void readingKeysSpeakAndMoveNothing_data();
    void readingKeysSpeakAndMoveNothing();
    void refusedPlaySaysWhy_data();
    void refusedPlaySaysWhy();
    void noticesOfAnEarlierShowingAreNotShownAgain_data();
    void noticesOfAnEarlierShowingAreNotShownAgain();
    void boxesTellTheirTextAsReadersReadIt_data();
    void boxesTellTheirTextAsReadersReadIt();

private:
    std::unique_ptr<Game> game;
};

void tst_Accessibility::buttonsAreNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("Random") << "cmdRandom"
                            << "Random";
    QTest::newRow("Play") << "cmdplay"
                          << "Play";
    QTest::newRow("Exit") << "cmdEnd"
                          << "Exit";
    QTest::newRow("END") << "play.cmdEnd"
                         << "END";
    QTest::newRow("Pause") << "play.cmdPause"
                           << "Pause";
}

void tst_Accessibility::buttonsAreNamedByTheirCaptions()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    // The play window's buttons can be reached only after Play has been pressed, so even the rows
    // about the chooser start a game first.
    frmPlayGame &play = *game->start();
    // Play hides the chooser; it is shown again so that its three buttons are looked at in a
    // visible window.
    game->chooser->show();
    // The last branch takes any name not listed before it, so a new data row needs its own branch
    // here or it will test Pause.
    QWidget *button = control == "cmdRandom"     ? game->chooser->cmdRandom
                      : control == "cmdplay"     ? game->chooser->cmdplay
                      : control == "cmdEnd"      ? game->chooser->cmdEnd
                      : control == "play.cmdEnd" ? play.cmdEnd
                                                 : play.cmdPause;
    QAccessibleInterface *iface = Accessible(button);
    QCOMPARE(iface->role(), QAccessible::Button);
    // Captions carry an access key mark, as in "&Pause"; the name has to come without the
    // ampersand.
    QCOMPARE(iface->text(QAccessible::Name), name);
    QVERIFY(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

void tst_Accessibility::listsSayColumnRowAndNumber()
{
    frmChooseNum &w = *game->chooser;
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            QCOMPARE(Name(&w.list(k, r)),
                     QStringLiteral("%1, row %2").arg(QChar("BINGO"[k])).arg(r + 1));
    QCOMPARE(Accessible(&w.list(3, 1))->text(QAccessible::Value), QString());
    // Places count from 0 within a column: G starts after 45, so place 6 is 45 + 6 + 1 = 52.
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
            // The roles differ because the player can press the cells of one card only: the
            // computer's cells are plain text and offer no action at all.
            QCOMPARE(mine->role(), QAccessible::Button);
            // Reached through the card's cursor; no cell takes the focus itself.
            QVERIFY(mine->state().focusable);
            QVERIFY(!mine->state().focused);
            QAccessibleInterface *theirs = Accessible(&play.computerColumn(k)(r));
            QCOMPARE(
                theirs->text(QAccessible::Name),
                QStringLiteral("Computer's %1 %2").arg(letter).arg(Game::ComputerNumber(k, r)));
            QCOMPARE(theirs->role(), QAccessible::StaticText);
            QVERIFY(theirs->actionInterface()->actionNames().isEmpty());
        }
    }
    // A later game names the cells by its own cards.
    game->callComputerLine();
    // The second computer card takes place 14 - r in row r, drawn row by row across the columns.
    // Its O in row 4 is 60 + 10 + 1 = 71, where the first game had 65, so a name left over from
    // the first game would fail. The player's picks are unchanged and give 71 in both games.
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
    // The cell in column G, row 2 from 0, holds 45 + 15 - 2 = 58, the number that PlayerNumber(3,
    // 2) calls further down.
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
    // A marked cell is hidden, and its interface has to say so, or a reader would still offer it.
    QVERIFY(Accessible(&play.lblbiggno(2))->state().invisible);
    QVERIFY(QApplication::focusWidget() != &play.lblbiggno(2));

    // Pressing every cell of row 2 wins as clicks would. The winning press
    // returns at once, with the calls stopped; the boxes follow it, so a
    // screen reader waiting on the press is not kept waiting for the player.
    for (int k = 0; k < 5; ++k) {
        // Row 2 holds 13, 28, 43, 58 and 73. G 58 was marked above, so its second press changes
        // nothing, and the row is complete only with the O at k = 4. None of these numbers is on
        // the computer's card, which holds the first five of each column.
        game->call(Game::PlayerNumber(k, 2));
        Accessible(&play.playerColumn(k)(2))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    }
    QVERIFY(game->services.boxes.isEmpty());
    QVERIFY(!play.tmrCallNumber.isActive());
    // The boxes wait as a queued call; nothing here runs an event loop, so the queue is emptied by
    // hand. The Winner box comes first and the Continue question second.
    Game::RunQueued();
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
    // With no call yet the name is empty, so the description is all that tells a reader what this
    // element is.
    QVERIFY(!display->text(QAccessible::Description).isEmpty());
    game->call(7);
    // The display's name keeps the two digits shown on screen, unlike the announcement of the same
    // call, which is "B 7".
    QCOMPARE(display->text(QAccessible::Name), QStringLiteral("B07"));
    game->call(75);
    QCOMPARE(display->text(QAccessible::Name), QStringLiteral("O75"));
}

void tst_Accessibility::boardShowsItsNumbers()
{
    frmPlayGame &play = *game->start();
    // Board labels count from 1, unlike card rows: the fourth of G is 45 + 4 = 49. It stays hidden
    // until that number is called.
    QVERIFY(Accessible(&play.lblgno(4))->state().invisible);
    game->call(49);
    QAccessibleInterface *shown = Accessible(&play.lblgno(4));
    QVERIFY(!shown->state().invisible);
    QCOMPARE(shown->text(QAccessible::Name), QStringLiteral("49"));
}

void tst_Accessibility::listsKeepTheirNamesWhateverIsPicked()
{
    // Qt 6.4 would name a chosen list by its number: "62 combo box".
    frmChooseNum &w = *game->chooser;
    w.show();
    w.setSelectedPosition(3, 1, 6);
    QCOMPARE(Name(&w.list(3, 1)), ListName(3, 1));
    QCOMPARE(Value(&w.list(3, 1)), QStringLiteral("52"));
    QAccessibleInterface *list = Accessible(&w.list(3, 1));
    QCOMPARE(list->role(), QAccessible::ComboBox);
    QVERIFY(list->state().focusable);
    QVERIFY(list->state().collapsed);
    // The picked number is offered as text as well as value, and both have to agree.
    QAccessibleTextInterface *text = list->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("52"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 speaks a list's "valuetext"; without one it spoke its name twice.
    const auto valueText = [](QAccessibleInterface *iface) {
        // The "valuetext" entry sits in a hash under the Custom attribute. The fallback "none"
        // tells a missing entry from an empty one, which matters below, where a blank list must
        // have the entry with nothing in it.
        QAccessibleAttributesInterface *attributes = iface->attributesInterface();
        return attributes ? attributes->attributeValue(QAccessible::Attribute::Custom)
                                .value<QHash<QString, QString>>()
                                .value(QStringLiteral("valuetext"), QStringLiteral("none"))
                          : QStringLiteral("none");
    };
    QCOMPARE(valueText(list), QStringLiteral("52"));
    QCOMPARE(valueText(Accessible(&w.list(0, 0))), QString()); // blank: heard by its name alone
#endif

    w.cmdRandom->click();
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(Name(&w.list(k, r)), ListName(k, r));
            QCOMPARE(Value(&w.list(k, r)), w.list(k, r).currentText());
            QVERIFY(!Value(&w.list(k, r)).isEmpty());
        }

    // Arrow keys on a closed list.
    w.list(0, 0).setCurrentIndex(4);
    QTest::keyClick(&w.list(0, 0), Qt::Key_Down);
    QCOMPARE(Name(&w.list(0, 0)), ListName(0, 0));
    QCOMPARE(Value(&w.list(0, 0)), QStringLiteral("6"));
}

void tst_Accessibility::focusedListAnnouncesItsPick()
{
    frmChooseNum &w = *game->chooser;
    w.show();
    // A widget gets the keyboard focus only in an active window, and announcing a pick depends on
    // that focus.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.list(1, 2).setFocus();
    QTest::keyClick(&w.list(1, 2), Qt::Key_Down);
    // The list starts blank: the first Down picks place 0, I 16, and the second place 1, I 17.
    // Each step is announced by itself, as the bare number.
    QTest::keyClick(&w.list(1, 2), Qt::Key_Down);
    QCOMPARE(game->services.announced.size(), 2);
    QCOMPARE(game->services.announced[1].text, QStringLiteral("17"));
    QCOMPARE(game->services.announced[1].window, &w);

    // Random changes lists that have no focus: none of them is announced,
    // and the focused one only once.
    game->services.announced.clear();
    // click() does not move the focus, so it is put on the button explicitly; otherwise list (1,
    // 2) would still have it and could announce its change.
    w.cmdRandom->setFocus();
    w.cmdRandom->click();
    QVERIFY(game->services.announced.isEmpty());
    w.list(1, 2).setFocus();
    w.cmdRandom->click();
    // Only an upper limit is checked, since a draw that leaves this list on the number it already
    // has makes no change to tell.
    QVERIFY(game->services.announced.size() <= 1);
}

void tst_Accessibility::randomSetsEachListOnce()
{
    // Three draws with a repeat in column B before a legal card: the lists
    // see only the last. Each change is news to a screen reader, and 113 of
    // them for 25 lists left it seconds behind.
    frmChooseNum &w = *game->chooser;
    w.show();
    // A QSignalSpy cannot be copied, so the vector holds pointers. They go in column by column,
    // which makes k * 5 + r the index of list (k, r).
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            spies.push_back(
                std::make_unique<QSignalSpy>(&w.list(k, r), &QComboBox::currentIndexChanged));
    // Each card takes 25 values, row by row. The first two put place 0 in every row, a repeat in
    // each column; the third uses (r + k) % 15, which differs down a column and is accepted.
    for (int card = 0; card < 3; ++card)
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 5; ++k)
                game->random.script(ScriptedRandom::Position(card < 2 ? 0 : (r + k) % 15));
    w.cmdRandom->click();
    // Shows that all 75 values were drawn, so the two refused cards really came up and the single
    // change per list is not just the result of a lucky first card.
    QVERIFY(game->random.scriptUsed());
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(spies[k * 5 + r]->count(), 1);
            QCOMPARE(w.selectedPosition(k, r), (r + k) % 15);
        }
}

// The rows sit on the edges of the columns, where a wrong offset would give the wrong letter: 45
// is the last N and 46 the first G.
void tst_Accessibility::callsAreAnnouncedAsLetterAndNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("B 1") << 1 << "B 1";
    QTest::newRow("B 7, not B07") << 7 << "B 7";
    QTest::newRow("I 16") << 16 << "I 16";
    QTest::newRow("N 45") << 45 << "N 45";
    QTest::newRow("G 46") << 46 << "G 46";
    QTest::newRow("O 75") << 75 << "O 75";
}

void tst_Accessibility::callsAreAnnouncedAsLetterAndNumber()
{
    QFETCH(int, number);
    QFETCH(QString, spoken);
    frmPlayGame &play = *game->start();
    // Whatever starting the game announced is dropped, so the count of one below belongs to the
    // call alone.
    game->services.announced.clear();
    game->call(number);
    QCOMPARE(game->services.announced.size(), 1);
    QCOMPARE(game->services.announced[0].text, spoken);
    QCOMPARE(game->services.announced[0].window, &play);
}

void tst_Accessibility::marksPauseAndPlayAreAnnounced()
{
    frmPlayGame &play = *game->start();
    // Row 1 of G is 45 + 15 - 1 = 59.
    QAccessibleActionInterface *cell = Accessible(&play.lblbiggno(1))->actionInterface(); // G 59
    game->services.announced.clear();
    cell->doAction(QAccessibleActionInterface::pressAction()); // not called: no mark, no news
    QVERIFY(game->services.announced.isEmpty());
    game->call(Game::PlayerNumber(3, 1));
    cell->doAction(QAccessibleActionInterface::pressAction());
    // The call itself was announced before the mark, so only the latest line is compared.
    QCOMPARE(game->services.announced.last().text, QStringLiteral("G 59 marked"));
    const qsizetype told = game->services.announced.size();
    cell->doAction(QAccessibleActionInterface::pressAction()); // marked already
    QCOMPARE(game->services.announced.size(), told);

    play.cmdPause->click();
    QCOMPARE(game->services.announced.last().text, QStringLiteral("Paused"));
    play.cmdPause->click();
    QCOMPARE(game->services.announced.last().text, QStringLiteral("Playing"));
    // Pause and its undoing add exactly one line each, with no second telling of the changed
    // caption.
    QCOMPARE(game->services.announced.size(), told + 2);
}

void tst_Accessibility::boardRowsSummariseTheirCalls()
{
    frmPlayGame &play = *game->start();
    QCOMPARE(Name(play.lblB), QStringLiteral("B: none called"));
    QCOMPARE(play.lblB->text(), QStringLiteral("B:")); // what a sighted player sees stays
    for (int n : {12, 3, 7, 20})
        game->call(n);
    QCOMPARE(Name(play.lblB), QStringLiteral("B: 3, 7, 12"));
    QCOMPARE(Name(play.lblI), QStringLiteral("I: 20"));
    QCOMPARE(Name(play.lblO), QStringLiteral("O: none called"));
    QCOMPARE(play.lblB->text(), QStringLiteral("B:"));

    // The next game starts with an empty board.
    game->callComputerLine();
    game->scriptComputerCard();
    game->chooser->cmdplay->click();
    QCOMPARE(Name(play.lblB), QStringLiteral("B: none called"));
    QCOMPARE(Name(play.lblI), QStringLiteral("I: none called"));
}

void tst_Accessibility::noticeIsHeardNotSeen()
{
    // The real notices, as the program tells them.
    DesktopServices services;
    // The fixture only supplies a window here; the scripted services would record the lines and
    // create no notice.
    frmPlayGame &play = *game->start();
    QVERIFY(QTest::qWaitForWindowExposed(&play));
    const QImage before = play.grab().toImage();
    QWidget *focus = QApplication::focusWidget();
    ToldToReaders told;
    for (int n = 1; n <= 10; ++n)
        services.Announce(&play, QStringLiteral("news %1").arg(n));
    // Taken and stopped before the window is grabbed again, so that only the ten announcements
    // count.
    const QStringList heard = told.lines;
    told.stop();
    QCOMPARE(play.grab().toImage(), before);
    QCOMPARE(QApplication::focusWidget(), focus);
    QStringList news;
    for (int n = 1; n <= 10; ++n)
        news << QStringLiteral("news %1").arg(n);
    // Each line once, in order, of the window it is news of.
    QCOMPARE(heard, news);
    // An object that is no widget gives null and fails the comparison, so each source has to
    // belong to the play window.
    for (QObject *source : told.sources)
        QCOMPARE(source->isWidgetType() ? static_cast<QWidget *>(source)->window() : nullptr,
                 &play);

    QList<QWidget *> notices;
    for (QWidget *child : play.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (Accessible(child)->role() == QAccessible::Notification)
            notices << child;
    if (ScreenReaderNotice::Announces) {
        // The announcements' one source, which a reader never finds shown.
        QCOMPARE(notices.size(), 1);
        QVERIFY(Accessible(notices[0])->state().invisible);
        return;
    }
    QCOMPARE(notices.size(), 8); // taken in turns: the last 8 lines are still there to read
    QStringList kept;
    for (QWidget *notice : notices) {
        QAccessibleInterface *iface = Accessible(notice);
        QVERIFY(!iface->state().invisible);
        QVERIFY(!iface->state().focusable);
        // An empty size keeps a notice out of the picture while it still counts as shown, which a
        // reader needs in order to find it.
        QVERIFY(notice->size().isEmpty());
        QVERIFY(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
        kept << iface->text(QAccessible::Name);
    }
    // Notices are reused in turn, so their order among the children is not the order of the news.
    // The sort is by text, which puts "news 10" before "news 3".
    kept.sort();
    QCOMPARE(kept, (QStringList{"news 10", "news 3", "news 4", "news 5", "news 6", "news 7",
                                "news 8", "news 9"}));
}

void tst_Accessibility::readingKeysSpeakAndMoveNothing_data()
{
    // Cells of the player's card as column * 5 + row; its numbers are
    // Game::PlayerNumber (B row 1 is 15, B row 2 is 14, I row 1 is 30).
    // `again`: the calls and marks are those of a second game, after a first
    // one the computer won; nothing of the first may be heard in it.
    QTest::addColumn<bool>("again");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QString>("spoken");
    const int last = frmPlayGame::LastCallKey;
    const int board = frmPlayGame::CalledNumbersKey;
    const int mine = frmPlayGame::NumbersToMarkKey;
    const QString noBoard = QStringLiteral("B: none called; I: none called; N: none called; "
                                           "G: none called; O: none called");
    QTest::newRow("last call, none yet")
        << false << last << QList<int>{} << QList<int>{} << "No number called yet";
    // The last call is the latest one, G 49, and not the highest, O 75.
    QTest::newRow("last call") << false << last << QList<int>{12, 75, 49} << QList<int>{} << "G 49";
    QTest::newRow("board, none yet") << false << board << QList<int>{} << QList<int>{} << noBoard;
    QTest::newRow("board by letter, in order")
        << false << board << QList<int>{12, 3, 20, 75} << QList<int>{}
        << "B: 3, 12; I: 20; N: none called; G: none called; O: 75";
    QTest::newRow("card, nothing called")
        << false << mine << QList<int>{} << QList<int>{} << "Nothing to mark on your card";
    // Rows of the card hold the top five numbers of each column, 11 to 15 in B and 26 to 30 in I,
    // so 1 and 16 are called but not there.
    QTest::newRow("card, called numbers not on it")
        << false << mine << QList<int>{1, 16} << QList<int>{} << "Nothing to mark on your card";
    // Cell 0 is B 15, marked and so left out, and 1 is not on the card. What remains, 30, 13, 60
    // and 14, is told by column and then by number.
    QTest::newRow("card, by column and number, marked left out")
        << false << mine << QList<int>{30, 1, 13, 15, 60, 14} << QList<int>{0}
        << "To mark on your card: B 13, B 14, I 30, G 60";
    QTest::newRow("card, all marked") << false << mine << QList<int>{15, 30} << QList<int>{0, 5}
                                      << "Nothing to mark on your card";
    QTest::newRow("new game, last call none yet")
        << true << last << QList<int>{} << QList<int>{} << "No number called yet";
    QTest::newRow("new game, its own last call")
        << true << last << QList<int>{12} << QList<int>{} << "B 12";
    QTest::newRow("new game, board none yet")
        << true << board << QList<int>{} << QList<int>{} << noBoard;
    QTest::newRow("new game, card nothing called")
        << true << mine << QList<int>{} << QList<int>{} << "Nothing to mark on your card";
}

void tst_Accessibility::readingKeysSpeakAndMoveNothing()
{
    QFETCH(bool, again);
    QFETCH(int, key);
    QFETCH(QList<int>, calls);
    QFETCH(QList<int>, marked);
    QFETCH(QString, spoken);
    frmPlayGame &play = *game->start();
    if (again) {
        game->callComputerLine();
        game->scriptComputerCard();
        game->chooser->cmdplay->click();
        // The second game reuses the same play window, so the reference taken from the first game
        // stays valid.
        QCOMPARE(game->play(), &play);
    }
    QVERIFY(QTest::qWaitForWindowActive(&play));
    for (int n : calls)
        game->call(n);
    // Splits a cell back into column and row: 5 is column 1, row 0, the number 30. The calls have
    // to come first, because pressing a number not yet called marks nothing.
    for (int cell : marked)
        play.playerColumn(cell / 5)(cell % 5).press();
    const QImage before = play.grab().toImage();
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    game->services.announced.clear();

    // Sent to the widget that has the focus, where a typed key would arrive.
    QTest::keyClick(focus, Qt::Key(key));
    QCOMPARE(game->services.announced.size(), 1);
    QCOMPARE(game->services.announced[0].text, spoken);
    QCOMPARE(game->services.announced[0].window, &play);
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(play.grab().toImage(), before);
    QCOMPARE(play.playerMarks(), game->play()->playerMarks());
    // The card tells a reader of the key.
    QVERIFY(Accessible(play.cardCursor)
                ->text(QAccessible::Description)
                .contains(QKeySequence(key).toString()));
}

void tst_Accessibility::refusedPlaySaysWhy_data()
{
    QTest::addColumn<Places>("places");
    QTest::addColumn<QString>("spoken");
    // Every list is blank, yet one line is expected, naming the first in reading order.
    QTest::newRow("all blank") << Places([](int, int) { return -1; })
                               << "Not played: B, row 1 has no number";
    QTest::newRow("G, row 3 blank")
        << Places([](int k, int r) { return k == 3 && r == 2 ? -1 : r; })
        << "Not played: G, row 3 has no number";
    // Column B gets places 6, 2, 4, 6 and 8, the numbers 7, 3, 5, 7 and 9, so 7 stands in rows 1
    // and 4 and nothing else repeats.
    QTest::newRow("B 7 in rows 1 and 4")
        << Places([](int k, int r) { return k == 0 && r == 0 ? 6 : r * 2; })
        << "Not played: 7 is chosen twice, in B, row 1 and B, row 4";
    // Place 14 of column O is 60 + 14 + 1 = 75; the other rows keep places 0, 2 and 3.
    QTest::newRow("O 75 in rows 2 and 5") << Places([](int k, int r) {
        return k == 4 && r == 4 ? 14 : k == 4 && r == 1 ? 14 : r;
    }) << "Not played: 75 is chosen twice, in O, row 2 and O, row 5";
    // An empty text stands for a card that is accepted: the test then expects a play window and no
    // announcement.
    QTest::newRow("legal") << Places(Game::PlayerPlace) << QString();
}

void tst_Accessibility::refusedPlaySaysWhy()
{
    QFETCH(Places, places);
    QFETCH(QString, spoken);
    frmChooseNum &w = *game->chooser;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    game->pick([&](int k, int r) { return places(k, r); });
    // Focused before the picture is taken, so the frame drawn for the focus is in both pictures
    // and cannot be the difference.
    w.cmdplay->setFocus();
    const QImage before = w.grab().toImage();
    game->services.announced.clear();

    w.cmdplay->click();
    if (spoken.isEmpty()) {
        QVERIFY(game->play());
        QVERIFY(game->services.announced.isEmpty());
        return;
    }
    QCOMPARE(game->services.announced.size(), 1);
    QCOMPARE(game->services.announced[0].text, spoken);
    QCOMPARE(game->services.announced[0].window, &w);
    // Nothing else: no window, no box, the same picture and focus.
    QVERIFY(!game->play());
    QVERIFY(game->services.boxes.isEmpty());
    QVERIFY(w.isVisible());
    QCOMPARE(QApplication::focusWidget(), w.cmdplay);
    QCOMPARE(w.grab().toImage(), before);
}

void tst_Accessibility::noticesOfAnEarlierShowingAreNotShownAgain_data()
{
    QTest::addColumn<bool>("playWindow");
    QTest::newRow("play window, after Yes") << true;
    QTest::newRow("choosing window, after a game") << false;
}

void tst_Accessibility::noticesOfAnEarlierShowingAreNotShownAgain()
{
    // Fault: a reader speaks a notice as it is shown, and a window shown
    // again showed the last game's eight lines again, heard as news.
    QFETCH(bool, playWindow);
    DesktopServices services;
    frmPlayGame &play = *game->start();
    // The cast gives both branches one type. Starting a game leaves the chooser hidden, so the
    // chosen window is shown explicitly next.
    QWidget *window = playWindow ? static_cast<QWidget *>(&play) : game->chooser.get();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (int n = 1; n <= 10; ++n)
        services.Announce(window, QStringLiteral("old %1").arg(n));

    // Made only after the ten old lines, so whatever it records before the next announcement was
    // told again by showing the window.
    ToldToReaders told;
    window->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QStringList toldAgain = told.lines;
    services.Announce(window, QStringLiteral("new"));
    // Cuts off what was heard at the showing, so the new line is judged by itself.
    const QStringList toldAfterNews = told.lines.mid(toldAgain.size());
    told.stop();

    QVERIFY2(toldAgain.isEmpty(),
             qPrintable(QStringLiteral("told again: %1").arg(toldAgain.join(", "))));
    QCOMPARE(toldAfterNews, QStringList{"new"});
    QStringList readable;
    for (QWidget *child : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (Accessible(child)->role() == QAccessible::Notification
            && !Accessible(child)->state().invisible)
            readable << Accessible(child)->text(QAccessible::Name);
    // An announcement leaves nothing to read later; a notice keeps its line.
    QCOMPARE(readable, ScreenReaderNotice::Announces ? QStringList{} : QStringList{"new"});
}

void tst_Accessibility::boxesTellTheirTextAsReadersReadIt_data()
{
    QTest::addColumn<bool>("question");
    QTest::newRow("outcome") << false;
    QTest::newRow("question") << true;
}

void tst_Accessibility::boxesTellTheirTextAsReadersReadIt()
{
    // Fault: Orca 48 reads of an alert only the labels of three words or
    // more, and "Play again?" went unsaid; Orca 43 reads the labels and the
    // description both, and would say the text twice.
    QFETCH(bool, question);
    frmPlayGame &play = *game->start();
    const QString text = question ? QStringLiteral("Play again?") : QStringLiteral("Win");
    // The box is only built and never opened, so the test does not wait for an answer; its
    // description is there to read from the start.
    const auto box = question ? DesktopServices::MakeQuestionBox(&play, text, QStringLiteral("T"))
                              : DesktopServices::MakeMessageBox(&play, text, QStringLiteral("T"));
    QCOMPARE(Accessible(box.get())->text(QAccessible::Description),
             ScreenReaderNotice::Announces ? text : QString());
}

// Supplies a main with a QApplication, which the widgets and the event filter on qApp both need.
QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
