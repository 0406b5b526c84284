// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "GameApplication.h"

#include "AccessibleFactories.h"
#include "Logging.h"
#include "ReachableWindows.h"
#include "Translations.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>

namespace bingo {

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

void SetUpGameApplication()
{
    QApplication::setApplicationName(QStringLiteral("bingo"));
    QApplication::setDesktopFileName(QStringLiteral("page.bingo.bingo"));
    QApplication::setQuitOnLastWindowClosed(false);
    KeepWindowsReachable();
    InstallAccessibleFactories();
    TranslateInto(QLocale::system());
}

} // namespace bingo
