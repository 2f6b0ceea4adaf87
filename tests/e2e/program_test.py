# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on a real X server: typing, closing, the tray icon, a second start, Exit and the
end of the session."""

import os
import socket
import subprocess
import time
import unittest

import desktop
from desktop import Desktop, settings, terminate, wait_exit, wait_for


class WithTrayHost(unittest.TestCase):
    def setUp(self):
        self.desk = Desktop(window_manager=True, tray=True)

    def tearDown(self):
        self.desk.close()

    def test_type_close_tray_second_start_and_exit(self):
        d = self.desk
        first = d.start()
        window = d.main_window()
        d.activate(window)
        d.type("2*(3+4)")
        d.key("Return")
        # Ctrl+C with nothing selected copies the answer.
        d.key("ctrl+c")
        self.assertEqual(wait_for(lambda: d.clipboard().strip() or None, what="the answer"), "14")

        # Closing hides the window; the tray icon brings it back.
        d.close_window(window)
        wait_for(lambda: not d.is_viewable(window), what="the window to hide")
        self.assertIsNone(first.poll())
        icon = d.tray_icon()
        d.click(icon, 8, 8)
        wait_for(lambda: d.is_viewable(window), what="the window to come back")
        d.click(icon, 8, 8)
        wait_for(lambda: not d.is_viewable(window), what="the window to hide again")

        # A second start answered No ends at once and the running one shows its window.
        second = d.start()
        question = d.dialog("Information")
        d.activate(question)
        d.key("Escape")
        self.assertEqual(wait_exit(second), 0)
        wait_for(lambda: d.is_viewable(window), what="the running instance to show its window")

        # Answered Yes, a second instance runs beside the first.
        third = d.start()
        question = d.dialog("Information")
        d.activate(question)
        d.key("Return")
        other = d.other_main_window(window)
        # Its own Exit (Ctrl+Q, the key of cmdExit in the control strip) ends it.
        d.activate(other)
        d.key("ctrl+q")
        self.assertEqual(wait_exit(third), 0)
        self.assertIsNone(first.poll())

        # Exit through the program's own menu: the tray icon's context menu, last entry.
        shown = set(d.windows("^tallymarker$", field="--class", visible=True))
        d.click(icon, 8, 8, button=3)
        wait_for(lambda: set(d.windows("^tallymarker$", field="--class", visible=True)) - shown,
                 what="the tray icon's menu")
        d.key("Up", "Return")
        self.assertEqual(wait_exit(first), 0)
        stored = settings()
        self.assertIn("FormInfo/x", stored)
        self.assertIn("FormInfo/y", stored)
        self.assertNotIn("Option/Password", stored)

    def balloons(self, window, icon):
        """The program's other windows on screen: the tray's message shows as one of its own."""
        d = self.desk
        return [w for w in d.windows("^tallymarker$", field="--class", visible=True)
                if w not in (window, icon) and d.is_viewable(w)]

    def test_first_close_to_the_tray_says_so_once(self):
        d = self.desk
        if os.path.exists(desktop.CONFIG):
            os.unlink(desktop.CONFIG)
        for run in range(2):
            program = d.start()
            window = d.main_window()
            icon = d.tray_icon()
            before = self.balloons(window, icon)
            for close in range(2):
                d.activate(window)
                d.close_window(window)
                wait_for(lambda: not d.is_viewable(window), what="the window to hide")
                if run == 0 and close == 0:
                    shown = wait_for(lambda: self.balloons(window, icon), what="the tray's message")
                    self.assertTrue(set(shown) - set(before))
                else:
                    time.sleep(1)  # a message would have shown by now: the first one came at once
                    self.assertEqual(self.balloons(window, icon), [], "said again")
                d.click(icon, 8, 8)
                wait_for(lambda: d.is_viewable(window), what="the window to come back")
                if run == 0 and close == 0:
                    # Gone again before the next close, so that a second message would show.
                    for balloon in self.balloons(window, icon):
                        d.click(balloon, 5, 5)
                    wait_for(lambda: not self.balloons(window, icon), what="the message to go")
            self.assertEqual(settings().get("Option/TrayMessageShown"), "1")
            self.assertEqual(terminate(program), 0)


class PastedLines(unittest.TestCase):
    def setUp(self):
        self.desk = Desktop(window_manager=True, tray=False)

    def tearDown(self):
        self.desk.close()

    def recalled(self):
        """Up, then the input line as Ctrl+A, Ctrl+C copies it."""
        d = self.desk
        d.clear_clipboard()
        d.key("Up", "ctrl+a", "ctrl+c")
        return wait_for(lambda: d.clipboard().strip() or None, what="the recalled line")

    def test_each_pasted_line_is_evaluated(self):
        d = self.desk
        program = d.start()
        window = d.main_window()
        d.activate(window)
        d.set_clipboard("12+3\n4*5\n")
        d.key("ctrl+v", "ctrl+c")
        self.assertEqual(wait_for(lambda: d.clipboard().strip() if d.clipboard().strip() == "20" else None,
                                  timeout=10, what="the last pasted line's answer"), "20")
        # Each line went into the history in its order, as typed and entered.
        self.assertEqual(self.recalled(), "4*5")
        self.assertEqual(self.recalled(), "12+3")
        self.assertEqual(terminate(program), 0)


class WithoutTrayHost(unittest.TestCase):
    def setUp(self):
        self.desk = Desktop(window_manager=True, tray=False)

    def tearDown(self):
        self.desk.close()

    def test_close_minimises_and_session_end_saves(self):
        d = self.desk
        program = d.start()
        window = d.main_window()
        d.close_window(window)
        wait_for(lambda: "Iconic" in d.wm_state(window), what="the window to be minimised")
        self.assertIsNone(program.poll())
        self.assertEqual(terminate(program), 0)
        self.assertIn("FormInfo/x", settings())


def serves_a_second_start(runtime_folder):
    """Whether a program runs its event loop, where it answers a second start asking it to show
    its window (and only after its handler of the session's end is in place)."""
    try:
        with socket.socket(socket.AF_UNIX) as peer:
            peer.settimeout(5)
            peer.connect(os.path.join(runtime_folder, "tallymarker.socket"))
            peer.sendall(b"show\n")
            answer = b""
            while not answer.endswith(b"\n"):
                more = peer.recv(16)
                if not more:
                    break
                answer += more
            return answer == b"shown\n"
    except OSError:
        return False


class Offscreen(unittest.TestCase):
    def test_starts_and_ends_with_the_session(self):
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        program = subprocess.Popen([desktop.PROGRAM], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        wait_for(lambda: program.poll() is not None or serves_a_second_start(env["XDG_RUNTIME_DIR"]),
                 what="the program to run")
        self.assertIsNone(program.poll())
        self.assertEqual(terminate(program), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
