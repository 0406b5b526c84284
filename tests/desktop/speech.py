# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Bingo developers
"""What reaches speech-dispatcher, for the tests that listen to the game: a
speech-dispatcher of the test's own whose output module is its generic one,
with a synthesiser that writes each text down (its language first) instead
of saying it, and that record read as it grows. The session these run in,
a PID namespace with buses of its own, is `own_session`'s."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

import leftovers
from desktop import Not, until

INSIDE = "SPEECH_TEST_ROOT"


def own_session(script, programs, prepare=None):
    """Runs `script` again, with this process's arguments, in a PID namespace
    and a session bus of its own, with a home and a runtime folder of its
    own (named by the environment variable INSIDE); returns its status. A
    screen reader finds other screen readers by process name: here it sees
    none, and every process started inside ends with the test. `prepare`, a
    shell script, runs first inside the namespace and then executes its
    arguments."""
    for program in programs:
        if not shutil.which(program):
            print("FAIL: %s is not installed" % program, file=sys.stderr)
            return 1
    # Looked after from out here, as a test of the suite: the ids of the
    # namespace's own processes mean nothing outside it, and two tests side
    # by side would both be its process 3.
    leftovers.prepare()
    root = tempfile.mkdtemp()
    try:
        for folder in ("home", "run"):
            os.mkdir(os.path.join(root, folder), 0o700)
        namespace = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
        if os.geteuid() != 0:
            namespace += ["--user", "--map-root-user"]
        home = os.path.join(root, "home")
        # Set before the session bus starts, so the services it starts (the
        # accessibility bus, dconf) keep to these directories too.
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config",
                   XDG_DATA_HOME=home + "/.local/share", XDG_CACHE_HOME=home + "/.cache",
                   XDG_RUNTIME_DIR=root + "/run", GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="0")
        env[INSIDE] = root
        if prepare:
            namespace += ["sh", "-c", prepare, "prepare"]
        return subprocess.run(namespace + ["dbus-run-session", "--", sys.executable,
                                           os.path.abspath(script), *sys.argv[1:]],
                              env=env).returncode
    finally:
        shutil.rmtree(root, ignore_errors=True)
        leftovers.finish()


class Record:
    """What reached speech-dispatcher, one text a line as it comes; each
    line is "LANGUAGE<tab>TEXT"."""

    def __init__(self, path):
        self.path = path
        open(path, "w").close()

    def entries(self):
        """(language, text) for every line so far."""
        with open(self.path, errors="replace") as f:
            return [tuple(line.split("\t", 1)) if "\t" in line else ("", line)
                    for line in f.read().splitlines()]

    def texts(self):
        return [text for _, text in self.entries()]

    def mark(self):
        return len(self.entries())

    def wait(self, since, pattern, timeout):
        """Waits until a text after line `since` matches the regular
        expression as a whole; returns (language, text) of the first."""
        said = re.compile(pattern)

        def heard():
            entries = self.entries()[since:]
            return (next((e for e in entries if said.fullmatch(e[1])), None)
                    or Not("|".join(text for _, text in entries)))
        return until("speech of /%s/ after line %d" % (pattern, since), heard, timeout, 0.02)


def start_speech_dispatcher(d, root, record, languages=("en",)):
    """Starts speech-dispatcher on desktop `d`, its files under `root`,
    writing down every text it is given to `record` (a Record), with a voice
    for each of `languages` (speech-dispatcher's names, such as "pt-BR"),
    the first its default. Its audio goes to ALSA's null device. Returns
    the SPEECHD_ADDRESS a client reaches it by."""
    config = os.path.join(root, "speechd")
    log = os.path.join(root, "speechd-log")
    os.makedirs(os.path.join(config, "modules"))
    os.makedirs(log)
    with open(os.path.join(config, "speechd.conf"), "w") as f:
        f.write('LogLevel 2\nLogDir "%s"\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                'AddModule "written" "sd_generic" "written.conf"\nDefaultModule written\n'
                'DefaultLanguage "%s"\n' % (log, languages[0]))
    with open(os.path.join(config, "modules", "written.conf"), "w") as f:
        f.write("GenericExecuteSynth \"printf '%%s\\\\t%%s\\\\n' \\'$LANGUAGE\\' \\'$DATA\\' >>%s\"\n"
                % record.path)
        for language in languages:
            f.write('AddVoice "%s" "MALE1" "written-%s"\n' % (language, language))
    sock = os.path.join(root, "run", "speechd.sock")
    d.launch(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
              "--communication-method", "unix_socket", "--socket-path", sock, "--log-dir", log])
    until("speech-dispatcher's socket", lambda: os.path.exists(sock), 5)
    return "unix_socket:" + sock
