// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// The frame against window managers that offer what the design has not: a
// minimise, a maximise, a full screen, or a size forced past the fixed one;
// and a window the game hides a while comes back as it was.
#include "DesktopServices.h"
#include "FixedWindow.h"
#include "Fixture.h"
#include "Pictures.h"
#include "ReachableWindows.h"

#include <QBackingStore>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

using namespace bingo;

class tst_ReachableWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void comesBack_data();
    void comesBack();
    void forcedSizeShowsNoBareGrey();
    void hiddenWindowComesBackWhole();
};

void tst_ReachableWindows::initTestCase()
{
    KeepWindowsReachable();
}

void tst_ReachableWindows::comesBack_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::WindowState>("state");
    for (const char *window : {"Choose Numbers", "Play Bingo!", "message box"}) {
        QTest::addRow("%s minimised", window) << window << Qt::WindowMinimized;
        QTest::addRow("%s maximised", window) << window << Qt::WindowMaximized;
        QTest::addRow("%s full screen", window) << window << Qt::WindowFullScreen;
    }
}

// A window the manager minimises would leave the game running with nothing
// to reach; it comes straight back, and at its own size.
void tst_ReachableWindows::comesBack()
{
    QFETCH(QString, window);
    QFETCH(Qt::WindowState, state);
    Game game;
    game.pick(Game::PlayerPlace);
    std::unique_ptr<QMessageBox> box;
    QWidget *shown = game.chooser.get();
    if (window == QLatin1String("Play Bingo!")) {
        game.chooser->show();
        game.chooser->cmdplay->click();
        shown = game.play();
    } else if (window == QLatin1String("message box")) {
        box = DesktopServices::MakeMessageBox(nullptr, QStringLiteral("text"),
                                              QStringLiteral("Winner"));
        shown = box.get();
    }
    QVERIFY(shown);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QSize size = shown->size();
    shown->setWindowState(state);
    QTRY_COMPARE(shown->windowState(), Qt::WindowNoState);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->size(), size);
}

// A size forced past the fixed one shows the picture's colour beyond the
// picture, not the palette's grey that no paint has covered.
void tst_ReachableWindows::forcedSizeShowsNoBareGrey()
{
    Game game;
    frmChooseNum &window = *game.chooser;
    const QSize designed = window.size();
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.resize(designed.width() + 300, designed.height() + 200);
    const QImage shot = window.grab().toImage();
    const QColor beyond = window.beyondPictureColour();
    QVERIFY(beyond != window.palette().color(QPalette::Window));
    const QPoint outside[] = {{designed.width() + 150, 10},
                              {10, designed.height() + 100},
                              {shot.width() - 1, shot.height() - 1}};
    for (const QPoint &point : outside)
        QCOMPARE(shot.pixelColor(point), beyond);
    // Inside, the picture is as it was.
    const QImage picture = FixedWindow::ImageOf(ChoosePicture);
    QCOMPARE(shot.pixelColor(2, 2), picture.pixelColor(2, 2));
}

// A window the game hides gives up its backing store meanwhile; shown
// again, it is drawn whole into a store of its full size.
void tst_ReachableWindows::hiddenWindowComesBackWhole()
{
    Game game;
    frmChooseNum &window = *game.chooser;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const QSize full = window.backingStore()->size();
    const QImage before = window.screen()->grabWindow(window.winId()).toImage();
    QVERIFY(!before.isNull());
    window.hide();
    QVERIFY(window.backingStore()->size().width() < full.width());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.backingStore()->size(), full);
    QCoreApplication::processEvents();
    QCOMPARE(window.screen()->grabWindow(window.winId()).toImage(), before);
}

QTEST_MAIN(tst_ReachableWindows)
#include "tst_reachablewindows.moc"
