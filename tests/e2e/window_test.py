#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program under a real window manager: the window made taller through the window manager
keeps that height without asking for another, the keys of the views and of Exit work from the
keyboard, and the height comes back at the next start, even after a run the display's end cut
short."""

import os
import time
import unittest

from desktop import CONFIG, Desktop, settings, wait_exit, wait_for


class GrowingWindow(unittest.TestCase):
    def setUp(self):
        self.desk = Desktop(window_manager=True, tray=True)
        # Each test starts from the defaults.
        if os.path.exists(CONFIG):
            os.unlink(CONFIG)

    def tearDown(self):
        self.desk.close()

    def stable_height(self, window, height):
        """Waits for the height, then watches it stay there for a while."""
        d = self.desk
        wait_for(lambda: d.geometry(window)["height"] == height, what="the height %d" % height)
        for _ in range(10):
            time.sleep(0.1)
            self.assertEqual(d.geometry(window)["height"], height)

    def start_taller(self, extra):
        """The program started and its window made this much taller; the program, the window and
        the window's own place and size."""
        d = self.desk
        program = d.start()
        window = d.main_window()
        own = d.geometry(window)
        # A drag of the bottom edge reaches the program as the window manager's resize.
        d.run(["xdotool", "windowsize", str(window), str(own["width"]), str(own["height"] + extra)])
        self.stable_height(window, own["height"] + extra)
        return program, window, own

    def test_taller_window_keys_and_restart(self):
        d = self.desk
        program, window, own = self.start_taller(120)
        self.assertEqual(d.geometry(window)["width"], own["width"])

        # F5 shows the answer in hexadecimal; Ctrl+C with nothing selected copies it.
        d.activate(window)
        d.type("255")
        d.key("Return", "F5", "ctrl+c")
        self.assertEqual(wait_for(lambda: d.clipboard().strip() or None, what="the answer"), "$HFF")

        # Ctrl+Q is Exit; the extra height is written, 120 pixels of 15 twips.
        d.key("ctrl+q")
        self.assertEqual(wait_exit(program), 0)
        self.assertEqual(settings().get("FormInfo/ListExtra"), "1800")

        again = d.start()
        window = d.main_window()
        self.stable_height(window, own["height"] + 120)
        d.activate(window)
        d.key("ctrl+q")
        self.assertEqual(wait_exit(again), 0)

    def test_height_kept_when_the_display_goes(self):
        d = self.desk
        program, _, _ = self.start_taller(60)
        # Longer than the program waits before writing a change.
        time.sleep(3)
        # The X server dies; Qt's connection to it ends the program there and then.
        d.xvfb.kill()
        d.xvfb.wait()
        self.assertNotEqual(wait_exit(program), 0)
        self.assertEqual(settings().get("FormInfo/ListExtra"), "900")


if __name__ == "__main__":
    unittest.main()
