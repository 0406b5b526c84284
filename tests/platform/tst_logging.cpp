// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Logging.h"
#include "Translations.h"

#include <QLocale>
#include <QTest>

using namespace bingo;

// The game's category is quiet in a normal run and tells of its fallbacks
// when asked to (QT_LOGGING_RULES, here the same rules set in code).
class tst_Logging : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every data row, including one that failed.
    void cleanup();
    void tellsOfTheLanguageFallback_data();
    void tellsOfTheLanguageFallback();

private:
    // Static because qInstallMessageHandler() takes a plain function pointer, which carries no
    // object. The messages are static for the same reason.
    static void Collect(QtMsgType type, const QMessageLogContext &context, const QString &text);
    static QStringList s_messages;
};

QStringList tst_Logging::s_messages;

void tst_Logging::Collect(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    // Keeps the game's own category and drops the rest, so that a message of Qt's cannot upset a
    // row that expects silence.
    if (qstrcmp(context.category, "bingo") == 0)
        s_messages.append(text);
}

void tst_Logging::cleanup()
{
    // A failed check leaves the test function at once, so the handler, the rules and the language
    // are put back here and not only at its end.
    qInstallMessageHandler(nullptr);
    QLoggingCategory::setFilterRules(QString());
    TranslateInto(QLocale(QLocale::English));
}

void tst_Logging::tellsOfTheLanguageFallback_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("messages");

    // Two pieces of text, looked for separately, so the wording around them is free.
    const QStringList sv{QStringLiteral("no catalogue of the game's for \"sv\""),
                         QStringLiteral("the game speaks English for")};
    QTest::newRow("by default, warnings only") << QString() << "sv" << QStringList();
    QTest::newRow("debug asked for, a language the game lacks") << "bingo.debug=true"
                                                                << "sv" << sv;
    QTest::newRow("debug asked for, a language the game has") << "bingo.debug=true"
                                                              << "de" << QStringList();
    // Rules for Qt's categories must not switch on the game's.
    QTest::newRow("debug of another category") << "qt.*.debug=true"
                                               << "sv" << QStringList();
}

void tst_Logging::tellsOfTheLanguageFallback()
{
    QFETCH(QString, rules);
    QFETCH(QString, locale);
    QFETCH(QStringList, messages);

    // Checked before the row's rules are set: by default the category lets warnings through and
    // holds back debug messages.
    QVERIFY(!lcBingo().isDebugEnabled());
    QVERIFY(lcBingo().isWarningEnabled());
    QLoggingCategory::setFilterRules(rules);
    s_messages.clear();
    // The rules are set and the list emptied before the handler goes in, so only what
    // TranslateInto() reports is collected.
    qInstallMessageHandler(Collect);
    TranslateInto(QLocale(locale));
    qInstallMessageHandler(nullptr);

    const QString printed = s_messages.join(QLatin1Char('\n'));
    // Where no message is expected, nothing at all may have been collected; otherwise something
    // must have been, and the loop below looks for each piece.
    QVERIFY2(messages.isEmpty() == printed.isEmpty(), qPrintable(printed));
    for (const QString &message : messages)
        QVERIFY2(printed.contains(message), qPrintable(printed));
}

// Sets up a QCoreApplication, but no window system.
QTEST_GUILESS_MAIN(tst_Logging)
#include "tst_logging.moc"
