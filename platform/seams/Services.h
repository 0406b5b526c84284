// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_SERVICES_H
#define BINGO_PLATFORM_SERVICES_H

class QString;
class QWidget;

namespace bingo {

// What the windows ask of the desktop beyond their own controls. A test puts
// scripted answers in its place.
class Services {
public:
    virtual ~Services() = default;

    // A modal box with one OK button and no icon.
    virtual void ShowMessage(QWidget *owner, const QString &text, const QString &title) = 0;

    // A modal box with Yes (the default) and No and no icon; only those two
    // answer it. True for Yes.
    virtual bool AskYesNo(QWidget *owner, const QString &text, const QString &title) = 0;

    // Has the player's screen reader say a line of news, with the focus left
    // where it is; a sighted player sees nothing of it.
    virtual void Announce(QWidget *window, const QString &text) = 0;

    // Has the caller's voice say a call aloud, for a player who asked for one
    // (--voice). False where no voice said it: by default the game is silent.
    virtual bool CallAloud(const QString & /*words*/) { return false; }

    // Ends the process with status 0. No event of either window runs after it;
    // the caller returns straight away.
    virtual void EndProcess() = 0;
};

} // namespace bingo

#endif
