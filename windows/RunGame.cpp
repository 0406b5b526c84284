// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "RunGame.h"

#include "ClockRandom.h"
#include "CommandLine.h"
#include "DesktopServices.h"
#include "GameApplication.h"
#include "Module1.h"
#include "UnworkableSettings.h"
#include "WindowSystem.h"
#include "frmChooseNum.h"

#include <QApplication>

namespace bingo {

int RunGame(int argc, char *argv[], const std::function<void(frmChooseNum &)> &beforeShow)
{
    if (const auto status = AnswerCommandLine(argc, argv))
        return *status;
    if (!RefuseUnworkableSettings(argc, argv))
        return 1;
    if (!MakeRoomForOpenFiles())
        return 1;
    if (!ChooseWindowSystem(argc, argv))
        return 1;
    if (!RefuseUndrawableScreen(argc, argv))
        return 1;
    KeepToTheSessionBus();
    EndInOneLine();
    QApplication app(argc, argv);
    SetUpGameApplication();

    Module1 state;
    ClockRandom random;
    DesktopServices services;
    frmChooseNum chooser(state, random, services);
    if (beforeShow)
        beforeShow(chooser);
    chooser.show();
    return app.exec();
}

} // namespace bingo
