#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program with a real screen reader: Orca on a session bus and an accessibility bus of
the test's own, speaking into its debug log (no sound device). After Enter it speaks the answer,
or the failure's message, once, with the focus left in the input line; Tab through the main window
speaks a person's name and a role at every stop, never an object name. Skipped, saying why, where
Orca or the accessibility bus cannot start."""

import json
import os
import re
import shutil
import subprocess
import sys
import threading
import time
import unittest

from desktop import ROOT, Desktop, read_line, wait_for

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# One utterance a line: SPEECH OUTPUT: 'text' and the voice's settings.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{.*)?$", re.MULTILINE)
# What a stop must say: the kind of control, as Orca names the roles.
ROLES = ("push button", "check box", "combo box", "radio button", "text", "table", "menu", "toggle button")
# Object names (pBoxForm, cmdBIFun, txtIn, OptBaseNum_0...), which no person should hear.
OBJECT_NAME = re.compile(r"\b(?:pBox|frm|cmd|chk|txt|lv|lbl|Opt|img|com|mnu)[A-Z_]\w*")


class ScreenReader:
    """A session bus, the accessibility bus on it and Orca, on a desktop's display."""

    def __init__(self, desk):
        self.desk = desk
        self.processes = []
        self.log = os.path.join(ROOT, "orca-debug.log")
        read, write = os.pipe()
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write],
                               pass_fds=(write,), env=desk.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        os.close(write)
        self.processes.append(bus)
        address = read_line(read)
        if not address.strip():
            raise unittest.SkipTest("no session bus: dbus-daemon did not start")
        desk.env["DBUS_SESSION_BUS_ADDRESS"] = address.decode().strip()
        desk.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        desk.env["GTK_A11Y"] = "none"
        self.processes.append(desk.spawn([LAUNCHER, "--launch-immediately"]))
        try:
            wait_for(lambda: self.owned("org.a11y.Bus"), timeout=10, what="the accessibility bus")
        except AssertionError:
            raise unittest.SkipTest("the accessibility bus did not start")
        prefs = os.path.join(ROOT, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        # No speech server: Orca still logs each utterance, and never waits for one to start.
        quiet = {"enableSpeech": False, "activeProfile": ["Default", "default"],
                 "startingProfile": ["Default", "default"]}
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump({"general": quiet, "keybindings": {}, "pronunciations": {},
                       "profiles": {"default": dict(quiet, profile=["Default", "default"])}}, f)
        # Orca buffers its debug file; written to a terminal it writes each line at once, so its
        # log goes to one of ours and is copied to the file as it comes.
        master, slave = os.openpty()
        self.orca = subprocess.Popen(["orca", "--replace", "-u", prefs, "--debug-file", "/dev/stderr"],
                                     env=desk.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=slave)
        os.close(slave)
        self.processes.append(self.orca)
        self.copier = threading.Thread(target=self.copy_log, args=(master,), daemon=True)
        self.copier.start()
        try:
            wait_for(lambda: self.orca.poll() is not None or "ORCA: Startup complete" in self.text(), timeout=60,
                     what="Orca")
        except AssertionError:
            raise unittest.SkipTest("Orca did not finish its start")
        if self.orca.poll() is not None:
            raise unittest.SkipTest("Orca ended at start with status %d" % self.orca.returncode)

    def owned(self, name):
        answer = self.desk.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                               check=False)
        return "boolean true" in answer.stdout

    def copy_log(self, master):
        with open(self.log, "ab", buffering=0) as log:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:  # the terminal's other side has closed
                    break
                if not chunk:
                    break
                log.write(chunk)
        os.close(master)

    def text(self):
        if not os.path.exists(self.log):
            return ""
        with open(self.log, errors="replace") as f:
            return f.read().replace("\r", "")

    def spoken(self):
        """Every utterance so far, in order."""
        return SPOKEN.findall(self.text())

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


@unittest.skipUnless(shutil.which("orca"), "Orca is not installed (./setup.sh test installs it)")
@unittest.skipUnless(os.access(LAUNCHER, os.X_OK), "at-spi-bus-launcher is missing (Debian package at-spi2-core)")
class SpokenAnswers(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desk = Desktop(window_manager=True, tray=False)
        try:
            cls.reader = ScreenReader(cls.desk)
        except BaseException:
            cls.desk.close()
            raise
        cls.program = cls.desk.start()
        cls.window = cls.desk.main_window()
        cls.desk.activate(cls.window)
        # The window's first focus is spoken once Orca has found the program.
        wait_for(lambda: any("Tallymarker" in line for line in cls.reader.spoken()), timeout=60,
                 what="Orca to speak the window")

    @classmethod
    def tearDownClass(cls):
        cls.desk.close()
        cls.reader.close()

    def said_after(self, start, condition, what):
        """The utterances after the first `start`, once one of them meets the condition."""
        def heard():
            lines = self.reader.spoken()[start:]
            return lines if any(condition(line) for line in lines) else None
        return wait_for(heard, timeout=40, what=what)

    def evaluate(self, line, expected):
        """The utterances from the line's typing on, once one says `expected` (a pattern) and a
        repeat would have had time to follow."""
        start = len(self.reader.spoken())
        self.desk.type(line)
        self.desk.key("Return")
        # A loaded machine delays Orca by seconds, so the answer is waited for, not timed.
        self.said_after(start, lambda said: re.search(expected, said), "the answer to " + line)
        time.sleep(2)
        return self.reader.spoken()[start:]

    def test_1_answer_spoken_once(self):
        lines = self.evaluate("2+2", r"\b4\b")
        self.assertEqual(len([line for line in lines if re.search(r"\b4\b", line)]), 1, lines)
        # The focus stayed in the input line: nothing else was announced.
        self.assertFalse([line for line in lines if "Expression list" in line or "table" in line], lines)

    def test_2_failure_spoken(self):
        lines = self.evaluate("1/0", "are invalid!")
        self.assertEqual(len([line for line in lines if "are invalid!" in line]), 1, lines)

    def test_3_ctrl_r_reads_the_answer_again(self):
        self.evaluate("6*7", r"\b42\b")
        start = len(self.reader.spoken())
        self.desk.key("ctrl+r")
        self.said_after(start, lambda line: re.search(r"\b42\b", line), "the answer read again")

    def test_4_tab_stops_have_names_and_roles(self):
        start = len(self.reader.spoken())
        stops = []
        for _ in range(40):
            self.desk.key("Tab")

            def stop_said():
                # The key's own echo first, then what the stop says (a line or two, soon after).
                said = [line for line in self.reader.spoken()[start:] if line.strip() not in ("tab", "")]
                return said
            wait_for(stop_said, timeout=30, what="the stop after %s" % stops)
            time.sleep(0.2)
            said = self.reader.spoken()[start:]
            start += len(said)
            stop = " ".join(line for line in said if line.strip() not in ("tab", ""))
            stops.append(stop)
            if stop.startswith("Input Area"):
                break
        self.assertTrue(stops[-1].startswith("Input Area"), "Tab never came back to the input line: %s" % stops)
        for stop in stops:
            self.assertTrue(any(role in stop for role in ROLES), "no role in %r" % stop)
            self.assertIsNone(OBJECT_NAME.search(stop), "an object name in %r" % stop)


if __name__ == "__main__":
    # Verbose, so that a skip says why in the test log.
    result = unittest.main(exit=False, verbosity=2).result
    if not result.wasSuccessful():
        sys.exit(1)
    # Nothing ran because the screen reader could not start: ctest shows the test as skipped.
    if result.skipped and result.testsRun <= len(result.skipped):
        sys.exit(77)
