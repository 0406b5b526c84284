// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Fixture.h"
#include "LegalCard.h"
#include "NumberCaller.h"

#include <QElapsedTimer>

#include <array>
#include <bitset>
#include <random>
#include <vector>

using namespace bingo;

using bingo::ColumnCount;
using bingo::RowCount;

namespace {

int FromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

struct Cell {
    int column;
    int row;
};
using Line = std::array<Cell, 5>;

// The twelve lines, listed out rather than computed as the game does.
std::vector<Line> Lines()
{
    std::vector<Line> lines;
    for (int i = 0; i < 5; ++i) {
        Line row, column;
        for (int j = 0; j < 5; ++j) {
            row[j] = {j, i};
            column[j] = {i, j};
        }
        lines.push_back(row);
        lines.push_back(column);
    }
    Line down, up;
    for (int j = 0; j < 5; ++j) {
        down[j] = {j, j};
        up[j] = {j, 4 - j};
    }
    lines.push_back(down);
    lines.push_back(up);
    return lines;
}

bool AnyLine(const bingo::Marks &marks)
{
    static const std::vector<Line> lines = Lines();
    for (const Line &line : lines) {
        bool all = true;
        for (const Cell &c : line)
            all = all && marks[c.column][c.row];
        if (all)
            return true;
    }
    return false;
}

using Selections = std::array<int, ColumnCount * RowCount>;

} // namespace

// Games one after another through the real windows, with scripted random
// values and answers, checking after every event what must always hold.
class tst_Soak : public QObject {
    Q_OBJECT
private slots:
    void gamesInARow();

private:
    enum class Winner { Computer, Player };

    bool verify(); // false once a check has failed
    void chooseCard();
    void playGame(Winner intended, bool last);
    void tick(int scripted);
    void clickCell(int column, int row);
    void verifyOutcome(bool line, Winner side, qsizetype boxesBefore);
    bool pickTarget();
    int scriptedCall();
    Selections selections() const;
    void setList(int column, int row, int position);

    template <typename T>
    T roll(T low, T high)
    {
        return std::uniform_int_distribution<T>(low, high)(m_dice);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_dice); }

    std::unique_ptr<Game> m_game;
    std::mt19937_64 m_dice;
    Selections m_selections{}; // what the player left in the lists
    std::bitset<76> m_called;  // this game's calls, as the call display showed them
    int m_calls = 0;
    bool m_paused = false;
    bool m_playing = false;    // a game runs and no box has been answered
    bool m_everPlayed = false; // Play has been pressed at least once
    bool m_lastGame = false;   // answered No
    int m_boxesOpened = 0;
    bool m_timerRanUnderABox = false;
    std::vector<int> m_targetLeft; // numbers of the line a player-won game is steered to
    int m_wins[2] = {};
    int m_refused = 0;
    int m_pauses = 0;
    long m_ticks = 0;
    long m_clicks = 0;
};

Selections tst_Soak::selections() const
{
    Selections now{};
    for (int k = 0; k < ColumnCount; ++k)
        for (int r = 0; r < RowCount; ++r)
            now[k * RowCount + r] = m_game->chooser->selectedPosition(k, r);
    return now;
}

void tst_Soak::setList(int column, int row, int position)
{
    m_game->chooser->list(column, row).setCurrentIndex(position);
    m_selections[column * RowCount + row] = position;
}

bool tst_Soak::verify()
{
    Game &game = *m_game;
    frmPlayGame *play = game.play();
    [&] {
        if (m_lastGame && !m_playing) {
            // No: the process ends, with nothing left running.
            QCOMPARE(game.services.ended, 1);
            QVERIFY(!game.chooser->isVisible());
            QVERIFY(!play->tmrCallNumber.isActive());
            return;
        }
        QCOMPARE(game.services.ended, 0);
        QCOMPARE(selections(), m_selections);
        if (m_everPlayed)
            QVERIFY(IsLegalCard(game.state.ComputerCard));
        if (!play) {
            QVERIFY(game.chooser->isVisible());
            return;
        }
        QCOMPARE(play->isVisible(), m_playing);
        QCOMPARE(game.chooser->isVisible(), !m_playing);
        // The timer runs exactly while a game is shown and not paused.
        QCOMPARE(play->tmrCallNumber.isActive(), m_playing && !m_paused);
        QCOMPARE(play->cmdPause->text(),
                 m_paused ? QStringLiteral("&Play") : QStringLiteral("&Pause"));
        QVERIFY(m_calls <= bingo::HighestNumber);
        for (int n = 1; n <= bingo::HighestNumber; ++n)
            QVERIFY(game.state.Called[n] == m_called[n]);
        for (int k = 0; k < ColumnCount; ++k)
            for (int r = 0; r < RowCount; ++r) {
                QVERIFY(play->playerMarks()[k][r] != play->playerColumn(k)(r).isVisibleTo(play));
                QVERIFY(play->computerMarks()[k][r]
                        != play->computerColumn(k)(r).isVisibleTo(play));
                // The computer's card is marked by the calls alone; a refused
                // card leaves a new one in the state, unseen.
                if (m_playing)
                    QCOMPARE(play->computerMarks()[k][r],
                             bool(m_called[game.state.ComputerCard[k][r]]));
            }
        QVERIFY(!m_timerRanUnderABox);
    }();
    return !QTest::currentTestFailed();
}

#define VERIFY_ALL()                                                                               \
    do {                                                                                           \
        if (!verify())                                                                             \
            return;                                                                                \
    } while (false)

void tst_Soak::chooseCard()
{
    Game &game = *m_game;
    for (;;) {
        if (chance(0.3) || selections()[0] < 0) {
            game.chooser->cmdRandom->click();
            m_selections = selections();
            VERIFY_ALL();
        }
        const bool refuse = chance(0.3) || selections()[0] < 0;
        Selections kept = m_selections;
        if (refuse && m_selections[0] >= 0) {
            // A blank (as before the first pick) or a number twice in a column.
            const int k = roll(0, 4), r = roll(0, 3);
            setList(k, r, chance(0.5) ? -1 : m_selections[k * RowCount + r + 1]);
        }
        const bingo::CalledFlags called = game.state.Called;
        const QString lastCall = game.play() ? game.play()->lblNumX->text() : QString();
        game.chooser->cmdplay->click();
        m_everPlayed = true;
        if (!refuse) {
            QVERIFY(IsLegalCard(game.state.PlayerCard));
            return;
        }
        ++m_refused;
        // Nothing of the finished game changes, and the lists stay as they are.
        QVERIFY(game.state.CardInvalid);
        QVERIFY(game.state.Called == called);
        if (game.play())
            QCOMPARE(game.play()->lblNumX->text(), lastCall);
        VERIFY_ALL();
        if (m_selections != kept) {
            for (int k = 0; k < ColumnCount; ++k)
                for (int r = 0; r < RowCount; ++r)
                    setList(k, r, kept[k * RowCount + r]);
            VERIFY_ALL();
        }
    }
}

bool tst_Soak::pickTarget()
{
    // A line whose numbers never complete one of the computer's lines: the
    // computer can then not win while the calls keep to the line and to
    // numbers the computer does not hold.
    const bingo::Module1 &state = m_game->state;
    static const std::vector<Line> lines = Lines();
    std::vector<int> order(lines.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::shuffle(order.begin(), order.end(), m_dice);
    for (int i : order) {
        std::bitset<76> numbers;
        for (const Cell &c : lines[i])
            numbers.set(state.PlayerCard[c.column][c.row]);
        bool covers = false;
        for (const Line &theirs : lines) {
            bool all = true;
            for (const Cell &c : theirs)
                all = all && numbers[state.ComputerCard[c.column][c.row]];
            covers = covers || all;
        }
        if (!covers) {
            m_targetLeft.clear();
            for (const Cell &c : lines[i])
                m_targetLeft.push_back(state.PlayerCard[c.column][c.row]);
            std::shuffle(m_targetLeft.begin(), m_targetLeft.end(), m_dice);
            return true;
        }
    }
    return false;
}

int tst_Soak::scriptedCall()
{
    const bingo::Module1 &state = m_game->state;
    if (!m_targetLeft.empty() && chance(0.6)) {
        const int n = m_targetLeft.back();
        m_targetLeft.pop_back();
        return n;
    }
    std::bitset<76> computers;
    for (const auto &column : state.ComputerCard)
        for (int n : column)
            computers.set(n);
    std::vector<int> free;
    for (int n = 1; n <= bingo::HighestNumber; ++n)
        if (!m_called[n] && !computers[n]
            && std::find(m_targetLeft.begin(), m_targetLeft.end(), n) == m_targetLeft.end())
            free.push_back(n);
    if (free.empty()) // not seen: the line is called long before
        for (int n = 1; n <= bingo::HighestNumber; ++n)
            if (!m_called[n])
                free.push_back(n);
    return free[roll<size_t>(0, free.size() - 1)];
}

// After a move that gave the side a line: its outcome box and "Play again?",
// and the game over; after any other, no box.
void tst_Soak::verifyOutcome(bool line, Winner side, qsizetype boxesBefore)
{
    const QList<ScriptedServices::Box> &boxes = m_game->services.boxes;
    if (!line) {
        QCOMPARE(boxes.size(), boxesBefore);
        return;
    }
    QCOMPARE(boxes.size(), boxesBefore + 2);
    QCOMPARE(boxes[boxesBefore].title,
             side == Winner::Player ? QStringLiteral("Winner") : QStringLiteral("Loser"));
    m_playing = false;
    ++m_wins[int(side)];
}

void tst_Soak::tick(int scripted)
{
    Game &game = *m_game;
    frmPlayGame &play = *game.play();
    if (scripted)
        game.random.script(ScriptedRandom::Number(scripted));
    const qsizetype boxes = game.services.boxes.size();
    play.tmrCallNumber_Timer();
    QVERIFY(game.random.scriptUsed());
    const QString text = play.lblNumX->text();
    const int n = text.mid(1).toInt();
    QVERIFY2(n >= 1 && n <= 75 && !m_called[n], qPrintable(text));
    QCOMPARE(text, QString::fromStdString(bingo::CallTextOf(n)));
    if (scripted)
        QCOMPARE(n, scripted);
    m_called.set(n);
    ++m_calls;
    ++m_ticks;
    QVERIFY(play.boardRow(bingo::ColumnOf(n))(n - bingo::ColumnOffset(bingo::ColumnOf(n)))
                .isVisibleTo(&play));
    bingo::Marks computer{};
    for (int k = 0; k < ColumnCount; ++k)
        for (int r = 0; r < RowCount; ++r)
            computer[k][r] = m_called[game.state.ComputerCard[k][r]];
    verifyOutcome(AnyLine(computer), Winner::Computer, boxes);
}

void tst_Soak::clickCell(int column, int row)
{
    Game &game = *m_game;
    frmPlayGame &play = *game.play();
    const qsizetype boxes = game.services.boxes.size();
    bingo::Marks expected = play.playerMarks();
    expected[column][row] = expected[column][row] || m_called[game.state.PlayerCard[column][row]];
    QTest::mouseClick(&play.playerColumn(column)(row), Qt::LeftButton);
    Game::RunQueued(); // a winning mark's boxes follow the click
    ++m_clicks;
    QCOMPARE(play.playerMarks(), expected);
    verifyOutcome(AnyLine(expected), Winner::Player, boxes);
}

void tst_Soak::playGame(Winner intended, bool last)
{
    Game &game = *m_game;
    frmPlayGame &play = *game.play();
    const bingo::Module1 &state = game.state;
    m_called.reset();
    m_calls = 0;
    m_paused = false;
    m_playing = true;
    const qsizetype boxes = game.services.boxes.size();
    if (intended == Winner::Player && !pickTarget())
        intended = Winner::Computer; // cards this alike let only the computer win
    m_lastGame = last;
    if (last)
        game.services.answers = {false};

    // A fresh game on the accepted card.
    for (int k = 0; k < ColumnCount; ++k)
        for (int r = 0; r < RowCount; ++r) {
            const int p = m_selections[k * RowCount + r];
            QCOMPARE(int(state.PlayerCard[k][r]), bingo::ColumnOffset(k) + p + 1);
            QCOMPARE(play.playerColumn(k)(r).text(), QString::number(state.PlayerCard[k][r]));
            QCOMPARE(play.computerColumn(k)(r).text(), QString::number(state.ComputerCard[k][r]));
        }
    QCOMPARE(play.lblNumX->text(), QString());
    VERIFY_ALL();

    while (m_playing) {
        if (chance(0.04)) {
            play.cmdPause->click();
            m_paused = !m_paused;
            m_pauses += m_paused;
            VERIFY_ALL();
        }
        if (!m_paused) {
            tick(intended == Winner::Player ? scriptedCall() : 0);
            if (QTest::currentTestFailed())
                return;
            VERIFY_ALL();
        }
        // The player marks some of what has been called, at once or later,
        // and now and then presses a cell that cannot be marked.
        for (int k = 0; k < ColumnCount && m_playing; ++k)
            for (int r = 0; r < RowCount && m_playing; ++r) {
                const int n = state.PlayerCard[k][r];
                bool press = chance(0.01);
                if (m_called[n] && !play.playerMarks()[k][r] && chance(0.6)) {
                    bingo::Marks after = play.playerMarks();
                    after[k][r] = true;
                    press = intended == Winner::Player || !AnyLine(after);
                } else if (press && intended == Winner::Computer && m_called[n]) {
                    press = play.playerMarks()[k][r]; // a marked cell takes no second mark
                }
                if (press) {
                    clickCell(k, r);
                    if (QTest::currentTestFailed())
                        return;
                    VERIFY_ALL();
                }
            }
        QVERIFY(m_calls <= bingo::HighestNumber);
    }

    QCOMPARE(game.services.boxes.size(), boxes + 2);
    QCOMPARE(game.services.boxes[boxes].title,
             intended == Winner::Player ? QStringLiteral("Winner") : QStringLiteral("Loser"));
    QCOMPARE(game.services.boxes[boxes + 1].title, QStringLiteral("Continue"));
    QVERIFY(game.services.boxes[boxes + 1].question);
    QCOMPARE(m_boxesOpened, 2);
    m_boxesOpened = 0;
    if (last) {
        VERIFY_ALL();
        return;
    }
    // Yes: the finished game stays on the hidden window, and a win while
    // paused leaves Pause reading Play until the next game.
    QVERIFY(state.Called[play.lblNumX->text().mid(1).toInt()]);
    VERIFY_ALL();
}

void tst_Soak::gamesInARow()
{
    const int games = FromEnvironment("BINGO_SOAK_GAMES", 100);
    const int seed = FromEnvironment("BINGO_SOAK_SEED", 1);
    qInfo("%d games, BINGO_SOAK_SEED=%d", games, seed);
    m_dice.seed(seed);
    m_game = std::make_unique<Game>();
    m_game->random = ScriptedRandom(seed);
    m_game->services.whileBoxOpen = [this] {
        ++m_boxesOpened;
        frmPlayGame *play = m_game->play();
        m_timerRanUnderABox =
            m_timerRanUnderABox || play->tmrCallNumber.isActive() || !play->isVisible();
    };
    m_game->chooser->show();
    m_selections = selections();
    VERIFY_ALL();
    // The lists start blank: Play refuses them.
    m_game->chooser->cmdplay->click();
    m_everPlayed = true;
    ++m_refused;
    QVERIFY(!m_game->play() && m_game->state.CardInvalid);
    VERIFY_ALL();

    QElapsedTimer clock;
    clock.start();
    frmPlayGame *first = nullptr;
    for (int i = 0; i < games; ++i) {
        const int wins = m_wins[0] + m_wins[1];
        chooseCard();
        if (QTest::currentTestFailed())
            return;
        first = first ? first : m_game->play();
        QCOMPARE(m_game->play(), first);
        playGame(i % 2 ? Winner::Player : Winner::Computer, i == games - 1);
        if (QTest::currentTestFailed()) {
            qWarning("failed in game %d of BINGO_SOAK_SEED=%d", i + 1, seed);
            return;
        }
        QCOMPARE(m_wins[0] + m_wins[1], wins + 1);
        // What the event loop would have done between two games.
        QCoreApplication::sendPostedEvents();
    }
    qInfo("%d games in %lld ms: computer %d, player %d; %ld calls, %ld clicks, %d pauses, "
          "%d cards refused",
          games, clock.elapsed(), m_wins[0], m_wins[1], m_ticks, m_clicks, m_pauses, m_refused);
    QVERIFY(m_wins[int(Winner::Player)] >= games / 2 - games / 20);
    if (games >= 20)
        QVERIFY(m_refused > games / 10 && m_pauses > games / 10);
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
