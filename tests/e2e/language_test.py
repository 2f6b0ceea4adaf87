# SPDX-License-Identifier: GPL-3.0-or-later
"""The language of the real program: the desktop's (LANG, LANGUAGE) or the Language setting, for its
own texts (the second start's question, --help), for Qt's (the save dialog's title) and for the help
that F1 opens."""

import os
import signal
import subprocess
import unittest

import desktop
from desktop import CONFIG, Desktop, wait_exit, wait_for

# The desktop's setting, then what the program says in it: the title of the second start's
# question (its own), the save dialog's title (Qt's) and a line of --help (its own and Qt's).
LANGUAGES = (
    ({"LANG": "de_DE.UTF-8"}, "Information", "Speichern unter", "Aufruf: tallymarker [Optionen]"),
    ({"LANG": "ja_JP.UTF-8"}, "情報", "名前を付けて保存", "使い方: tallymarker [オプション]"),
    ({"LANG": "zh_CN.UTF-8"}, "信息", "另存为", "用法：tallymarker [选项]"),
    # The first language of the list that the program speaks.
    ({"LANG": "fr_FR.UTF-8", "LANGUAGE": "fr:ja"}, "情報", "名前を付けて保存", "使い方: tallymarker [オプション]"),
    # Traditional Chinese is not Simplified Chinese.
    ({"LANG": "zh_TW.UTF-8"}, "Information", "Save As", "Usage: tallymarker [options]"),
)


def dialog(desk, title):
    """The shown window with this title as the window manager reads it (_NET_WM_NAME, UTF-8): its
    WM_NAME is in the program's locale's encoding, which is ASCII where that locale is not
    installed."""
    def find():
        for window in desk.windows(".", visible=True):
            shown = desk.run(["xprop", "-id", str(window), "-notype", "_NET_WM_NAME"], check=False).stdout
            if shown.strip() == '_NET_WM_NAME = "%s"' % title:
                return window
        return None
    return wait_for(find, what="the dialog " + title)


def read_text(path):
    """The file's text, or None while it is missing or empty."""
    if not os.path.exists(path):
        return None
    with open(path) as f:
        return f.read() or None


def write_language(value):
    os.makedirs(os.path.dirname(CONFIG), exist_ok=True)
    with open(CONFIG, "w") as f:
        f.write("[Option]\nLanguage=%s\n" % value)


class Languages(unittest.TestCase):
    def setUp(self):
        self.desk = Desktop(window_manager=True, tray=False)

    def tearDown(self):
        self.desk.close()

    def save_dialog_title(self, program, title):
        """Opens the save dialog (Ctrl+S) in the program's window, finds it by its title and closes it."""
        d = self.desk
        window = d.main_window()
        d.activate(window)
        d.key("ctrl+s")
        shown = dialog(d, title)
        d.activate(shown)
        d.key("Escape")
        return window

    def help_line(self, environment):
        run = subprocess.run([os.path.join(self.desk.folder, "tallymarker"), "--help"], capture_output=True,
                             text=True, timeout=30, env=dict(self.desk.env, **environment))
        self.assertEqual(run.returncode, 0, run.stderr)
        return run.stdout.splitlines()[0]

    def test_the_desktop_language(self):
        d = self.desk
        for environment, question, save_as, usage in LANGUAGES:
            with self.subTest(environment=environment):
                self.assertEqual(self.help_line(environment), usage)
                first = d.start(**environment)
                try:
                    self.save_dialog_title(first, save_as)
                    # A second start asks before the first window, in the same language; No shows
                    # the running one.
                    second = d.start(**environment)
                    box = dialog(d, question)
                    d.activate(box)
                    d.key("Escape")
                    self.assertEqual(wait_exit(second), 0)
                finally:
                    first.send_signal(signal.SIGTERM)
                self.assertEqual(wait_exit(first), 0)

    def test_the_setting_over_the_desktop(self):
        d = self.desk
        for setting, environment, save_as, usage in (
                ("de", {"LANG": "ja_JP.UTF-8"}, "Speichern unter", "Aufruf: tallymarker [Optionen]"),
                ("en", {"LANG": "de_DE.UTF-8"}, "Save As", "Usage: tallymarker [options]"),
                ("zh_CN", {"LANG": "C.UTF-8"}, "另存为", "用法：tallymarker [选项]"),
                # A value the setting cannot take follows the desktop.
                ("fr", {"LANG": "ja_JP.UTF-8"}, "名前を付けて保存", "使い方: tallymarker [オプション]")):
            with self.subTest(setting=setting, environment=environment):
                write_language(setting)
                self.assertEqual(self.help_line(environment), usage)
                program = d.start(**environment)
                try:
                    self.save_dialog_title(program, save_as)
                finally:
                    program.send_signal(signal.SIGTERM)
                self.assertEqual(wait_exit(program), 0)

    def test_the_help_in_the_language(self):
        d = self.desk
        # An xdg-open that notes the address it was given; the program's PATH holds it alone.
        opener = os.path.join(desktop.ROOT, "noting-opener")
        os.makedirs(opener)
        with open(os.path.join(opener, "xdg-open"), "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$1" > "%s/opened"\n' % opener)
        os.chmod(os.path.join(opener, "xdg-open"), 0o755)
        # The documents beside the program: English and German, no Japanese.
        for name, text in (("help.html", "Help"), ("help_de.html", "Hilfe")):
            with open(os.path.join(d.folder, name), "w") as f:
                f.write('<html><head><title>%s</title></head><body></body></html>\n' % text)
        if os.path.exists(os.path.join(d.folder, "help_ja.html")):
            os.remove(os.path.join(d.folder, "help_ja.html"))
        opened = os.path.join(opener, "opened")
        for environment, document in (({"LANG": "de_DE.UTF-8"}, "help_de.html"),
                                      ({"LANG": "ja_JP.UTF-8"}, "help.html"),
                                      ({"LANG": "C.UTF-8"}, "help.html")):
            with self.subTest(environment=environment):
                if os.path.exists(opened):
                    os.remove(opened)
                program = d.start(PATH=opener, **environment)
                try:
                    window = d.main_window()
                    d.activate(window)
                    d.key("F1")
                    address = wait_for(lambda: read_text(opened), what="the help to be opened")
                    self.assertEqual(address.split()[0],
                                     "file://" + os.path.join(d.folder, document).replace(" ", "%20"))
                finally:
                    program.send_signal(signal.SIGTERM)
                self.assertEqual(wait_exit(program), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
