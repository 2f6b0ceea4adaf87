# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop's opener as the real program runs it, with stand-ins for xdg-open: one that stays
as long as the browser it started, one that fails at once, one that is missing, one that fails
while the window is out of sight; and the help, which the program shows itself without one."""

import os
import time
import unittest

import desktop
from desktop import Desktop, wait_for

HELP_BUTTON = (277, 174)
# The banner in the bottom strip opens the home page.
BANNER = (160, 433)
HELP_TITLE = "Tallymarker Help"


def stand_in(name, body):
    """A folder holding an xdg-open that notes its address in NAME.opened and its end in
    NAME.ended, then runs BODY."""
    folder = os.path.join(desktop.ROOT, name)
    os.makedirs(folder)
    path = os.path.join(folder, "xdg-open")
    with open(path, "w") as f:
        # The program's PATH holds this folder alone; the stand-in itself needs the usual tools.
        f.write('#!/bin/sh\nPATH=/usr/bin:/bin\ntrap \'touch "%s.ended"\' EXIT\n'
                'printf "%%s\\n" "$1" > "%s.opened"\n%s\n' % (folder, folder, body))
    os.chmod(path, 0o755)
    return folder


class OpenerTest(unittest.TestCase):
    def setUp(self):
        self.desk = Desktop(window_manager=True, tray=True)
        # The help button opens this document; without it the program reports it missing instead.
        self.document = os.path.join(self.desk.folder, "help.html")
        if not os.path.exists(self.document):
            with open(self.document, "w") as f:
                f.write("<html><body>Help</body></html>\n")

    def tearDown(self):
        self.desk.close()

    def start_with(self, folder):
        """The program with only FOLDER on its PATH, so that no real xdg-open is found."""
        self.desk.start(PATH=folder)
        window = self.desk.main_window()
        self.desk.activate(window)
        return window

    def notices(self):
        return self.desk.windows("^Information$", visible=True)

    def answer_takes_input(self, window):
        d = self.desk
        self.assertEqual(d.answer(window, "6*7"), "42")

    def test_opener_that_stays_with_its_browser_is_no_failure(self):
        folder = stand_in("staying", "sleep 5\nexit 1")
        window = self.start_with(folder)
        self.desk.click(window, *HELP_BUTTON)
        wait_for(lambda: os.path.exists(folder + ".opened"), what="the opener to start")
        wait_for(lambda: os.path.exists(folder + ".ended"), timeout=20, what="the opener to end")
        time.sleep(1.0)
        self.assertEqual(self.notices(), [])
        self.answer_takes_input(window)

    def test_failing_and_missing_openers_are_reported(self):
        for name, body in (("failing", "exit 1"), ("missing", None)):
            with self.subTest(name):
                folder = stand_in(name, body) if body else os.path.join(desktop.ROOT, name)
                os.makedirs(folder, exist_ok=True)
                window = self.start_with(folder)
                self.desk.click(window, *BANNER)
                notice = wait_for(lambda: self.notices() or None, what="the notice")[0]
                # The failure of the opener, not of a missing document.
                self.assertEqual(os.path.exists(folder + ".opened"), body is not None)
                self.desk.activate(notice)
                self.desk.key("Return")
                wait_for(lambda: not self.notices(), what="the notice to close")
                self.answer_takes_input(window)
                self.desk.programs[-1].kill()
                self.desk.programs[-1].wait()

    def test_notice_of_a_hidden_or_minimised_window_is_seen(self):
        d = self.desk
        for how in ("hidden", "minimised"):
            with self.subTest(how):
                folder = stand_in(how, "sleep 1.5\nexit 1")
                window = self.start_with(folder)
                d.click(window, *BANNER)
                wait_for(lambda: os.path.exists(folder + ".opened"), what="the opener to start")
                if how == "hidden":
                    d.close_window(window)
                    wait_for(lambda: not d.is_viewable(window), what="the window to hide")
                else:
                    d.run(["xdotool", "windowminimize", "--sync", str(window)])
                    wait_for(lambda: "Iconic" in d.wm_state(window), what="the window to be minimised")
                notice = wait_for(lambda: self.notices() or None, what="a notice in sight")[0]
                d.activate(notice)
                d.key("Return")
                wait_for(lambda: not self.notices(), what="the notice to close")
                if how == "hidden":
                    # The tray icon listens again and brings the window back.
                    d.click(d.tray_icon(), 8, 8)
                    wait_for(lambda: d.is_viewable(window), what="the window to come back")
                else:
                    wait_for(lambda: d.is_viewable(window), what="the window to be restored")
                self.answer_takes_input(window)
                d.programs[-1].kill()
                d.programs[-1].wait()

    def test_help_without_a_working_opener_is_shown_by_the_program(self):
        d = self.desk
        for name, body in (("failing help", "exit 1"), ("missing help", None)):
            with self.subTest(name):
                folder = stand_in(name, body) if body else os.path.join(desktop.ROOT, name)
                os.makedirs(folder, exist_ok=True)
                window = self.start_with(folder)
                d.key("F1")
                help_window = wait_for(lambda: d.windows("^" + HELP_TITLE + "$", visible=True) or None,
                                       what="the help window")[0]
                # The opener was asked first; its failure brought no notice.
                self.assertEqual(os.path.exists(folder + ".opened"), body is not None)
                self.assertEqual(self.notices(), [])
                self.assertGreater(d.geometry(help_window)["height"], 300)
                d.close_window(help_window)
                wait_for(lambda: not d.windows("^" + HELP_TITLE + "$", visible=True), what="the help to close")
                self.answer_takes_input(window)
                d.programs[-1].kill()
                d.programs[-1].wait()


if __name__ == "__main__":
    unittest.main(verbosity=2)
