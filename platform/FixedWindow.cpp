#include "FixedWindow.h"

#include "Twips.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

#include <xcb/xcb.h>

#include <sys/mman.h>
#include <unistd.h>

namespace {

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// Qt never asks for this state, and a window manager drops _NET_WM_STATE when
// a window is withdrawn, so it is written again before every mapping.
void SkipTaskbar(WId window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip[] = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                               Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE || skip[0] == XCB_ATOM_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window);
    // Keep whatever states Qt itself has written.
    const auto cookie = xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 32);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    QList<xcb_atom_t> atoms;
    if (reply && reply->format == 32) {
        const auto *existing = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        atoms = QList<xcb_atom_t>(existing, existing + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    for (xcb_atom_t atom : skip)
        if (atom != XCB_ATOM_NONE && !atoms.contains(atom))
            atoms.append(atom);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.constData());
    xcb_flush(connection);
}

// Hands back to the system the whole pages of pixels that lie in the
// program's read-only data: nothing ever writes them, so the next drawing
// faults the very same bytes in again from the program file.
void ReleaseProgramPages(const uchar *pixels, qsizetype bytes)
{
    const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<quintptr>(pixels) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<quintptr>(pixels) + static_cast<quintptr>(bytes)) & ~(page - 1);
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
    if (painter.device()->devicePixelRatio() != 1) {
        painter.drawImage(picture, m_picture);
    } else {
        // The opaque controls leave a clip of many rectangles, and under such
        // a clip Qt spreads even a plain copy over its pool of threads,
        // starting them all; a copy per rectangle stays a copy on this thread.
        for (const QRect &part : event->region() & picture) {
            painter.setClipRect(part);
            painter.drawImage(part.topLeft(), m_picture, part);
        }
        painter.setClipping(false);
    }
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
    // The native window exists by now but is not mapped yet.
    if (testAttribute(Qt::WA_WState_Created))
        SkipTaskbar(winId());
    QWidget::showEvent(event);
    // A window left out of the task bar is no window to focus on its own
    // for some managers (openbox), and others focus only what the pointer is
    // over (fvwm): the window asks for the focus, and Qt sends the request
    // once the window is mapped.
    activateWindow();
}
