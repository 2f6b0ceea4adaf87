# SPDX-License-Identifier: GPL-3.0-or-later
"""The proxy password given in the options window on a desktop with a session bus but no keyring
running: the notice comes at once and the window keeps taking input, whether no Secret Service
runs (though the bus could start one) or one holds the name and never answers."""

import os
import subprocess
import sys
import unittest

import desktop
from desktop import Desktop, settings, wait_for

OPTIONS_BUTTON = (228, 174)
# In the options window.
USE_PROXY = (24, 16)
PASSWORD_FIELD = (150, 136)
OK_BUTTON = (152, 176)
SECRETS = "org.freedesktop.secrets"

# Holds the Secret Service's name on the session bus and never answers.
SILENT_SERVICE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "silent_secret_service.py")


class KeyringTest(unittest.TestCase):
    def setUp(self):
        # Each test starts from no settings: "Use Proxy" unticked.
        if os.path.exists(desktop.CONFIG):
            os.remove(desktop.CONFIG)
        self.desk = Desktop(window_manager=True, tray=True)
        # A session bus as a plain desktop has one: it can start the keyring daemon on demand.
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.bus.stdout.readline().strip()
        self.assertTrue(self.address)
        self.helpers = []

    def tearDown(self):
        self.desk.close()
        for process in self.helpers + [self.bus]:
            process.kill()
            process.wait()

    def owned(self):
        out = subprocess.run(["dbus-send", "--bus=" + self.address, "--print-reply", "--dest=org.freedesktop.DBus",
                              "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + SECRETS],
                             capture_output=True, text=True, timeout=10).stdout
        return "boolean true" in out

    def give_password(self):
        d = self.desk
        d.start(DBUS_SESSION_BUS_ADDRESS=self.address, XDG_CURRENT_DESKTOP="", DESKTOP_SESSION="")
        window = d.main_window()
        d.activate(window)
        d.click(window, *OPTIONS_BUTTON)
        options = d.dialog("Option")
        d.click(options, *USE_PROXY)
        d.click(options, *PASSWORD_FIELD)
        d.type("Kx7secret")
        d.click(options, *OK_BUTTON)
        return window

    def notice_then_input(self, window, within):
        d = self.desk
        notice = wait_for(lambda: d.windows("^Information$", visible=True) or None, timeout=within,
                          what="the keyring notice")[0]
        d.activate(notice)
        d.key("Return")
        wait_for(lambda: not d.windows("^Information$", visible=True), what="the notice to close")
        self.assertEqual(d.answer(window, "6*7"), "42")
        # The password went nowhere on disk.
        self.assertNotIn("Option/Password", settings())

    def test_no_secret_service_running(self):
        self.assertFalse(self.owned())
        window = self.give_password()
        self.notice_then_input(window, within=10)
        # Nothing was started on the bus for the password, so nothing else holds the screen.
        self.assertFalse(self.owned())
        # "Options..." opens again.
        self.desk.click(window, *OPTIONS_BUTTON)
        self.desk.dialog("Option")

    def test_secret_service_that_never_answers(self):
        service = subprocess.Popen([sys.executable, SILENT_SERVICE, SECRETS], stdout=subprocess.PIPE,
                                   env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address), text=True)
        self.helpers.append(service)
        self.assertEqual(service.stdout.readline().strip(), "ready")
        window = self.give_password()
        self.notice_then_input(window, within=20)


if __name__ == "__main__":
    unittest.main(verbosity=2)
