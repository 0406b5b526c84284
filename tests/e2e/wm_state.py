"""Asks the window manager to change a window's _NET_WM_STATE, as a pager or
a task bar does: a client message to the root window (EWMH).
    wm_state.py WINDOW add|remove ATOM [ATOM]
"""
import sys

from Xlib import X, display, protocol

ACTIONS = {"remove": 0, "add": 1}


def main():
    window_id, action, *names = sys.argv[1:]
    if action not in ACTIONS or not 1 <= len(names) <= 2:
        sys.exit(__doc__)
    d = display.Display()
    atoms = [d.intern_atom(name) for name in names] + [0]
    message = protocol.event.ClientMessage(
        window=d.create_resource_object("window", int(window_id, 0)),
        client_type=d.intern_atom("_NET_WM_STATE"),
        # The last field says the request comes from a normal application.
        data=(32, [ACTIONS[action], atoms[0], atoms[1], 1, 0]))
    d.screen().root.send_event(
        message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    d.sync()


if __name__ == "__main__":
    main()
