// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#include "RunGame.h"

#include "ChooseNumLayout.h"
#include "ClockRandom.h"
#include "DesktopServices.h"
#include "GameApplication.h"
#include "Module1.h"
#include "Pictures.h"
#include "PlayGameLayout.h"
#include "StartRequest.h"
#include "Twips.h"
#include "WindowSystem.h"
#include "frmChooseNum.h"

#include <QApplication>

#include <algorithm>

namespace bingo {

int LargestWindowSide()
{
    // The layouts are in twips, so they go through Pixels before they are compared with the
    // pictures' sizes.
    return std::max({Pixels(ChooseNumLayout::ClientWidth), Pixels(ChooseNumLayout::ClientHeight),
                     Pixels(PlayGameLayout::ClientWidth), Pixels(PlayGameLayout::ClientHeight),
                     ChoosePicture.Width, ChoosePicture.Height, PlayPicture.Width,
                     PlayPicture.Height});
}

int RunGame(int argc, char *argv[], const std::function<void(frmChooseNum &)> &beforeShow)
{
    const StartRequest start = ReadStartRequest(argc, argv);
    // A status means the command line has been dealt with, and the run ends before a QApplication
    // exists; an empty optional lets the start go on.
    if (const std::optional<int> status = AnswerCommandLine(start.answer))
        return *status;
    if (!RefuseUnworkableSettings(start.settings, start.qt, ScaleBounds(LargestWindowSide())))
        return 1;
    if (!MakeRoomForOpenFiles())
        return 1;
    if (!ChooseWindowSystem(start.qt))
        return 1;
    if (!RefuseUndrawableScreen(start.qt))
        return 1;
    KeepToTheSessionBus();
    EndInOneLine();
    // Qt picks its platform plugin while this is constructed, so the window system is chosen
    // above; widgets can be made only after it.
    QApplication app(argc, argv);
    SetUpGameApplication();

    // The chooser takes these three by reference, so they are declared before it and destroyed
    // after it.
    Module1 state;
    ClockRandom random;
    DesktopServices services;
    if (start.answer.voice)
        services.UseCallerVoice();
    frmChooseNum chooser(state, random, services);
    // Calling an empty std::function would throw, and empty is the default.
    if (beforeShow)
        beforeShow(chooser);
    ShowFirstWindow(chooser);
    return app.exec();
}

} // namespace bingo
