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

} // namespace bingo

#endif
