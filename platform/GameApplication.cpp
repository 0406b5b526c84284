/*
 * Sets process-wide state for the game: the D-Bus address in the environment, and the
 * application's names, quitting rule, window handling and translation.
 */
#include "GameApplication.h"

#include "ReachableWindows.h"
#include "Translations.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>

void KeepToTheSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists())
        return;
    // With neither an address nor a bus socket, this makes D-Bus connections fail instead of
    // launching a new bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void SetUpGameApplication()
{
    QApplication::setApplicationName(QStringLiteral("bingo"));
    QApplication::setDesktopFileName(QStringLiteral("page.bingo.bingo"));
    QApplication::setQuitOnLastWindowClosed(false);
    KeepWindowsReachable();
    TranslateInto(QLocale::system());
}
