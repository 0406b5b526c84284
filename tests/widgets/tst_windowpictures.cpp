// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// Each window shows its picture, pixel for pixel, wherever no control covers
// it: the pixels the build wrote are read back in the layout they were
// written in.
#include "Fixture.h"
#include "Pictures.h"

#include <QTest>

using namespace bingo;

namespace {

// The picture's pixel at (x, y), read from its bytes as the layout says.
QRgb PixelOf(const Picture &picture, int x, int y)
{
    // Rows start BytesPerLine apart, whatever the width needs. Widening y first keeps the product
    // from overflowing an int.
    const auto *row = reinterpret_cast<const unsigned char *>(picture.Pixels)
                      + qsizetype(y) * picture.BytesPerLine;
    switch (picture.Format) {
    // Three bytes a pixel in the order red, green, blue: x = 2 reads bytes 6, 7 and 8.
    case PixelFormat::Rgb888: return qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
    case PixelFormat::Rgb32: break;
    }
    // The pixel is one 32-bit word in the machine's own byte order. Its top byte is forced to ff,
    // so that it compares equal to an opaque pixel of the grab.
    return 0xff000000u | reinterpret_cast<const quint32 *>(row)[x];
}

} // namespace

class tst_WindowPictures : public QObject {
    Q_OBJECT
private slots:
    void backgroundIsThePicture_data();
    void backgroundIsThePicture();
};

void tst_WindowPictures::backgroundIsThePicture_data()
{
    QTest::addColumn<bool>("play");
    QTest::newRow("Choose Numbers") << false;
    QTest::newRow("Play Bingo!") << true;
}

void tst_WindowPictures::backgroundIsThePicture()
{
    QFETCH(bool, play);
    Game game;
    QWidget *window = game.chooser.get();
    const Picture *picture = &ChoosePicture;
    if (play) {
        window = game.start();
        picture = &PlayPicture;
    }
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage shot = window->grab().toImage();
    // Equal sizes also mean one image pixel per widget unit, which the comparison by coordinates
    // below depends on.
    QCOMPARE(shot.size(), window->size());

    // Direct children only, since their geometry is in the window's coordinates; a deeper child's
    // would be relative to its own parent.
    QRegion covered;
    for (const QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            covered += child->geometry();
    // Keeping to the smaller of window and picture stops PixelOf() from reading beyond the
    // picture's bytes.
    const QRegion background = QRegion(QRect(0, 0, qMin(shot.width(), picture->Width),
                                             qMin(shot.height(), picture->Height)))
                               - covered;
    // Counted so that a window wholly covered by controls cannot pass with nothing compared.
    qsizetype compared = 0;
    for (const QRect &part : background) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                if (shot.pixel(x, y) != PixelOf(*picture, x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, the picture's is %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(shot.pixel(x, y), 8, 16)
                                         .arg(PixelOf(*picture, x, y), 8, 16)));
                ++compared;
            }
        }
    }
    // Most of each window is background.
    QVERIFY2(compared > qsizetype(shot.width()) * shot.height() / 2,
             qPrintable(QString::number(compared)));
}

QTEST_MAIN(tst_WindowPictures)
#include "tst_windowpictures.moc"
