// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

using namespace bingo;

// Every press of a control does what the game allows in the state it is in,
// whichever way the press arrives: a click, the control's access key typed
// into its window, or a screen reader's press action, which reaches the
// controls of a hidden window and of a window under a modal box as well.
// The boxes here are the game's own, modal for real.

namespace {

enum class State { Chooser, Running, Paused, Winner, Loser, Continue, AfterYes };
enum class Control { Play, Random, Exit, List, Pause, End, Cell };
enum class Path { Click, Key, Access };
enum class Effect { Nothing, Deals, Fills, Opens, Ends, Pauses, Resumes, Marks };

// The called cell a press aims at: B15, top left of the player's card.
constexpr int CellColumn = 0;
constexpr int CellRow = 0;

// A press lands some time after it is made: an access key clicks its button
// once the press has been shown, 100 ms on.
constexpr int PressLandsMs = 250;

// What a player sees of both windows, and whether the game has ended.
struct Look {
    QString call;
    QList<bool> board;
    QStringList computer;
    QList<bool> computerShown;
    QList<bool> playerShown;
    QList<int> picks;
    bool listOpen = false;
    bool calling = false;
    QString pauseCaption;
    bool chooserShown = false;
    bool playShown = false;
    int ended = 0;

    bool operator==(const Look &) const = default;
};

Look LookAt(const Game &game)
{
    Look look;
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            look.picks << game.chooser->selectedPosition(k, r);
    look.listOpen = game.chooser->list(0, 0).popupVisible();
    look.chooserShown = game.chooser->isVisible();
    look.ended = game.services.ended;
    const frmPlayGame *play = game.play();
    if (!play)
        return look;
    look.call = play->lblNumX->text();
    for (int k = 0; k < 5; ++k) {
        for (int i = 1; i <= 15; ++i)
            look.board << play->boardRow(k)(i).isVisibleTo(play);
        for (int r = 0; r < 5; ++r) {
            look.computer << play->computerColumn(k)(r).text();
            look.computerShown << play->computerColumn(k)(r).isVisibleTo(play);
            look.playerShown << play->playerColumn(k)(r).isVisibleTo(play);
        }
    }
    look.calling = play->tmrCallNumber.isActive();
    look.pauseCaption = play->cmdPause->text();
    look.playShown = play->isVisible();
    return look;
}

QByteArray Differences(const Look &want, const Look &got)
{
    QByteArray why;
    auto differ = [&](bool same, const char *what) {
        if (!same)
            why += QByteArray(why.isEmpty() ? "" : ", ") + what;
    };
    differ(want.call == got.call, "the call shown");
    differ(want.board == got.board, "the board");
    differ(want.computer == got.computer, "the computer's card");
    differ(want.computerShown == got.computerShown, "the computer's marks");
    differ(want.playerShown == got.playerShown, "the player's marks");
    differ(want.picks == got.picks, "the chooser's card");
    differ(want.listOpen == got.listOpen, got.listOpen ? "a list opened" : "no list opened");
    differ(want.calling == got.calling, got.calling ? "the calls run" : "the calls stopped");
    differ(want.pauseCaption == got.pauseCaption, "Pause's caption");
    differ(want.chooserShown == got.chooserShown, "the chooser shown or hidden");
    differ(want.playShown == got.playShown, "the play window shown or hidden");
    differ(want.ended == got.ended, "the end of the process");
    return why;
}

// Random's card in this test: place (k + 3r) mod 15 has no repeat in a column.
int RandomPlace(int k, int r)
{
    return (k + 3 * r) % 15;
}

QWidget *ControlOf(Game &game, Control control)
{
    switch (control) {
    case Control::Play: return game.chooser->cmdplay;
    case Control::Random: return game.chooser->cmdRandom;
    case Control::Exit: return game.chooser->cmdEnd;
    case Control::List: return &game.chooser->list(0, 0);
    case Control::Pause: return game.play()->cmdPause;
    case Control::End: return game.play()->cmdEnd;
    case Control::Cell: return &game.play()->playerColumn(CellColumn)(CellRow);
    }
    return nullptr;
}

Qt::Key AccessKey(Control control)
{
    switch (control) {
    case Control::Play: return Qt::Key_P;
    case Control::Random: return Qt::Key_R;
    case Control::Exit: return Qt::Key_E;
    case Control::Pause: return Qt::Key_P;
    case Control::End: return Qt::Key_E;
    case Control::List:
    case Control::Cell: break;
    }
    return Qt::Key_unknown;
}

void Press(QWidget *control, Control which, Path path)
{
    switch (path) {
    case Path::Click: QTest::mouseClick(control, Qt::LeftButton); break;
    case Path::Key:
        // Into the control's own window, under a box or not.
        QTest::keyClick(control->window(), AccessKey(which), Qt::AltModifier);
        break;
    case Path::Access:
        QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        break;
    }
    QTest::qWait(PressLandsMs);
}

// What the press should leave, from what was there before it.
Look Expected(const Look &before, Effect effect)
{
    Look want = before;
    switch (effect) {
    case Effect::Nothing: break;
    case Effect::Deals:
        want.call.clear();
        want.board = QList<bool>(75, false);
        want.computer.clear();
        for (int k = 0; k < 5; ++k)
            for (int r = 0; r < 5; ++r)
                want.computer << QString::number(Game::ComputerNumber(k, r));
        want.computerShown = want.playerShown = QList<bool>(25, true);
        want.calling = true;
        want.pauseCaption = QStringLiteral("&Pause");
        want.chooserShown = false;
        want.playShown = true;
        break;
    case Effect::Fills:
        want.picks.clear();
        for (int k = 0; k < 5; ++k)
            for (int r = 0; r < 5; ++r)
                want.picks << RandomPlace(k, r);
        break;
    case Effect::Opens: want.listOpen = true; break;
    case Effect::Ends: ++want.ended; break;
    case Effect::Pauses:
        want.calling = false;
        want.pauseCaption = QStringLiteral("&Play");
        break;
    case Effect::Resumes:
        want.calling = true;
        want.pauseCaption = QStringLiteral("&Pause");
        break;
    case Effect::Marks: want.playerShown[CellColumn * 5 + CellRow] = false; break;
    }
    return want;
}

// The random values a press that acts draws: a new computer's card for
// Play, a card for Random.
void ScriptFor(Game &game, Effect effect)
{
    if (effect == Effect::Deals)
        game.scriptComputerCard();
    if (effect == Effect::Fills)
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 5; ++k)
                game.random.script(ScriptedRandom::Position(RandomPlace(k, r)));
}

const char *Name(State s)
{
    static const char *const names[] = {"chooser shown", "running",       "paused",   "Winner open",
                                        "Loser open",    "Continue open", "after Yes"};
    return names[int(s)];
}

const char *Name(Control c)
{
    static const char *const names[] = {"Play",  "Random", "Exit",       "list B, row 1",
                                        "Pause", "END",    "called cell"};
    return names[int(c)];
}

const char *Name(Path p)
{
    static const char *const names[] = {"click", "access key", "press action"};
    return names[int(p)];
}

// What each control does in each state; the chooser alone exists at first.
std::optional<Effect> Rule(State state, Control control)
{
    const bool chooserControl = control == Control::Play || control == Control::Random
                                || control == Control::Exit || control == Control::List;
    const Effect onChooser = control == Control::Play     ? Effect::Deals
                             : control == Control::Random ? Effect::Fills
                             : control == Control::List   ? Effect::Opens
                                                          : Effect::Ends;
    switch (state) {
    case State::Chooser: return chooserControl ? std::optional(onChooser) : std::nullopt;
    case State::AfterYes: return chooserControl ? onChooser : Effect::Nothing;
    case State::Running:
    case State::Paused:
        if (chooserControl)
            return Effect::Nothing; // the chooser is hidden
        if (control == Control::Pause)
            return state == State::Running ? Effect::Pauses : Effect::Resumes;
        return control == Control::End ? Effect::Ends : Effect::Marks;
    case State::Winner:
    case State::Loser:
    case State::Continue: return Effect::Nothing; // the game is decided and a box is over it all
    }
    return std::nullopt;
}

bool WindowShown(State state, Control control)
{
    const bool onChooser = control == Control::Play || control == Control::Random
                           || control == Control::Exit || control == Control::List;
    return onChooser == (state == State::Chooser || state == State::AfterYes);
}

} // namespace

Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(Path)
Q_DECLARE_METATYPE(Effect)

class tst_ActionRules : public QObject {
    Q_OBJECT
private slots:
    void pressDoesWhatTheStateAllows_data();
    void pressDoesWhatTheStateAllows();
};

void tst_ActionRules::pressDoesWhatTheStateAllows_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<Control>("control");
    QTest::addColumn<Path>("path");
    QTest::addColumn<Effect>("effect");
    for (State state : {State::Chooser, State::Running, State::Paused, State::Winner, State::Loser,
                        State::Continue, State::AfterYes}) {
        for (Control control : {Control::Play, Control::Random, Control::Exit, Control::List,
                                Control::Pause, Control::End, Control::Cell}) {
            const std::optional<Effect> effect = Rule(state, control);
            if (!effect)
                continue;
            for (Path path : {Path::Click, Path::Key, Path::Access}) {
                // A list and a cell have no access key, and no key is
                // typed into a hidden window: it goes to the window shown.
                if (path == Path::Key
                    && (control == Control::List || control == Control::Cell
                        || !WindowShown(state, control)))
                    continue;
                QTest::addRow("%s, %s, %s", Name(state), Name(control), Name(path))
                    << state << control << path << *effect;
            }
        }
    }
}

void tst_ActionRules::pressDoesWhatTheStateAllows()
{
    QFETCH(State, state);
    QFETCH(Control, control);
    QFETCH(Path, path);
    QFETCH(Effect, effect);

    Game game;
    game.services.modal = true;
    bool pressed = false;
    Look before, after;
    auto press = [&] {
        pressed = true;
        ScriptFor(game, effect);
        before = LookAt(game);
        Press(ControlOf(game, control), control, path);
        after = LookAt(game);
    };

    // The player's row 1 wins for the player, the computer's column B for the computer.
    auto playerWins = [&] {
        for (int k = 0; k < 5; ++k)
            game.call(Game::PlayerNumber(k, 1));
        for (int k = 0; k < 5; ++k)
            game.play()->playerColumn(k)(1).press();
        Game::RunQueued();
    };
    auto pressInBox = [&](const QString &title) {
        game.services.whileBoxOpen = [&, title] {
            if (!pressed && game.services.boxes.constLast().title == title) {
                QCOMPARE(QApplication::activeModalWidget()->windowTitle(), title);
                press();
            }
        };
    };

    QStringList boxes;
    if (state == State::Chooser) {
        game.chooser->show();
        game.pick(Game::PlayerPlace);
        QVERIFY(QTest::qWaitForWindowActive(game.chooser.get()));
        press();
    } else {
        frmPlayGame *play = game.start();
        QVERIFY(QTest::qWaitForWindowActive(play));
        game.call(Game::PlayerNumber(CellColumn, CellRow));
        switch (state) {
        case State::Running: press(); break;
        case State::Paused:
            play->cmdPause->click();
            press();
            break;
        case State::Winner:
            pressInBox(QStringLiteral("Winner"));
            playerWins();
            boxes = QStringList{"Winner", "Continue"};
            break;
        case State::Loser:
        case State::Continue:
            pressInBox(state == State::Loser ? QStringLiteral("Loser")
                                             : QStringLiteral("Continue"));
            game.callComputerLine();
            boxes = QStringList{"Loser", "Continue"};
            break;
        case State::AfterYes:
            game.callComputerLine();
            QVERIFY(QTest::qWaitForWindowActive(game.chooser.get()));
            boxes = QStringList{"Loser", "Continue"};
            press();
            break;
        case State::Chooser: break;
        }
    }
    QVERIFY(pressed);
    game.chooser->list(0, 0).hidePopup();
    const Look want = Expected(before, effect);
    QVERIFY2(after == want, "differs: " + Differences(want, after));

    // No box opened beyond the game's own, and none stayed open.
    QStringList titles;
    for (const ScriptedServices::Box &box : game.services.boxes)
        titles << box.title;
    QCOMPARE(titles, boxes);
    QVERIFY(!QApplication::activeModalWidget());
    // Once a box has been answered Yes the hidden play window calls nothing.
    if (!boxes.isEmpty() && effect != Effect::Deals)
        QVERIFY(!game.play()->tmrCallNumber.isActive());
}

QTEST_MAIN(tst_ActionRules)
#include "tst_actionrules.moc"
