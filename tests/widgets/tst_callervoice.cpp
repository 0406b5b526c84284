// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Fixture.h"

#include "DesktopServices.h"

#include <QApplication>

using namespace bingo;

// Under the sanitizers, whole stacks: what Qt's speech-dispatcher plugin
// leaves unfreed is found in libspeechd through GLib, whose frames fast
// unwinding cannot walk (lsan.supp). Unused elsewhere.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

// The caller's voice (--voice): each call said in a caller's words, and
// then not told to the screen reader as well, so that it is heard once.
class tst_CallerVoice : public QObject {
    Q_OBJECT
private slots:
    void init() { game = std::make_unique<Game>(); }
    void cleanup() { game.reset(); }

    void eachCallIsHeardOnce_data();
    void eachCallIsHeardOnce();
    void readingKeysStayWithTheReader();
    void voiceIsOffUnlessAskedFor();
    void voiceWithoutSpeechDispatcherLeavesCallsToTheReader();

private:
    std::unique_ptr<Game> game;
};

void tst_CallerVoice::eachCallIsHeardOnce_data()
{
    QTest::addColumn<bool>("voice");
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<QStringList>("aloud");     // what the caller's voice says
    QTest::addColumn<QStringList>("announced"); // what the screen reader is told

    QTest::newRow("silent, as by default")
        << false << QList<int>{7, 75} << QStringList() << QStringList{"B 7", "O 75"};
    QTest::newRow("voice, each column's ends")
        << true << QList<int>{1, 15, 16, 30, 31, 45, 46, 60, 61, 75}
        << QStringList{"B, 1",  "B, 15", "I, 16", "I, 30", "N, 31",
                       "N, 45", "G, 46", "G, 60", "O, 61", "O, 75"}
        << QStringList();
    // B 15 is on the player's card (Game::PlayerNumber), N 41 on neither.
    QTest::newRow("voice, a number of the player's card")
        << true << QList<int>{15, 41} << QStringList{"B, 15", "N, 41"} << QStringList();
}

void tst_CallerVoice::eachCallIsHeardOnce()
{
    QFETCH(bool, voice);
    QFETCH(QList<int>, calls);
    QFETCH(QStringList, aloud);
    QFETCH(QStringList, announced);
    game->services.voice = voice;
    game->start();
    game->services.announced.clear();
    for (int n : calls)
        game->call(n);
    QCOMPARE(game->services.calledAloud, aloud);
    QStringList told;
    for (const auto &announcement : std::as_const(game->services.announced))
        told << announcement.text;
    QCOMPARE(told, announced);
}

// The voice says the calls as they come; the keys that read the game aloud
// are the screen reader's still, the last call again among them.
void tst_CallerVoice::readingKeysStayWithTheReader()
{
    game->services.voice = true;
    frmPlayGame &play = *game->start();
    QVERIFY(QTest::qWaitForWindowActive(&play));
    game->call(49);
    game->services.announced.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(frmPlayGame::LastCallKey));
    QCOMPARE(game->services.calledAloud, QStringList{"G, 49"});
    QCOMPARE(game->services.announced.size(), 1);
    QCOMPARE(game->services.announced[0].text, QStringLiteral("G 49"));
}

// Without --voice the real services say nothing aloud: the call is left to
// the screen reader, and a sighted player hears nothing, as ever.
void tst_CallerVoice::voiceIsOffUnlessAskedFor()
{
    DesktopServices services;
    QVERIFY(!services.CallAloud(QStringLiteral("B, 7")));
}

// Where speech-dispatcher does not answer, the voice is missing and says so
// (on standard error); the calls still reach the screen reader.
void tst_CallerVoice::voiceWithoutSpeechDispatcherLeavesCallsToTheReader()
{
    const QTemporaryDir nowhere;
    QVERIFY(nowhere.isValid());
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + nowhere.filePath("none.sock").toLocal8Bit());
    DesktopServices services;
    services.UseCallerVoice();
    qunsetenv("SPEECHD_ADDRESS");
    QVERIFY(!services.CallAloud(QStringLiteral("B, 7")));
    QVERIFY(!services.CallAloud(QStringLiteral("I, 16")));
}

QTEST_MAIN(tst_CallerVoice)
#include "tst_callervoice.moc"
