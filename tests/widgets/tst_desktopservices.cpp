// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "DesktopServices.h"
#include "KeyEvents.h"
#include "ModalBoxAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace bingo;

Q_DECLARE_METATYPE(Qt::Key)

// The game's two boxes as the desktop shows them: the outcome's, which only
// closes, and "Play again?", which takes Yes or No and nothing else.
class tst_DesktopServices : public QObject {
    Q_OBJECT
private slots:
    void questionBoxAnswersOnlyToYesOrNo();
    void winnerBoxClosesLikeOk();
    void boxHiddenUnansweredComesBack_data();
    void boxHiddenUnansweredComesBack();
    void okTickIsFusionsOwn_data();
    void okTickIsFusionsOwn();
    void heldKeyDoesNotAnswerABox_data();
    void heldKeyDoesNotAnswerABox();
};

void tst_DesktopServices::questionBoxAnswersOnlyToYesOrNo()
{
    auto box = DesktopServices::MakeQuestionBox(nullptr, QStringLiteral("Play again?"),
                                                QStringLiteral("Continue"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Continue"));
    QCOMPARE(box->text(), QStringLiteral("Play again?"));
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    const QList<QAbstractButton *> buttons = box->buttons();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Yes"));
    QCOMPARE(box->buttonRole(box->defaultButton()), QMessageBox::YesRole);

    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QTest::keyClick(box.get(), Qt::Key_Escape);
    QVERIFY(box->isVisible());
    QVERIFY(!box->close());
    QVERIFY(box->isVisible());
    QVERIFY(!box->clickedButton());

    // The real question, run modally. Pins Escape and a close request as no
    // answer: the question has two answers and the game acts on nothing else.
    DesktopServices services;
    ModalBoxAnswer no;
    no.key(Qt::Key_Escape).close().click(QStringLiteral("no")).start();
    const bool afterNo =
        services.AskYesNo(nullptr, QStringLiteral("Play again?"), QStringLiteral("Continue"));
    QVERIFY2(no.done(), no.report());
    QCOMPARE(no.title(), QStringLiteral("Continue"));
    QCOMPARE(afterNo, false);

    ModalBoxAnswer enter;
    enter.key(Qt::Key_Return).start(); // Yes is the default
    const bool afterEnter =
        services.AskYesNo(nullptr, QStringLiteral("Play again?"), QStringLiteral("Continue"));
    QVERIFY2(enter.done(), enter.report());
    QCOMPARE(afterEnter, true);
}

void tst_DesktopServices::winnerBoxClosesLikeOk()
{
    auto box = DesktopServices::MakeMessageBox(nullptr, QStringLiteral("You got Bingo!! You WON!"),
                                               QStringLiteral("Winner"));
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->standardButtons(), QMessageBox::Ok);
    // Pins any close of the winner's box as OK: its answer is not used.
    DesktopServices services;
    ModalBoxAnswer close;
    close.close().start();
    services.ShowMessage(nullptr, QStringLiteral("Computer gets  bingo, you lose"),
                         QStringLiteral("Loser"));
    QVERIFY2(close.done(), close.report());
    QCOMPARE(close.title(), QStringLiteral("Loser"));
    QVERIFY(!QApplication::activeModalWidget());
}

// The tick the outcome box's OK carries is Fusion's own, at every size and
// scale the button may ask for.
void tst_DesktopServices::okTickIsFusionsOwn_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("16 at 1") << 16 << 1.0;
    QTest::newRow("16 at 1.5") << 16 << 1.5;
    QTest::newRow("16 at 2") << 16 << 2.0;
    QTest::newRow("24 at 1") << 24 << 1.0;
    QTest::newRow("32 at 1") << 32 << 1.0;
    QTest::newRow("64 at 3") << 64 << 3.0;
}

void tst_DesktopServices::okTickIsFusionsOwn()
{
    QFETCH(int, side);
    QFETCH(qreal, scale);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    QVERIFY(fusion);
    const QIcon own = fusion->standardIcon(QStyle::SP_DialogOkButton);
    const QIcon tick = DesktopServices::OkTick();
    const QSize size(side, side);
    const QImage expected = own.pixmap(size, scale).toImage();
    QVERIFY(!expected.isNull());
    QCOMPARE(tick.pixmap(size, scale).toImage(), expected);
}

void tst_DesktopServices::heldKeyDoesNotAnswerABox_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("modifiers");
    for (bool question : {false, true}) {
        const char *box = question ? "Play again?" : "Winner";
        QTest::addRow("%s, Return", box) << question << Qt::Key_Return << int(Qt::NoModifier);
        QTest::addRow("%s, keypad Enter", box)
            << question << Qt::Key_Enter << int(Qt::KeypadModifier);
        QTest::addRow("%s, Space", box) << question << Qt::Key_Space << int(Qt::NoModifier);
    }
}

// The key that daubed the winning cell may still be held as the boxes open:
// its repeats answer neither of them. A fresh press does.
void tst_DesktopServices::heldKeyDoesNotAnswerABox()
{
    QFETCH(bool, question);
    QFETCH(Qt::Key, key);
    QFETCH(int, modifiers);
    std::unique_ptr<QMessageBox> box =
        question
            ? DesktopServices::MakeQuestionBox(nullptr, QStringLiteral("Play again?"),
                                               QStringLiteral("Continue"))
            : DesktopServices::MakeMessageBox(nullptr, QStringLiteral("You got Bingo!! You WON!"),
                                              QStringLiteral("Winner"));
    box->show();
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    QVERIFY(QApplication::focusWidget());
    for (int i = 0; i < 5; ++i)
        Key(key, Qt::KeyboardModifiers(modifiers), true);
    QVERIFY(box->isVisible());
    QVERIFY(!box->clickedButton());
    Key(key, Qt::KeyboardModifiers(modifiers));
    QVERIFY(!box->isVisible());
    QVERIFY(box->clickedButton());
    QCOMPARE(box->clickedButton()->objectName() == QLatin1String("yes"), question);
}

void tst_DesktopServices::boxHiddenUnansweredComesBack_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("yes");
    QTest::newRow("outcome, OK") << false << QString() << false;
    QTest::newRow("question, Yes") << true << QStringLiteral("yes") << true;
    QTest::newRow("question, No") << true << QStringLiteral("no") << false;
}

// Pins a box hidden with no button pressed (on native Wayland, a minimised
// box, hidden to be mapped anew) as unanswered: it is shown again, and only
// its button answers it.
void tst_DesktopServices::boxHiddenUnansweredComesBack()
{
    QFETCH(bool, question);
    QFETCH(QString, button);
    QFETCH(bool, yes);
    DesktopServices services;
    QStringList seen;
    QTimer hider;
    hider.callOnTimeout([&] {
        QWidget *open = QApplication::activeModalWidget();
        if (!open || !open->isVisible())
            return;
        seen << open->windowTitle();
        if (seen.size() < 3) {
            open->hide();
            return;
        }
        hider.stop();
        auto *box = qobject_cast<QMessageBox *>(open);
        QAbstractButton *answer = button.isEmpty() ? box->buttons().constFirst()
                                                   : open->findChild<QAbstractButton *>(button);
        answer->click();
    });
    hider.start(20);
    QTimer::singleShot(5000, &hider, [&] {
        // A box that stayed hidden: the test ends rather than hangs.
        if (QWidget *open = QApplication::activeModalWidget())
            open->close();
        seen << QStringLiteral("lost");
    });
    bool answered = false;
    if (question)
        answered =
            services.AskYesNo(nullptr, QStringLiteral("Play again?"), QStringLiteral("Continue"));
    else
        services.ShowMessage(nullptr, QStringLiteral("You got Bingo!! You WON!"),
                             QStringLiteral("Winner"));
    const QString title = question ? QStringLiteral("Continue") : QStringLiteral("Winner");
    QCOMPARE(seen, QStringList({title, title, title}));
    QCOMPARE(answered, yes);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(tst_DesktopServices)
#include "tst_desktopservices.moc"
