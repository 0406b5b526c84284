#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""What the game tells a screen reader, as it tells it: listens on the
accessibility bus and prints a line for each notification the application
"bingo" shows (and each announcement it makes, where Qt has them), the
epoch time and the text, tab apart. Prints "ready" once listening.
    game_news.py"""
import time

import pyatspi


def told(event):
    try:
        app = event.host_application
        if app is None or app.name != "bingo":
            return
        if event.type.startswith("object:state-changed"):
            if not event.detail1 or event.source.getRole() != pyatspi.ROLE_NOTIFICATION:
                return
            text = event.source.name
        else:
            text = str(event.any_data)
    except Exception:  # the notice went meanwhile: a test's listener cannot mend that
        return
    print("%.3f\t%s" % (time.time(), text), flush=True)


pyatspi.Registry.registerEventListener(told, "object:state-changed:showing")
try:
    pyatspi.Registry.registerEventListener(told, "object:announcement")
except Exception:
    pass  # no announcements on this release's bus
print("ready", flush=True)
pyatspi.Registry.start()
