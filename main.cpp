#include "ClockRandom.h"
#include "DesktopServices.h"
#include "Module1.h"
#include "frmChooseNum.h"

#include <QApplication>

int main(int argc, char *argv[])
{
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
