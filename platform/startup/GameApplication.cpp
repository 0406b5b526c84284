// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "GameApplication.h"

#include "AccessibleFactories.h"
#include "Logging.h"
#include "ProgramVersion.h"
#include "ReachableWindows.h"
#include "Translations.h"
#include "WindowIcon.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QThread>
#include <QWidget>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace bingo {

namespace {

// Written when a thread cannot start, when there may be no memory to make
// it in: made while there still is.
QByteArray NoThreadLine;
QtMessageHandler NextHandler = nullptr;

// Two threads can meet the same end at once (Qt's Wayland reader and the
// main thread each find the connection broken, and each say so before
// ending the process): the first says it, and any other waits, saying
// nothing, for the end the first is making.
void OnlyTheFirstToEnd()
{
    static std::atomic_flag ending = ATOMIC_FLAG_INIT;
    if (ending.test_and_set())
        for (;;)
            ::pause();
}

void OnQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Qt says so as a critical message, with the system's reason after it.
    if (message.startsWith(u"QThread::start: Thread creation error")) {
        OnlyTheFirstToEnd();
        // Qt's own data and threads are in the middle of things: nothing of
        // them is run down, the line is written and the process ends.
        const ssize_t written =
            ::write(STDERR_FILENO, NoThreadLine.constData(), size_t(NoThreadLine.size()));
        static_cast<void>(written);
        ::_exit(1);
    }
    // A broken Wayland connection: Qt ends the process right after saying so,
    // with status 1 or (Qt 6.8) 255; the game ends it with 1, as where no
    // display answers at all.
    if (message.startsWith(u"The Wayland connection ")) {
        OnlyTheFirstToEnd();
        NextHandler(type, context, message);
        ::_exit(1);
    }
    NextHandler(type, context, message);
}

// The most files the game has open at once beside those it was started with:
// the display's socket, the buses', fonts and pictures being read, and an
// eventfd for each thread (Qt's pool grows to one thread a core) and for the
// main one.
int FilesAtOnce()
{
    return 24 + QThread::idealThreadCount();
}

// The descriptors open below `limit`.
int OpenFiles(rlim_t limit)
{
    int open = 0;
    for (rlim_t fd = 0; fd < limit; ++fd)
        open += fcntl(int(fd), F_GETFD) != -1;
    return open;
}

// The game's icon at each size the program carries, drawn for that size.
// The pixmaps hold the program's own pixels, already as Qt keeps them: no
// PNG is decoded, and nothing is converted or copied, before the first
// window is shown.
QIcon GameIcon()
{
    QIcon icon;
    for (const IconPicture &picture : WindowIcon) {
        const QImage pixels(reinterpret_cast<const uchar *>(picture.Pixels), picture.Size,
                            picture.Size, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

} // namespace

void KeepToTheSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists())
        return;
    qCDebug(lcBingo) << "no session bus: none is started, and no screen reader hears the game";
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

bool MakeRoomForOpenFiles()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return true;
    // Past a few thousand there is room whatever is open, and no need to count.
    constexpr rlim_t Plenty = 4096;
    if (files.rlim_cur >= Plenty)
        return true;
    const int open = OpenFiles(files.rlim_cur);
    const rlim_t wanted = rlim_t(open + FilesAtOnce());
    if (files.rlim_cur >= wanted)
        return true;
    if (files.rlim_max == RLIM_INFINITY || files.rlim_max >= wanted) {
        files.rlim_cur = wanted;
        if (setrlimit(RLIMIT_NOFILE, &files) == 0)
            return true;
    }
    //: One line on the terminal when the limit of open files is too low: %1
    //: is the program's name (keep it), %2 how many files the game may keep
    //: open at once, %3 the limit ("ulimit -n" is a command, kept as it is)
    //: and %4 how many files were open already when the game started.
    const QString line =
        Translated(PlayerCatalogue(), "GameApplication",
                   QT_TRANSLATE_NOOP("GameApplication",
                                     "%1: cannot start: it needs %2 files open at once, and the "
                                     "limit of open files (ulimit -n) is %3 with %4 open already"))
            .arg(QStringLiteral(BINGO_PROGRAM_NAME))
            .arg(FilesAtOnce())
            .arg(qulonglong(files.rlim_max == RLIM_INFINITY ? files.rlim_cur : files.rlim_max))
            .arg(open);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return false;
}

void EndInOneLine()
{
    //: One line on the terminal when the system would not start a thread the
    //: game needs: %1 is the program's name (keep it); "ulimit -v" is a
    //: command, kept as it is.
    NoThreadLine = Translated(PlayerCatalogue(), "GameApplication",
                              QT_TRANSLATE_NOOP("GameApplication",
                                                "%1: cannot go on: the system would not start a "
                                                "thread for the game (is a memory limit, ulimit "
                                                "-v, too tight?)"))
                       .arg(QStringLiteral(BINGO_PROGRAM_NAME))
                       .toLocal8Bit()
                   + '\n';
    NextHandler = qInstallMessageHandler(OnQtMessage);
    // Each thread that allocates would reserve 64 MB of address space for an
    // arena of its own; under a limit of the address space those, not what
    // the game uses, would leave no room for the next thread's stack. The
    // game's few threads share one.
    mallopt(M_ARENA_MAX, 1);
}

void SetUpGameApplication()
{
    QApplication::setApplicationName(QStringLiteral("bingo"));
    QApplication::setDesktopFileName(QStringLiteral("page.bingo.bingo"));
    QApplication::setQuitOnLastWindowClosed(false);
    KeepWindowsReachable();
    InstallAccessibleFactories();
    TranslateInto(QLocale::system());
}

// Every window and box of the game shows the icon, in whatever switcher.
// Qt gives a window made while the application has an icon that icon twice,
// as its native window is made and again as the widget is, each time
// converting every size for the window manager; a window with an icon of
// its own is given it once. So the first window, made before the game's
// first paint, gets it as its own, and the application only then.
void ShowFirstWindow(QWidget &window)
{
    window.setWindowIcon(GameIcon());
    window.show();
    QApplication::setWindowIcon(window.windowIcon());
}

} // namespace bingo
