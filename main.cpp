#include "ClockRandom.h"
#include "DesktopServices.h"
#include "Module1.h"
#include "frmChooseNum.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// Outside a desktop session there is no session bus; libdbus would then start
// one of its own for the screen-reader bridge, and that daemon outlives the
// game. With no bus to be found the bridge is told there is none.
void KeepToTheSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace

int main(int argc, char *argv[])
{
    KeepToTheSessionBus();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bingo"));
    QApplication::setDesktopFileName(QStringLiteral("page.bingo.bingo"));
    // Windows are only ever hidden; the game ends on its own commands alone.
    QApplication::setQuitOnLastWindowClosed(false);

    bingo::Module1 state;
    ClockRandom random;
    DesktopServices services;
    frmChooseNum chooser(state, random, services);
    chooser.show();
    return app.exec();
}
