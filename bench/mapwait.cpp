// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// Starts a program and prints the milliseconds from its start until a window
// with the given title is mapped, and until the program's first drawing
// into that window reached the server (its first paint, on screen), then
// ends it. The X server tells us of every window made and mapped on the root
// window (SubstructureNotify) and of the first drawing into each (the DAMAGE
// extension), and each event is stamped with the monotonic clock the moment
// it arrives: no polling delay, and no hook in the program.
//   bench_mapwait TITLE TIMEOUT_SECONDS PROGRAM [ARGUMENTS...]
// prints "MAP_MS PAINT_MS".
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>

extern char **environ;

namespace {

double NowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

xcb_atom_t Atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

std::string Property(xcb_connection_t *c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
{
    xcb_get_property_reply_t *r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 1024), nullptr);
    std::string value;
    if (r && r->format == 8)
        value.assign(static_cast<const char *>(xcb_get_property_value(r)),
                     xcb_get_property_value_length(r));
    std::free(r);
    return value;
}

bool Viewable(xcb_connection_t *c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t *r =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool viewable = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(r);
    return viewable;
}

void End(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE TIMEOUT_SECONDS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const double timeoutMs = std::atof(argv[2]) * 1000;

    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    const xcb_atom_t netName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const uint32_t substructure = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &substructure);
    // A round trip, so the selection is in force before the program starts.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    auto titled = [&](xcb_window_t w) {
        const std::string net = Property(c, w, netName, utf8);
        return (net.empty() ? Property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : net) == title;
    };

    const double start = NowMs();
    pid_t child;
    if (posix_spawnp(&child, argv[3], nullptr, nullptr, argv + 3, environ) != 0) {
        std::perror(argv[3]);
        return 2;
    }

    // A window manager puts the client in a frame of its own; the client is
    // on screen once both are mapped, whichever comes last.
    std::map<xcb_window_t, xcb_window_t> clientOfFrame;
    std::map<xcb_window_t, double> firstDrawn;
    xcb_window_t waitingClient = XCB_WINDOW_NONE;
    xcb_window_t client = XCB_WINDOW_NONE;
    double mapped = -1;
    auto painted = [&] {
        const auto drawn = firstDrawn.find(client);
        return client != XCB_WINDOW_NONE && drawn != firstDrawn.end() ? drawn->second : -1.0;
    };
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while ((mapped < 0 || painted() < 0) && NowMs() - start < timeoutMs) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "%s ended before its window was mapped\n", argv[3]);
            return 1;
        }
        poll(&fd, 1, 10);
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            const double at = NowMs();
            const int type = event->response_type & 0x7f;
            if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                auto *e = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                firstDrawn.emplace(e->drawable, at);
            } else if (type == XCB_CREATE_NOTIFY) {
                // Watched from its making, so no drawing can come first.
                auto *e = reinterpret_cast<xcb_create_notify_event_t *>(event);
                xcb_damage_create(c, xcb_generate_id(c), e->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(c);
            } else if (type == XCB_REPARENT_NOTIFY) {
                auto *e = reinterpret_cast<xcb_reparent_notify_event_t *>(event);
                if (e->parent != root && titled(e->window)) {
                    clientOfFrame[e->parent] = e->window;
                    xcb_change_window_attributes(c, e->window, XCB_CW_EVENT_MASK, &structure);
                }
            } else if (type == XCB_MAP_NOTIFY && mapped < 0) {
                auto *e = reinterpret_cast<xcb_map_notify_event_t *>(event);
                const auto frame = clientOfFrame.find(e->window);
                if (e->window == waitingClient) {
                    mapped = at;
                    client = waitingClient;
                } else if (frame != clientOfFrame.end()) {
                    if (Viewable(c, frame->second)) {
                        mapped = at;
                        client = frame->second;
                    } else {
                        waitingClient = frame->second;
                    }
                } else if (e->event == root && titled(e->window)) {
                    mapped = at; // no window manager
                    client = e->window;
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(c))
            break;
    }
    End(child);
    xcb_disconnect(c);
    if (mapped < 0 || painted() < 0) {
        std::fprintf(stderr, "no window '%s' %s within %s s\n", title.c_str(),
                     mapped < 0 ? "mapped" : "painted", argv[2]);
        return 1;
    }
    std::printf("%.1f %.1f\n", mapped - start, painted() - start);
    return 0;
}
