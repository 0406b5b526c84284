#include "ClockRandom.h"
#include "CommandLine.h"
#include "DesktopServices.h"
#include "GameApplication.h"
#include "Module1.h"
#include "UnworkableSettings.h"
#include "WindowSystem.h"
#include "frmChooseNum.h"

#include <QApplication>

using namespace bingo;

int main(int argc, char *argv[])
{
    if (const auto status = AnswerCommandLine(argc, argv))
        return *status;
    if (!RefuseUnworkableSettings(argc, argv))
        return 1;
    if (!ChooseWindowSystem(argc, argv))
        return 1;
    if (!RefuseUndrawableScreen(argc, argv))
        return 1;
    KeepToTheSessionBus();
    QApplication app(argc, argv);
    SetUpGameApplication();

    bingo::Module1 state;
    ClockRandom random;
    DesktopServices services;
    frmChooseNum chooser(state, random, services);
    chooser.show();
    return app.exec();
}
