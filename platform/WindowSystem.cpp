#include "WindowSystem.h"

#include "ProgramVersion.h"
#include "QtOptions.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

struct Attempt {
    bool reached = false;
    QByteArray failure; // why not, in the player's terms
};

// As the xcb plugin connects: -display, else DISPLAY.
Attempt TryX(int argc, char *argv[])
{
    QByteArray display = QtOptionValue(argc, argv, "display");
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return {false, "DISPLAY is not set"};
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return {reached, "the X display \"" + display + "\" does not answer"};
}

// As libwayland connects: WAYLAND_SOCKET, else the socket WAYLAND_DISPLAY
// names (wayland-0 when unset) in XDG_RUNTIME_DIR or at its absolute path.
Attempt TryWayland()
{
    // A socket handed over cannot be tried without using it up.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return {true, {}};
    const QByteArray name = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? qgetenv("WAYLAND_DISPLAY")
                                                                          : QByteArray("wayland-0");
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return {false, "XDG_RUNTIME_DIR, where the Wayland display \"" + name + "\" would be, is not set"};
        path = runtime + '/' + name;
    }
    const QByteArray failure = "the Wayland display \"" + name + "\" does not answer";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path)
        return {false, failure};
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {false, failure};
    const bool reached = connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return {reached, failure};
}

} // namespace

bool ChooseWindowSystem(int argc, char *argv[])
{
    QByteArray chosen = QtOptionValue(argc, argv, "platform");
    if (chosen.isEmpty())
        chosen = qgetenv("QT_QPA_PLATFORM");
    const bool playerChose = !chosen.isEmpty();
    const QByteArrayList platforms = playerChose ? chosen.split(';') : QByteArrayList{"xcb", "wayland"};

    // Qt takes the first platform that starts; the game tries displays in
    // that order and, like Qt, goes no further than the first that answers.
    QByteArrayList failures;
    for (qsizetype i = 0; i < platforms.size(); ++i) {
        const QByteArray name = platforms[i].split(':').first();
        Attempt attempt{false, "no platform is named in \"" + chosen + "\""};
        if (name == "xcb")
            attempt = TryX(argc, argv);
        else if (name.startsWith("wayland"))
            attempt = TryWayland();
        else if (!name.isEmpty()) // offscreen, minimal, vnc...: no display to try
            attempt.reached = true;
        if (attempt.reached) {
            // What could not be reached is left out, so Qt warns of none of it.
            if (!playerChose)
                qputenv("QT_QPA_PLATFORM", platforms.mid(i).join(';'));
            return true;
        }
        if (!failures.contains(attempt.failure))
            failures.append(attempt.failure);
    }
    std::fprintf(stderr, "%s: needs a graphical session to start (%s)\n", BINGO_PROGRAM_NAME,
                 failures.join("; ").constData());
    return false;
}
