// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "ClockRandom.h"
#include "ScriptedRandom.h"

#include <QTest>

#include <array>
#include <cmath>
#include <limits>

using namespace bingo;

// Checks that the random source yields values from 0 up to but not including 1, so that scaling
// and rounding down cannot leave the range. The fixed rows hand chosen 64-bit patterns to
// UnitInterval() and compare the place and number they lead to. The last test draws from a source
// seeded by the clock and looks at the spread.
class tst_ClockRandom : public QObject {
    Q_OBJECT
private slots:
    void staysBelowOneAtTheEnginesExtremes_data();
    void staysBelowOneAtTheEnginesExtremes();
    void drawsCoverEveryNumberAndStayInRange();
};

void tst_ClockRandom::staysBelowOneAtTheEnginesExtremes_data()
{
    QTest::addColumn<quint64>("bits");
    QTest::addColumn<int>("place");  // floor(x * 15)
    QTest::addColumn<int>("number"); // floor(x * 75) + 1

    QTest::newRow("lowest output") << quint64(0) << 0 << 1;
    QTest::newRow("highest output") << std::numeric_limits<quint64>::max() << 14 << 75;
    // With the low 11 bits cleared, 53 remain, as many as a double holds exactly. The result must
    // match the row above.
    QTest::newRow("highest output's lower bits ignored")
        << (std::numeric_limits<quint64>::max() & ~0x7FFull) << 14 << 75;
    // Just under 0.5: times 15 is a little below 7.5, so place 7, and times 75 a little below
    // 37.5, so number 38.
    QTest::newRow("just below one half") << (quint64(1) << 63) - 1 << 7 << 38;
}

void tst_ClockRandom::staysBelowOneAtTheEnginesExtremes()
{
    QFETCH(quint64, bits);
    QFETCH(int, place);
    QFETCH(int, number);

    const double x = ClockRandom::UnitInterval(bits);
    QVERIFY(x >= 0.0 && x < 1.0);
    QCOMPARE(static_cast<int>(std::floor(x * 15)), place);
    QCOMPARE(static_cast<int>(std::floor(x * 75)) + 1, number);

    // The same through the draw the rules make.
    ScriptedRandom scripted;
    scripted.script(x);
    // DrawBelow() must agree with the rounding written out above.
    QCOMPARE(bingo::DrawBelow(scripted, 15), place);
}

void tst_ClockRandom::drawsCoverEveryNumberAndStayInRange()
{
    ClockRandom random;
    random.seedFromClock();
    std::array<int, 75> counts{};
    for (int i = 0; i < 75000; ++i) {
        const double x = random.next();
        QVERIFY(x >= 0.0 && x < 1.0);
        // Each round draws twice, but only this second draw is counted, which makes 75000 counted
        // draws.
        const int drawn = bingo::DrawBelow(random, 75);
        QVERIFY2(drawn >= 0 && drawn < 75, qPrintable(QStringLiteral("drew %1").arg(drawn)));
        ++counts[drawn];
    }
    // Each number is expected 1000 times; 700 is over nine standard deviations below.
    for (int n = 0; n < 75; ++n)
        QVERIFY2(counts[n] > 700,
                 qPrintable(QStringLiteral("%1 drawn %2 times").arg(n + 1).arg(counts[n])));
}

QTEST_APPLESS_MAIN(tst_ClockRandom)
#include "tst_clockrandom.moc"
