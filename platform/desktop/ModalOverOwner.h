// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
#ifndef BINGO_PLATFORM_MODALOVEROWNER_H
#define BINGO_PLATFORM_MODALOVEROWNER_H

class QWidget;

namespace bingo {

// Has a modal box open over the window that owns it on native Wayland too.
// xdg-shell gives a box its owner (Qt sends that) but no place: GNOME's
// mutter places a window over its owner only when told, through GNOME's own
// gtk_shell1, that it is a modal dialog, which Qt 6.4 never says; otherwise
// the box goes wherever a new window would. Called before the box is shown;
// does nothing elsewhere (X11, a compositor without gtk_shell1, or one that
// Qt 6.8 tells itself through xdg_wm_dialog_v1).
void KeepModalOverOwner(QWidget *box);

// Has a window of a fixed size answer every size a Wayland compositor
// configures, at any moment, its first frame included: xdg-shell makes a
// maximised size the law and a full-screen or resizing size a limit, and a
// window that answers with its own size instead is a protocol error, which
// ends the game. Qt bounds the size it takes by the window's minimum and
// maximum, so on Wayland those of the native window are left open and the
// compositor is told the fixed size itself, for its placement as the
// window maps (sway floats a window of a fixed size). Called once, before
// the window is first shown; does nothing elsewhere.
void TakeCompositorSizes(QWidget *window);

// The native window's bounds opened again after the widget has fixed its
// size anew (a message box fits itself to its text as it shows and at each
// layout). Does nothing elsewhere than on Wayland.
void OpenNativeBounds(QWidget *window);

} // namespace bingo

#endif
