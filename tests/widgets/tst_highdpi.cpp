// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "Fixture.h"
#include "Ink.h"

#include <QImage>
#include <QPixmap>

#include <cmath>

using namespace bingo;

namespace {

// Runs both windows at the scale set in QT_SCALE_FACTOR and checks that grabbed images grow by
// that factor while widget sizes stay put, that controls stand where the design tables put them,
// and that pictures and text gain real detail. Widget geometry is in logical pixels and grabs are
// in device pixels, so the factor is applied where one is turned into the other. Each test builds
// its own Game, so none depends on another having run.
double Factor()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

// Share of 2x2 blocks in a region whose four pixels are not all the same: a
// picture drawn smoothly at twice its size has many, one doubled by copying
// pixels has none.
double NonUniformBlocks(const QImage &image, const QRect &region)
{
    int blocks = 0;
    int mixed = 0;
    // QRect's bottom() and right() are the last pixels inside, so an odd row or column left over
    // is dropped: five rows from 0 give blocks at 0 and 2. Blocks start at the region's own
    // corner, so for a doubled picture that corner must be even, or the blocks would straddle
    // copied pixels.
    for (int y = region.top(); y + 1 <= region.bottom(); y += 2) {
        for (int x = region.left(); x + 1 <= region.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            ++blocks;
            mixed += p != image.pixel(x + 1, y) || p != image.pixel(x, y + 1)
                     || p != image.pixel(x + 1, y + 1);
        }
    }
    // An empty region counts as 0.0, which fails the callers' lower limits instead of dividing by
    // zero.
    return blocks ? double(mixed) / blocks : 0.0;
}

// No two of these controls share a pixel.
bool Apart(const QList<QWidget *> &controls)
{
    // Geometry is relative to the parent, so the controls must share one; rectangles that merely
    // touch do not intersect.
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                return false;
    return true;
}

} // namespace

class tst_HighDpi : public QObject {
    Q_OBJECT
private slots:
    void windowsScaleByTheFactor();
    void layoutIsTheDesignsAtAnyScale();
    void picturesAndTextAreDrawnAtTheScreensResolution();
};

void tst_HighDpi::windowsScaleByTheFactor()
{
    Game game;
    frmPlayGame &play = *game.start();
    for (QWidget *window :
         {static_cast<QWidget *>(game.chooser.get()), static_cast<QWidget *>(&play)}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->devicePixelRatio(), Factor());
        const QImage image = Grab(window);
        // An image cannot hold part of a pixel, so the size rounds up: 377 at a scale of 1.5 is
        // 565.5, hence 566.
        QCOMPARE(image.width(), int(std::ceil(window->width() * Factor())));
        QCOMPARE(image.height(), int(std::ceil(window->height() * Factor())));
    }
    QCOMPARE(game.chooser->size(),
             QSize(Pixels(ChooseNumLayout::ClientWidth), Pixels(ChooseNumLayout::ClientHeight)));
    QCOMPARE(play.size(),
             QSize(Pixels(PlayGameLayout::ClientWidth), Pixels(PlayGameLayout::ClientHeight)));
}

void tst_HighDpi::layoutIsTheDesignsAtAnyScale()
{
    Game game;
    frmPlayGame &play = *game.start();
    QCOMPARE(play.lblNumX->geometry(), Designed(PlayGameLayout::Design("lblNumX")));
    QCOMPARE(play.lblbigono(4).geometry(),
             Designed(PlayGameLayout::Design("lblbigono"), 4, PlayGameLayout::PlayerStep));
    // Index 4 is the fifth row: 2040 + 4 × 500 = 4040 twips down.
    QCOMPARE(game.chooser->list(4, 4).geometry(),
             Designed(ChooseNumLayout::Design("cboO"), 4, ChooseNumLayout::RowStep));

    QList<QWidget *> cells{play.cmdEnd, play.cmdPause, play.lblNumX};
    for (int k = 0; k < 5; ++k) {
        QList<QWidget *> row;
        for (int i = 1; i <= 15; ++i)
            row << &play.boardRow(k)(i);
        QVERIFY2(Apart(row), "board numbers overlap");
        QVERIFY(row.last()->geometry().right() < play.cmdEnd->x());
        for (int r = 0; r < 5; ++r)
            cells << &play.playerColumn(k)(r) << &play.computerColumn(k)(r);
    }
    QVERIFY2(Apart(cells), "cards, call display or buttons overlap");
    const QRect client(QPoint(), play.size());
    for (QWidget *cell : cells)
        QVERIFY(client.contains(cell->geometry()));

    // Every caption fits its control.
    for (Label *label : play.findChildren<Label *>())
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text())
                     <= label->contentsRect().width() + 1,
                 qPrintable(label->text()));
    for (QPushButton *button : game.chooser->findChildren<QPushButton *>())
        QVERIFY(button->sizeHint().width() <= button->width() + 8);
}

void tst_HighDpi::picturesAndTextAreDrawnAtTheScreensResolution()
{
    if (Factor() < 2)
        QSKIP("needs a scale of 2 or more to tell smooth drawing from copied pixels");
    Game game;
    frmPlayGame &play = *game.start();
    play.show();
    QVERIFY(QTest::qWaitForWindowExposed(&play));
    const QImage image = Grab(&play);
    // The picture between the two cards, where no control stands.
    const QRect background(int(20 * Factor()), int(200 * Factor()), int(160 * Factor()),
                           int(200 * Factor()));
    QVERIFY(NonUniformBlocks(image, background) > 0.3);
    // The player's numbers are drawn at the screen's resolution, not doubled.
    const QRect cell = play.lblbigbno(0).geometry();
    // Four device pixels are left out on every side, so the cell's own edge is not counted; at a
    // scale of 2 the corner stays even.
    const QRect inside(int(cell.x() * Factor()) + 4, int(cell.y() * Factor()) + 4,
                       int(cell.width() * Factor()) - 8, int(cell.height() * Factor()) - 8);
    QVERIFY(NonUniformBlocks(image, inside) > 0.05);
}

QTEST_MAIN(tst_HighDpi)
#include "tst_highdpi.moc"
