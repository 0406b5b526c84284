// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "FixedWindow.h"

#include "ModalOverOwner.h"
#include "Twips.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include <sys/mman.h>
#include <unistd.h>

namespace bingo {

namespace {

// The most lines of the screen's own pixels the picture is drawn in at once.
constexpr int BandLines = 32;

// Hands back to the system the whole pages of pixels that lie in the
// program's read-only data: nothing ever writes them, so the next drawing
// faults the very same bytes in again from the program file.
void ReleaseProgramPages(const uchar *pixels, qsizetype bytes)
{
    const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<quintptr>(pixels) + page - 1) & ~(page - 1);
    const auto end =
        (reinterpret_cast<quintptr>(pixels) + static_cast<quintptr>(bytes)) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED);
}

} // namespace

FixedWindow::FixedWindow(const QString &caption, int clientWidthTwips, int clientHeightTwips,
                         const Picture &picture)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::MSWindowsFixedSizeDialogHint),
      m_picture(ImageOf(picture)),
      // The picture's mean colour, averaged when the picture was drawn.
      m_beyondPicture(QColor::fromRgb(picture.MeanPixel))
{
    setWindowTitle(caption);
    setFixedSize(Pixels(clientWidthTwips), Pixels(clientHeightTwips));
    TakeCompositorSizes(this);
}

QImage FixedWindow::ImageOf(const Picture &picture)
{
    return QImage(reinterpret_cast<const uchar *>(picture.Pixels), picture.Width, picture.Height,
                  picture.BytesPerLine,
                  picture.Format == PixelFormat::Rgb888 ? QImage::Format_RGB888
                                                        : QImage::Format_RGB32);
}

void FixedWindow::paintEvent(QPaintEvent *event)
{
    // One picture pixel to one design pixel; on a scaled screen it is drawn
    // smoothly at that scale rather than blocky.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect picture(QPoint(0, 0), m_picture.size());
    // The picture's pixels are not the window's (three bytes, or a scale),
    // so Qt converts them line by line, and it hands more than a few dozen
    // lines to its pool of threads and waits for them: where no thread can
    // be started, under a tight memory limit, it waits for ever. A band of
    // a few lines it converts on this thread, and no thread is ever needed.
    const qreal ratio = painter.device()->devicePixelRatio();
    const int band = std::max(1, int(BandLines / ratio));
    for (const QRect &part : event->region() & picture) {
        for (int top = part.top(); top <= part.bottom(); top += band) {
            const QRect lines(part.left(), top, part.width(),
                              std::min(band, part.bottom() + 1 - top));
            painter.setClipRect(lines);
            if (ratio != 1)
                painter.drawImage(picture, m_picture);
            else
                painter.drawImage(lines.topLeft(), m_picture, lines);
        }
    }
    painter.setClipping(false);
    // A manager that forces a larger size past the fixed one (and past the
    // game's return to it) sees the picture's own colour beyond it, not the
    // bare grey of a window that nothing has drawn.
    for (const QRect &part : event->region() - picture)
        painter.fillRect(part, m_beyondPicture);
}

QColor FixedWindow::beyondPictureColour() const
{
    return m_beyondPicture;
}

void FixedWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Hidden by the game (not minimised), the window is drawn again only
    // once it is shown again, and then wholly: neither its picture nor its
    // window-sized backing store need stay resident meanwhile. Qt makes the
    // store its full size again, and repaints all of it, at the next paint.
    if (event->spontaneous())
        return;
    ReleaseProgramPages(m_picture.constBits(), m_picture.sizeInBytes());
    if (QBackingStore *store = backingStore())
        store->resize(QSize(1, 1));
}

void FixedWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Some managers focus only what the pointer is over (fvwm), or no new
    // window of a program that has one already (openbox): the window asks
    // for the focus, and Qt sends the request once the window is mapped.
    activateWindow();
}

} // namespace bingo
