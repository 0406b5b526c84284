# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""Every place marker of a source text (%1, %2, ... and %n) stands in each
of its translations, no more and no fewer: a translation that drops one
shows the player a text with its number missing, and Qt says nothing.
    check_placeholders.py TS_FILE..."""

import re
import sys
import xml.etree.ElementTree as ElementTree

MARKER = re.compile(r"%(\d+|n)")


def markers(text):
    return sorted(set(MARKER.findall(text or "")))


def problems(path):
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete"):
                continue
            forms = [form.text for form in translation.iter("numerusform")] or [translation.text]
            for form in forms:
                if markers(form) != markers(source):
                    yield "[%s] %r has %s, its translation %r has %s" % (
                        name, source, markers(source) or "none", form, markers(form) or "none")


def main(paths):
    found = 0
    for path in paths:
        for problem in problems(path):
            print("%s: %s" % (path.rsplit("/", 1)[-1], problem))
            found += 1
    if found:
        print("FAIL: %d translation(s) with other place markers than their source" % found)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
