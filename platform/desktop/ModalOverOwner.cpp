// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "ModalOverOwner.h"

#include "Logging.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <wayland-client.h>

#include <cstring>

namespace bingo {

namespace {

// GNOME's gtk_shell1 and its gtk_surface1, version 1, as far as the game
// speaks them. The protocol is GNOME's own and no Debian package ships its
// description for a client, so the tables are written out here; what counts
// is the order of the messages and their arguments.
const wl_interface *noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

const wl_message gtkSurfaceRequests[] = {
    {"set_dbus_properties", "?s?s?s?s?s?s", noTypes},
    {"set_modal", "", noTypes},
    {"unset_modal", "", noTypes},
    {"present", "u", noTypes},
};
const wl_message gtkSurfaceEvents[] = {{"configure", "a", noTypes}};
const wl_interface gtkSurfaceInterface = {"gtk_surface1",     1, 4,
                                          gtkSurfaceRequests, 1, gtkSurfaceEvents};
enum GtkSurfaceRequest { SetModal = 1 };

const wl_interface *getGtkSurfaceTypes[] = {&gtkSurfaceInterface, &wl_surface_interface};
const wl_message gtkShellRequests[] = {{"get_gtk_surface", "no", getGtkSurfaceTypes}};
const wl_message gtkShellEvents[] = {{"capabilities", "u", noTypes}};
const wl_interface gtkShellInterface = {"gtk_shell1", 1, 1, gtkShellRequests, 1, gtkShellEvents};
enum GtkShellRequest { GetGtkSurface = 0 };

// Qt's Wayland objects: the connection (window null) or a window's surface.
// Only the public entry to Qt's platform interface and its virtual calls are
// used, so the game stays bound to Qt's public ABI; the sanitizer build's
// vptr check would reach for the interface's private type information.
__attribute__((no_sanitize("vptr"))) void *WaylandObject(const QByteArray &name,
                                                         QWindow *window = nullptr)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!native)
        return nullptr;
    return window ? native->nativeResourceForWindow(name, window)
                  : native->nativeResourceForIntegration(name);
}

// The compositor's gtk_shell1, if it has one, on an event queue of the
// game's own: Qt reads its own queue, which knows nothing of these objects,
// and nothing they send is of any use to the game.
struct GtkShell {
    wl_display *display = nullptr;
    wl_event_queue *queue = nullptr;
    wl_proxy *shell = nullptr;
    bool dialogs = false; // the compositor offers xdg_wm_dialog_v1
};

// From 6.8 on, Qt tells the compositor itself that a modal box is modal,
// through the xdg_wm_dialog_v1 of the compositors that have it (GNOME 48's
// mutter does); the game then has nothing to add.
bool QtSaysModal(const GtkShell &shell)
{
    return shell.dialogs && QLibraryInfo::version() >= QVersionNumber(6, 8);
}

GtkShell BindGtkShell()
{
    GtkShell found;
    found.display = static_cast<wl_display *>(WaylandObject(QByteArrayLiteral("wl_display")));
    if (!found.display)
        return found;
    found.queue = wl_display_create_queue(found.display);
    auto *display = static_cast<wl_display *>(wl_proxy_create_wrapper(found.display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(display), found.queue);
    wl_registry *registry = wl_display_get_registry(display);
    wl_proxy_wrapper_destroy(display);
    static const wl_registry_listener listener = {
        [](void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t) {
            auto *shell = static_cast<GtkShell *>(data);
            if (std::strcmp(interface, "xdg_wm_dialog_v1") == 0)
                shell->dialogs = true;
            if (!shell->shell && std::strcmp(interface, gtkShellInterface.name) == 0)
                shell->shell = static_cast<wl_proxy *>(
                    wl_registry_bind(registry, name, &gtkShellInterface, 1));
        },
        [](void *, wl_registry *, uint32_t) {},
    };
    wl_registry_add_listener(registry, &listener, &found);
    if (wl_display_roundtrip_queue(found.display, found.queue) < 0)
        qCWarning(lcBingo) << "the Wayland compositor did not answer for its globals";
    wl_registry_destroy(registry);
    if (found.shell && QtSaysModal(found)) {
        wl_proxy_destroy(found.shell);
        found.shell = nullptr;
        qCDebug(lcBingo) << "modal boxes: told by Qt through xdg_wm_dialog_v1";
    } else {
        qCDebug(lcBingo) << "gtk_shell1 for modal boxes:" << (found.shell ? "offered" : "none");
    }
    return found;
}

const GtkShell &Shell()
{
    static const GtkShell shell = BindGtkShell();
    return shell;
}

// A box is told it is modal each time it is shown, after Qt has made it a
// toplevel and before its first picture, which is when mutter places it. A
// box minimised on Wayland is shown again on a new wl_surface, which has to
// be told anew; a surface already told is never told twice, since asking
// twice on one surface would be a protocol error, which ends the game.
class ModalMark final : public QObject {
public:
    explicit ModalMark(QWidget *box) : QObject(box), m_box(box) {}
    ~ModalMark() override { Forget(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::Show && !event->spontaneous()) {
            if (QWindow *window = m_box->windowHandle())
                window->installEventFilter(this);
        } else if (event->type() == QEvent::Expose && watched == m_box->windowHandle()) {
            watched->removeEventFilter(this);
            Tell(static_cast<QWindow *>(watched));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Tell(QWindow *window)
    {
        const GtkShell &shell = Shell();
        if (!shell.shell)
            return;
        auto *surface =
            static_cast<wl_surface *>(WaylandObject(QByteArrayLiteral("surface"), window));
        if (!surface || surface == m_toldSurface)
            return;
        Forget();
        m_toldSurface = surface;
        m_gtkSurface = wl_proxy_marshal_constructor(shell.shell, GetGtkSurface,
                                                    &gtkSurfaceInterface, nullptr, surface);
        wl_proxy_marshal(m_gtkSurface, SetModal);
        wl_display_flush(shell.display);
    }

    void Forget()
    {
        if (!m_gtkSurface)
            return;
        wl_display_dispatch_queue_pending(Shell().display, Shell().queue);
        wl_proxy_destroy(m_gtkSurface);
        m_gtkSurface = nullptr;
    }

    QWidget *m_box;
    wl_surface *m_toldSurface = nullptr;
    wl_proxy *m_gtkSurface = nullptr;
};

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// xdg_toplevel's requests, as numbered by xdg-shell, on Qt's own object.
enum XdgToplevelRequest { SetMaxSize = 7, SetMinSize = 8 };

// A size of the window in the compositor's units, as Qt gives its own: the
// window's pixels scaled by Qt's factor alone (QT_SCALE_FACTOR), not by the
// output's scale, which the compositor applies itself.
__attribute__((no_sanitize("vptr"))) QSize CompositorUnits(QWindow *window, QSize size)
{
    const QPlatformWindow *native = window->handle();
    const qreal scale = native ? window->devicePixelRatio() / native->devicePixelRatio() : 1;
    return (QSizeF(size) * scale).toSize();
}

// The compositor is told the window's fixed size as its least and greatest.
void TellFixedSize(QWidget *widget)
{
    QWindow *window = widget->windowHandle();
    if (!window || widget->minimumSize() != widget->maximumSize())
        return;
    auto *toplevel =
        static_cast<wl_proxy *>(WaylandObject(QByteArrayLiteral("xdg_toplevel"), window));
    if (!toplevel)
        return;
    const QSize size = CompositorUnits(window, widget->minimumSize());
    wl_proxy_marshal(toplevel, SetMinSize, size.width(), size.height());
    wl_proxy_marshal(toplevel, SetMaxSize, size.width(), size.height());
}

// Each time the window is shown it comes up normal, at its own size,
// whatever a compositor made of it before it was hidden: Qt would ask a
// new toplevel for the state it had. Its native bounds are opened; its
// fixed size is told as it is first exposed, after Qt has made the
// toplevel and before the first picture, on which the compositor places it.
class CompositorSizes final : public QObject {
public:
    explicit CompositorSizes(QWidget *window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show && !event->spontaneous()) {
            const Qt::WindowStates stretched = Qt::WindowMaximized | Qt::WindowFullScreen;
            if (m_window->windowState() & stretched)
                m_window->setWindowState(m_window->windowState() & ~stretched);
            if (m_window->minimumSize() == m_window->maximumSize())
                m_window->resize(m_window->minimumSize());
            OpenNativeBounds(m_window);
            if (QWindow *window = m_window->windowHandle())
                window->installEventFilter(this);
        } else if (event->type() == QEvent::Expose && watched == m_window->windowHandle()) {
            watched->removeEventFilter(this);
            TellFixedSize(m_window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
};

// xdg-shell has no modal box, and some compositors (sway, KDE's kwin)
// raise and focus the window under a box when it is clicked: the box is
// buried, its keys go to a window that takes none, and the game goes on
// unanswered. A compositor need not honour a request for the focus (sway
// only marks the window urgent), but every one shows a new window on top
// and focuses it: the box, hidden, is mapped anew by the game's services
// (they show an unanswered box again), as a minimised box is.
void ComeBackOnTop(QWidget *box)
{
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, box, [box](QWindow *now) {
        if (!now || now == box->windowHandle() || !box->isVisible()
            || QApplication::activeModalWidget() != box)
            return;
        qCDebug(lcBingo) << box << "buried by a click on" << now << ": mapped anew";
        QMetaObject::invokeMethod(
            box,
            [box] {
                if (box->isVisible() && QApplication::activeModalWidget() == box
                    && QGuiApplication::focusWindow() != box->windowHandle())
                    box->hide();
            },
            Qt::QueuedConnection);
    });
}

} // namespace

void KeepModalOverOwner(QWidget *box)
{
    if (!OnWayland())
        return;
    box->installEventFilter(new ModalMark(box));
    ComeBackOnTop(box);
}

void TakeCompositorSizes(QWidget *window)
{
    if (OnWayland())
        window->installEventFilter(new CompositorSizes(window));
}

void OpenNativeBounds(QWidget *widget)
{
    QWindow *window = widget->windowHandle();
    const QSize open(QWINDOWSIZE_MAX, QWINDOWSIZE_MAX);
    if (!OnWayland() || !window
        || (window->minimumSize().isNull() && window->maximumSize() == open))
        return;
    window->setMinimumSize(QSize(0, 0));
    window->setMaximumSize(open);
    // Qt has told the compositor the open bounds along with them.
    TellFixedSize(widget);
}

} // namespace bingo
