// The program's own start-up, wired as main.cpp wires it, ended as
// soon as the chooser's first paint is done, so that an instruction count
// holds the start-up and nothing of the teardown.
#include "Bench.h"
#include "ClockRandom.h"
#include "CommandLine.h"
#include "DesktopServices.h"
#include "GameApplication.h"
#include "Module1.h"
#include "UnworkableSettings.h"
#include "WindowSystem.h"
#include "frmChooseNum.h"

#include <QApplication>

#include <cstdlib>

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
    PaintWatch watch([&chooser] { return &chooser; }, [] { std::_Exit(0); });
    chooser.show();
    return app.exec();
}
