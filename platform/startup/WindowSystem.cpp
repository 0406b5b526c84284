// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "WindowSystem.h"

#include "Logging.h"
#include "ProgramVersion.h"
#include "QtOptions.h"
#include "Translations.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QStringList>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace bingo {

namespace {

struct Attempt {
    bool reached = false;
    QString failure; // why not, in the player's terms
};

// Printed before the QApplication exists, so from the player's catalogue.
QString Text(const char *source)
{
    return CatalogueTexts(PlayerCatalogue(), "WindowSystem")(source);
}

// A display's name as the player gave it.
QString Named(const char *source, const QByteArray &name)
{
    return Text(source).arg(QString::fromLocal8Bit(name));
}

// As the xcb plugin connects: -display, else DISPLAY.
Attempt TryX(int argc, char *argv[])
{
    QByteArray display = QtOptionValue(argc, argv, "display");
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    if (display.isEmpty())
        //: Why the game cannot start: the environment variable DISPLAY (keep
        //: its name) names no X display.
        return {false, Text(QT_TRANSLATE_NOOP("WindowSystem", "DISPLAY is not set"))};
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (reached)
        return {true, {}};
    //: Why the game cannot start: %1 is the X display's name, such as ":0".
    return {false, Named(QT_TRANSLATE_NOOP("WindowSystem", "the X display \"%1\" does not answer"),
                         display)};
}

// As libwayland connects: WAYLAND_SOCKET, else the socket WAYLAND_DISPLAY
// names (wayland-0 when unset) in XDG_RUNTIME_DIR or at its absolute path.
Attempt TryWayland()
{
    // A socket handed over cannot be tried without using it up.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return {true, {}};
    const QByteArray name = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
                                ? qgetenv("WAYLAND_DISPLAY")
                                : QByteArray("wayland-0");
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            //: Why the game cannot start: the environment variable
            //: XDG_RUNTIME_DIR (keep its name) is not set, and the Wayland
            //: display %1, such as "wayland-0", is looked for there.
            return {false,
                    Named(QT_TRANSLATE_NOOP("WindowSystem", "XDG_RUNTIME_DIR, where the Wayland "
                                                            "display \"%1\" would be, is not set"),
                          name)};
        path = runtime + '/' + name;
    }
    const auto unanswered = [&name] {
        //: Why the game cannot start: %1 is the Wayland display's name, such as "wayland-0".
        const char *failure =
            QT_TRANSLATE_NOOP("WindowSystem", "the Wayland display \"%1\" does not answer");
        return Attempt{false, Named(failure, name)};
    };
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path)
        return unanswered();
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return unanswered();
    const bool reached =
        connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return reached ? Attempt{true, {}} : unanswered();
}

} // namespace

bool ChooseWindowSystem(int argc, char *argv[])
{
    QByteArray chosen = QtOptionValue(argc, argv, "platform");
    if (chosen.isEmpty())
        chosen = qgetenv("QT_QPA_PLATFORM");
    const bool playerChose = !chosen.isEmpty();
    const QByteArrayList platforms =
        playerChose ? chosen.split(';') : QByteArrayList{"xcb", "wayland"};

    // Qt takes the first platform that starts; the game tries displays in
    // that order and, like Qt, goes no further than the first that answers.
    QStringList failures;
    for (qsizetype i = 0; i < platforms.size(); ++i) {
        const QByteArray name = platforms[i].split(':').first();
        Attempt attempt;
        if (name.isEmpty())
            //: Why the game cannot start: %1 is what the player set as the
            //: platform (QT_QPA_PLATFORM or -platform), such as ";".
            attempt.failure =
                Named(QT_TRANSLATE_NOOP("WindowSystem", "no platform is named in \"%1\""), chosen);
        else if (name == "xcb")
            attempt = TryX(argc, argv);
        else if (name.startsWith("wayland"))
            attempt = TryWayland();
        else // offscreen, minimal, vnc...: no display to try
            attempt.reached = true;
        if (attempt.reached) {
            // What could not be reached is left out, so Qt warns of none of it.
            if (!playerChose)
                qputenv("QT_QPA_PLATFORM", platforms.mid(i).join(';'));
            qCDebug(lcBingo).noquote() << "window system" << platforms.mid(i).join(';');
            return true;
        }
        qCDebug(lcBingo).noquote() << "not" << name + ":" << attempt.failure;
        if (!failures.contains(attempt.failure))
            failures.append(attempt.failure);
    }
    //: Stands between two reasons why the game cannot start, as in
    //: "DISPLAY is not set; the Wayland display "wayland-0" does not answer".
    const QString between = Text(QT_TRANSLATE_NOOP("WindowSystem", "; "));
    //: One line on the terminal when no display can be reached: %1 is the
    //: program's name (keep it), %2 the reasons why.
    const QString line =
        Text(QT_TRANSLATE_NOOP("WindowSystem", "%1: needs a graphical session to start (%2)"))
            .arg(QStringLiteral(BINGO_PROGRAM_NAME), failures.join(between));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return false;
}

} // namespace bingo
