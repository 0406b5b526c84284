# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""A screen reader's speech as a player hears it: speech-dispatcher with an
output module whose voice takes the time a real one takes, 1/14 s a
character, so that what Orca sends is queued, cut and dropped as it is with
a real synthesiser; nothing reaches a sound card. Each utterance is written
down as it starts and as it ends; one that speech-dispatcher stops (Orca
interrupting it) is killed with its command and has no end (`Utterance`).

    speech = TimedSpeech(root)
    speech.start(d)                  # sets SPEECHD_ADDRESS for what follows
    for u in speech.utterances(): u.start, u.text, u.state, u.heard(now)

`in_own_namespace()` runs the calling script again in a PID namespace and
on a session bus of its own, as Orca needs (it finds other Orcas by process
name and refuses to start beside one)."""

import os
import sys
import time

import speech
from waits import until

# Characters a second, a voice at an everyday rate.
RATE = 14
INSIDE = speech.INSIDE


def in_own_namespace(programs=("orca", "speech-dispatcher")):
    """Runs this script again inside a PID namespace and a session bus of its
    own, with a home and runtime folder in a scratch root (named by INSIDE
    inside), as the other speech tests run; returns its status."""
    return speech.own_session(sys.argv[0], list(programs))


# The synthesiser's command: the text and its start written down, the time
# it takes to say, then its end. speech-dispatcher kills the command's
# process group when the speech is stopped, so a cut utterance has no end.
SAY = r"""#!/bin/sh
log="$1"; shift
printf 'S %s %s %s\n' "$(date +%s.%N)" "$$" "$*" >>"$log"
sleep "$(awk -v n="${#1}" -v r=RATE 'BEGIN { printf "%.3f", n / r }')"
printf 'E %s %s\n' "$(date +%s.%N)" "$$" >>"$log"
"""


class Utterance:
    """One text speech-dispatcher began to say: `start` (epoch seconds),
    `text`, and `end`, None unless it was said in full. `cut` is when the
    next utterance began, for one that was stopped."""

    def __init__(self, start, text):
        self.start, self.text, self.end, self.cut = start, text, None, None

    @property
    def state(self):
        if self.end is not None:
            return "full"
        # The last one stopped has no next to mark its cut.
        overdue = time.time() > self.start + len(self.text) / RATE + 2
        return "cut" if self.cut is not None or overdue else "speaking"

    def said_by(self, chars):
        """When the first `chars` characters had been said, or None if they
        never were."""
        at = self.start + chars / RATE
        stop = self.end if self.end is not None else self.cut
        return at if stop is None or at <= stop + 0.05 else None

    def heard(self, now):
        """What a listener has heard of it by `now`."""
        stop = min(x for x in (self.end, self.cut, now) if x is not None)
        return self.text[:max(0, int((stop - self.start) * RATE))]


class TimedSpeech:
    def __init__(self, root):
        self.root = root
        self.log = os.path.join(root, "utterances")
        open(self.log, "w").close()

    def start(self, d):
        """speech-dispatcher on a socket of its own, its only module the
        timed voice; SPEECHD_ADDRESS names it to what starts after."""
        speechd = os.path.join(self.root, "speechd")
        logs = os.path.join(self.root, "speechd-log")
        os.makedirs(os.path.join(speechd, "modules"))
        os.makedirs(logs)
        say = os.path.join(self.root, "say.sh")
        with open(say, "w") as f:
            f.write(SAY.replace("RATE", str(RATE)))
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write('LogLevel 2\nLogDir "%s"\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                    'AddModule "timed" "sd_generic" "timed.conf"\nDefaultModule timed\n'
                    'DefaultLanguage "en"\n' % logs)
        # One command a text: no splitting at punctuation, which would make
        # one utterance several.
        with open(os.path.join(speechd, "modules", "timed.conf"), "w") as f:
            f.write("GenericExecuteSynth \"/bin/sh %s %s \\'$DATA\\'\"\n"
                    'GenericDelimiters ""\nGenericMaxChunkLength 100000\n'
                    'AddVoice "en" "MALE1" "timed"\n' % (say, self.log))
        sock = os.path.join(self.root, "run", "speechd.sock")
        d.launch(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speechd,
                  "--communication-method", "unix_socket", "--socket-path", sock,
                  "--log-dir", logs])
        until("speech-dispatcher's socket", lambda: os.path.exists(sock), 5)
        os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + sock

    def utterances(self):
        with open(self.log, errors="replace") as f:
            lines = f.read().splitlines()
        said, by_pid = [], {}
        for line in lines:
            parts = line.split(" ", 3)
            if parts[0] == "S" and len(parts) >= 3:
                if said and said[-1].end is None:
                    said[-1].cut = float(parts[1])
                said.append(Utterance(float(parts[1]), parts[3] if len(parts) > 3 else ""))
                by_pid[parts[2]] = said[-1]
            elif parts[0] == "E" and len(parts) == 3 and parts[2] in by_pid:
                by_pid[parts[2]].end = float(parts[1])
        return said

    def wait_quiet(self, quiet, timeout):
        """Waits until nothing has been said for `quiet` seconds."""
        def silent():
            said = self.utterances()
            last = said and said[-1]
            return not last or (last.state != "speaking"
                                and time.time() - (last.end or last.cut) > quiet)
        until("%g s without speech" % quiet, silent, timeout, 0.05)
