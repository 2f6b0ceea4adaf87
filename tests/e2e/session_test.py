# SPDX-License-Identifier: GPL-3.0-or-later
"""The kept session in the real program: lines typed, the program killed or stopped, started
again, and the rows and history still there."""

import os
import shutil
import signal
import time
import unittest

from desktop import Desktop, misnamed_under, terminate, wait_exit, wait_for

STATE = os.environ.get("XDG_STATE_HOME", os.path.expanduser("~/.local/state"))
SESSION = os.path.join(STATE, "Tallymarker", "session")
LINES = ["%d*%d" % (i, i + 1) for i in range(1, 21)]


def rows():
    """The (id, expression, result) rows the session file holds, replayed as the program does."""
    found = []
    if not os.path.exists(SESSION):
        return found
    with open(SESSION, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "row":
                found.append((int(fields[1]), fields[2], fields[3]))
            elif fields == ["clear", "rows"]:
                found = []
    return found


class KeptSession(unittest.TestCase):
    def setUp(self):
        # Both tests run in the same folders: each starts without a session.
        for path in (SESSION, SESSION + ".damaged"):
            if os.path.exists(path):
                os.remove(path)
        self.desk = Desktop(window_manager=True, tray=True)

    def tearDown(self):
        self.desk.close()

    def type_lines(self, lines):
        d = self.desk
        d.activate(d.main_window())
        for line in lines:
            d.type(line)
            d.key("Return")

    def check_restart(self, stop):
        d = self.desk
        program = d.start()
        self.type_lines(LINES)
        # Each evaluation is in the file as soon as it is made.
        wait_for(lambda: len(rows()) == 20, what="20 rows in the session file")
        stop(program)

        again = d.start()
        window = d.main_window()
        d.activate(window)
        # The display shows the last answer again: Ctrl+C with nothing selected copies it.
        d.clear_clipboard()
        d.key("ctrl+c")
        self.assertEqual(wait_for(lambda: d.clipboard().strip() or None, what="the shown answer"), "420")
        # The history came back: Up shows the last line typed.
        d.clear_clipboard()
        d.key("Up", "ctrl+a", "ctrl+c")
        self.assertEqual(wait_for(lambda: d.clipboard().strip() or None, what="the recalled line"), LINES[-1])
        d.key("ctrl+a", "BackSpace")
        # The 20 rows came back: the next one is numbered 21, and the compact copy written at the
        # end holds all of them, made from the window's list.
        self.type_lines(["7*6"])
        wait_for(lambda: len(rows()) == 21, what="the 21st row")
        self.assertEqual(terminate(again), 0)
        kept = rows()
        self.assertEqual([r[0] for r in kept], list(range(1, 22)))
        self.assertEqual([r[1] for r in kept], LINES + ["7*6"])
        self.assertEqual(kept[0][2], "2")
        self.assertEqual(kept[-1][2], "42")
        with open(SESSION, encoding="utf-8") as f:
            self.assertEqual(f.readline(), "Tallymarker session 1\n")
        self.assertEqual(os.stat(SESSION).st_mode & 0o777, 0o600)
        self.assertFalse(os.path.exists(SESSION + ".damaged"))

    def test_after_kill(self):
        def kill(program):
            program.send_signal(signal.SIGKILL)
            wait_exit(program)
        self.check_restart(kill)

    def test_after_sigterm(self):
        self.check_restart(lambda program: self.assertEqual(terminate(program), 0))

    def test_pipe_in_place(self):
        # Nothing ever writes to it: opening it to read must not hold the start.
        os.makedirs(os.path.dirname(SESSION), mode=0o700, exist_ok=True)
        os.mkfifo(SESSION, 0o600)
        d = self.desk
        program = d.start()
        window = d.main_window()
        # The calculator goes on working, with the notice in its window.
        self.assertEqual(d.answer(window, "6*7"), "42")
        self.assertEqual(d.windows("^Information$", visible=True), [])
        d.close_notice(window)
        self.assertEqual(terminate(program), 0)

    def test_notice_leaves_the_typing_alone(self):
        # A file where the state folder should be: the session cannot be kept, and the notice
        # comes as the typing starts (at start, or with the first evaluation).
        folder = os.path.dirname(SESSION)
        shutil.rmtree(folder, ignore_errors=True)
        with open(folder, "w") as f:
            f.write("not a folder\n")
        self.addCleanup(os.remove, folder)
        d = self.desk
        program = d.start()
        window = d.main_window()
        # Each line typed at once is evaluated, none taken by a box and closed unread by Return.
        self.assertEqual(d.answer(window, "1+1"), "2")
        # The next line a moment later, as a person types it.
        time.sleep(1.0)
        self.assertEqual(d.answer(window, "2+3"), "5")
        self.assertEqual(d.windows("^Information$", visible=True), [])
        # The notice is still there.
        d.close_notice(window)
        self.assertEqual(d.answer(window, "6*7"), "42")
        self.assertEqual(terminate(program), 0)

    def test_second_instance_leaves_the_file_alone(self):
        d = self.desk
        first = d.start()
        window = d.main_window()
        # Damaged while the first one runs: only a start that keeps the session may move it aside.
        damaged = "Tallymarker session 1\nrow\t1\t2+2\t4\nrow\t2\t3+"
        with open(SESSION, "w", encoding="utf-8") as f:
            f.write(damaged)
        second = d.start()
        question = d.dialog("Information")
        d.activate(question)
        d.key("Return")
        other = d.other_main_window(window)
        self.assertEqual(d.answer(other, "6*7"), "42")
        self.assertEqual(terminate(second), 0)
        with open(SESSION, encoding="utf-8") as f:
            self.assertEqual(f.read(), damaged)
        self.assertFalse(os.path.exists(SESSION + ".damaged"))
        self.assertNotIn("damaged", d.output(second))
        self.assertEqual(terminate(first), 0)


class SessionWhereFoldersAreOdd(unittest.TestCase):
    def setUp(self):
        if os.path.exists(SESSION):
            os.remove(SESSION)
        self.desk = Desktop(window_manager=True, tray=True)

    def tearDown(self):
        self.desk.close()

    def kept_rows(self, path):
        with open(path, "rb") as f:
            return [line.split(b"\t")[2] for line in f if line.startswith(b"row\t")]

    def test_kept_without_the_runtime_folder(self):
        d = self.desk
        # A folder where the lock would go: no lock can be made there.
        lock = os.path.join(os.environ["XDG_RUNTIME_DIR"], "tallymarker.lock")
        os.mkdir(lock)
        self.addCleanup(os.rmdir, lock)
        program = d.start()
        d.activate(d.main_window())
        d.type("6*7")
        d.key("Return")
        wait_for(lambda: os.path.exists(SESSION) and self.kept_rows(SESSION) == [b"6*7"], what="the row kept")
        # One instance still keeps the session: a second start asks, as beside a running one.
        second = d.start()
        question = d.dialog("Information")
        d.activate(question)
        d.key("Escape")
        self.assertEqual(wait_exit(second), 0)
        self.assertEqual(terminate(program), 0)

    def test_no_lock_anywhere_says_the_session_is_not_kept(self):
        d = self.desk
        for folder in (os.environ["XDG_RUNTIME_DIR"], os.path.dirname(SESSION)):
            os.makedirs(os.path.join(folder, "tallymarker.lock"))
            self.addCleanup(os.rmdir, os.path.join(folder, "tallymarker.lock"))
        program = d.start()
        window = d.main_window()
        # The notice that the session is not kept, in the window: no box at this start.
        d.close_notice(window)
        self.assertEqual(d.windows("^Information$", visible=True), [])
        self.assertEqual(terminate(program), 0)
        self.assertFalse(os.path.exists(SESSION))

    def test_kept_under_a_home_named_in_latin_1(self):
        d = self.desk
        root = os.fsencode(os.environ["TALLYMARKER_TEST_ROOT"])
        home = root + b"/h\xe9"
        os.makedirs(home)
        # Every folder of the user's from the home: the session's, the settings' and the data's.
        environment = {"HOME": os.fsdecode(home), "XDG_STATE_HOME": "", "XDG_CONFIG_HOME": "",
                       "XDG_DATA_HOME": "", "LANG": "C.UTF-8"}
        session = home + b"/.local/state/Tallymarker/session"
        for line, run in (("6*7", 0), ("1+1", 1)):
            program = d.start(**environment)
            window = d.main_window()
            if run == 0:
                # A setting changed: the window made taller, which the settings keep.
                own = d.geometry(window)
                d.run(["xdotool", "windowsize", str(window), str(own["width"]), str(own["height"] + 60)])
            wait_for(lambda: d.geometry(window)["height"] == own["height"] + 60, what="the window's height")
            d.activate(window)
            d.type(line)
            d.key("Return")
            expected = [b"6*7", b"1+1"][:run + 1]
            wait_for(lambda: os.path.exists(session) and self.kept_rows(session) == expected,
                     what="the rows kept in the folder named")
            self.assertEqual(terminate(program), 0)
            # The compact copy written at the end holds only what the window held: the restored row too.
            self.assertEqual(self.kept_rows(session), expected)
        with open(home + b"/.config/Tallymarker/Tallymarker.conf", "rb") as f:
            self.assertIn(b"ListExtra=900", f.read().split(b"\n"))
        self.assertEqual(misnamed_under(root), [])

if __name__ == "__main__":
    unittest.main(verbosity=2)
