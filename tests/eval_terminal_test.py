# SPDX-License-Identifier: GPL-3.0-or-later
"""tallymarker-eval at a terminal, driven through a pseudo-terminal: the prompt, line editing,
completion, the history kept from one run to the next, colours and Ctrl+D; and the same lines
from a file, answered byte for byte as before there was a terminal session."""

import fcntl
import os
import re
import select
import stat
import struct
import subprocess
import tempfile
import termios
import time
import tty
import unittest

PROGRAM = os.environ["TALLYMARKER_EVAL"]
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
FUNCTIONS = os.path.join(FIXTURES, "functions", "basic")
PROMPT = b"> "
LEFT, UP, TAB, BACKSPACE, CTRL_D, ENTER = b"\x1b[D", b"\x1b[A", b"\t", b"\x7f", b"\x04", b"\r"
# Select Graphic Rendition: every colour sequence is one.
SGR = re.compile(rb"\x1b\[[0-9;]*m")
GREEN, RED, PLAIN = b"\x1b[32m", b"\x1b[31m", b"\x1b[0m"
# Readline's bracketed paste switch, sent around every line; it carries no colour.
PASTE_SWITCH = re.compile(rb"\x1b\[\?2004[hl]\r?")
DEADLINE = 15.0


def deadline_error(what, seen):
    return AssertionError(f"no {what} within {DEADLINE} s; the terminal showed {seen!r}")


class Terminal:
    """One run of the program with its standard input (and by default its output) on a
    pseudo-terminal of 80 x 24."""

    def __init__(self, home, args=(), env=None, stdout_tty=True):
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
        environment = {k: v for k, v in os.environ.items() if k not in ("NO_COLOR", "INPUTRC")}
        environment.update(HOME=home, XDG_STATE_HOME=os.path.join(home, "state"), TERM="xterm")
        environment.update(env or {})
        environment = {k: v for k, v in environment.items() if v is not None}
        self.process = subprocess.Popen(
            [PROGRAM, *args], stdin=slave, stdout=slave if stdout_tty else subprocess.PIPE,
            stderr=subprocess.PIPE if stdout_tty else slave, env=environment, start_new_session=True)
        os.close(slave)
        self.seen = b""
        self.start = 0  # where the output of the latest line begins

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=DEADLINE)
        for stream in (self.process.stdout, self.process.stderr):
            if stream:
                stream.close()
        os.close(self.master)

    def read_until(self, condition, what):
        end = time.monotonic() + DEADLINE
        while not condition(self.seen[self.start:]):
            left = end - time.monotonic()
            if left <= 0:
                raise deadline_error(what, self.seen[self.start:])
            ready, _, _ = select.select([self.master], [], [], left)
            if ready:
                try:
                    chunk = os.read(self.master, 4096)
                except OSError:  # the program closed its side
                    chunk = b""
                if not chunk:
                    raise deadline_error(what, self.seen[self.start:])
                self.seen += chunk

    def prompt(self):
        self.read_until(lambda shown: shown.endswith(PROMPT), "prompt")

    def type(self, *keys):
        """Sends keys one at a time, the way a person types them."""
        for key in keys:
            os.write(self.master, key)
            time.sleep(0.02)

    def answer(self, *keys):
        """Types a line and Enter; returns what the terminal showed for it and the answer line,
        as it came (colours included), once the next prompt is there."""
        self.start = len(self.seen)
        self.type(*keys, ENTER)
        self.prompt()
        shown = PASTE_SWITCH.sub(b"", self.seen[self.start:-len(PROMPT)])
        return shown, shown.split(b"\r\n")[-2].lstrip(b"\r")

    def leave(self):
        """Ctrl+D on an empty line; returns the exit status and standard error without the
        bells readline rings there."""
        self.type(CTRL_D)
        _, err = self.process.communicate(timeout=DEADLINE)
        return self.process.returncode, (err or b"").replace(b"\a", b"")


class TerminalTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.home = folder.name
        self.history = os.path.join(self.home, "state", "Tallymarker", "eval_history")

    def start(self, *args, **kwargs):
        terminal = Terminal(self.home, args, **kwargs)
        self.addCleanup(terminal.close)
        terminal.prompt()
        return terminal

    def test_prompt_editing_colours_and_ctrl_d(self):
        t = self.start()
        # Without Left, Backspace would take the 3 and the line would fail.
        self.assertEqual(t.answer(b"2*3", LEFT, BACKSPACE, b"+")[1], GREEN + b"5" + PLAIN)
        self.assertEqual(t.answer(b"1/0")[1],
                         RED + b"Error:The parameters of the functions or operators are invalid!" + PLAIN)
        # A paste of two lines is answered as two lines, and kept as two.
        shown, _ = t.answer(b"\x1b[200~1+1\n2+2\x1b[201~")
        self.assertTrue(shown.endswith(GREEN + b"2" + PLAIN + b"\r\n" + GREEN + b"4" + PLAIN + b"\r\n"), shown)
        # Blank lines print nothing; they are skipped as from a pipe.
        self.assertEqual(t.answer(b"   ")[0], b"   \r\n")
        # Ctrl+D leaves at once, with status 0 though a line failed.
        self.assertEqual(t.leave(), (0, b""))
        with open(self.history, "rb") as f:
            self.assertEqual(f.read(), b"2+3\n1/0\n1+1\n2+2\n")

    def test_completion(self):
        t = self.start("--functions", FUNCTIONS)
        # A custom function from the folder, taken with its bracket.
        shown, result = t.answer(b"hy", TAB, b"3,4)")
        self.assertIn(b"hyp(3,4)", shown)
        self.assertEqual(result, GREEN + b"5" + PLAIN)
        # Two built-ins share "sqr": the first Tab goes that far, the third lists both.
        shown, result = t.answer(b"sq", TAB, TAB, TAB, b"t(16)")
        self.assertRegex(shown, rb"sqr\(\s+sqrt\(")
        self.assertEqual(result, GREEN + b"4" + PLAIN)
        # A variable of the session, a constant, and a name typed in capitals.
        t.answer(b"width=2")
        cases = [((b"wi", TAB, b"*3"), b"width*3", b"6"), ((b"ep", TAB, b">0"), b"eps>0", b"-1"),
                 ((b"SQRT", TAB, b"9)"), b"sqrt(9)", b"3")]
        for keys, line, value in cases:
            with self.subTest(line=line):
                shown, result = t.answer(*keys)
                self.assertIn(line, shown)
                self.assertEqual(result, GREEN + value + PLAIN)
        # Nothing is completed in a note, nor among the digits of a base literal.
        for keys, value, completed in [((b"1 ' hy", TAB), b"1", b"hyp("), ((b"$hab", TAB), b"171", b"abs(")]:
            with self.subTest(keys=keys):
                shown, result = t.answer(*keys)
                self.assertNotIn(completed, shown)
                self.assertEqual(result, GREEN + value + PLAIN)
        self.assertEqual(t.leave(), (0, b""))

    def test_history_kept_from_one_run_to_the_next(self):
        first = self.start()
        first.answer(b"6*7")
        first.answer(b"x=1")
        self.assertEqual(first.leave(), (0, b""))
        self.assertEqual(stat.S_IMODE(os.stat(self.history).st_mode), 0o600)
        self.assertEqual(stat.S_IMODE(os.stat(os.path.dirname(self.history)).st_mode), 0o700)
        with open(self.history, "rb") as f:
            self.assertEqual(f.read(), b"6*7\nx=1\n")

        second = self.start()
        shown, result = second.answer(UP, UP)
        self.assertIn(b"6*7", shown)
        self.assertEqual(result, GREEN + b"42" + PLAIN)
        self.assertEqual(second.leave(), (0, b""))
        # The recalled line is kept again as the newest.
        with open(self.history, "rb") as f:
            self.assertEqual(f.read(), b"6*7\nx=1\n6*7\n")

    def test_history_under_home_without_a_state_folder(self):
        t = self.start(env={"XDG_STATE_HOME": None})
        t.answer(b"1+1")
        self.assertEqual(t.leave(), (0, b""))
        kept = os.path.join(self.home, ".local", "state", "Tallymarker", "eval_history")
        with open(kept, "rb") as f:
            self.assertEqual(f.read(), b"1+1\n")

    def test_a_history_that_cannot_be_kept_is_told_once(self):
        # A file where the folder belongs stops the writing even for root; a folder where the
        # file belongs stops the reading; a FIFO must not hold the start up, and a link to
        # another file is not followed (its target stays as it was).
        target = os.path.join(self.home, "notes.txt")
        with open(target, "wb") as f:
            f.write(b"mine\n")
        for blocker, path in [("file", os.path.dirname(self.history)), ("folder", self.history),
                              ("fifo", self.history), ("link", self.history)]:
            with self.subTest(blocker=blocker):
                os.makedirs(os.path.dirname(path), exist_ok=True)
                if blocker == "file":
                    open(path, "w").close()
                elif blocker == "folder":
                    os.mkdir(path)
                elif blocker == "fifo":
                    os.mkfifo(path)
                else:
                    os.symlink(target, path)
                t = self.start()
                self.assertEqual(t.answer(b"2+2")[1], GREEN + b"4" + PLAIN)
                self.assertEqual(t.answer(b"3+3")[1], GREEN + b"6" + PLAIN)
                status, err = t.leave()
                self.assertEqual(status, 0)
                self.assertEqual(len(err.splitlines()), 1, err)
                self.assertIn(b"history", err)
                (os.rmdir if blocker == "folder" else os.remove)(path)
        with open(target, "rb") as f:
            self.assertEqual(f.read(), b"mine\n")

    def test_the_history_message_in_the_language_of_the_environment(self):
        os.makedirs(self.history)
        t = self.start(env={"LANG": "de_DE.UTF-8", "LC_ALL": None, "LC_MESSAGES": None, "LANGUAGE": None})
        self.assertEqual(t.answer(b"2+2")[1], GREEN + b"4" + PLAIN)
        status, err = t.leave()
        self.assertEqual(status, 0)
        self.assertIn("der Verlauf {} kann nicht gelesen werden".format(self.history).encode(), err)
        os.rmdir(self.history)

    def test_a_long_history_is_cut_back_when_a_session_starts(self):
        os.makedirs(os.path.dirname(self.history))
        with open(self.history, "wb") as f:
            f.write(b"".join(b"%d+1\n" % i for i in range(1500)))
        t = self.start()
        t.answer(b"7*6")
        self.assertEqual(t.leave(), (0, b""))
        with open(self.history, "rb") as f:
            lines = f.read().splitlines()
        self.assertEqual(lines, [b"%d+1" % i for i in range(500, 1500)] + [b"7*6"])

    def test_no_colours(self):
        for name, args, env in [("--no-color", ["--no-color"], {}), ("NO_COLOR", [], {"NO_COLOR": "1"})]:
            with self.subTest(name):
                t = self.start(*args, env=env)
                self.assertEqual(t.answer(b"2+3")[1], b"5")
                self.assertEqual(t.answer(b"1/0")[1],
                                 b"Error:The parameters of the functions or operators are invalid!")
                self.assertEqual(t.leave(), (0, b""))
                self.assertIsNone(SGR.search(t.seen), t.seen)

    def test_answers_to_a_file_are_plain(self):
        # The prompt and the typed line move to standard error; the answers stay bare.
        t = self.start(stdout_tty=False)
        t.answer(b"2+3")
        t.answer(b"1/0")
        t.type(CTRL_D)
        out, _ = t.process.communicate(timeout=DEADLINE)
        self.assertEqual(t.process.returncode, 0)
        self.assertEqual(out, b"5\nError:The parameters of the functions or operators are invalid!\n")


class FromAFileTest(unittest.TestCase):
    """Lines from a file get the answers and the status they got before the terminal session
    existed, whether the answers go to a pipe or to a terminal."""

    def test_same_bytes_as_before(self):
        with open(os.path.join(FIXTURES, "eval", "lines.out"), "rb") as f:
            expected = f.read()
        with tempfile.TemporaryDirectory() as home:
            env = dict(os.environ, HOME=home, XDG_STATE_HOME=os.path.join(home, "state"), TERM="xterm")
            env.pop("NO_COLOR", None)
            for to_terminal in (False, True):
                with self.subTest(to_terminal=to_terminal), \
                        open(os.path.join(FIXTURES, "eval", "lines.txt"), "rb") as lines:
                    master = slave = None
                    if to_terminal:
                        master, slave = os.openpty()
                        tty.setraw(slave)  # no newline translation: the bytes as written
                    process = subprocess.Popen([PROGRAM, "--functions", FUNCTIONS], stdin=lines,
                                               stdout=slave if to_terminal else subprocess.PIPE,
                                               stderr=subprocess.PIPE, env=env)
                    if to_terminal:
                        os.close(slave)
                        out = b""
                        end = time.monotonic() + DEADLINE
                        while len(out) < len(expected) and time.monotonic() < end:
                            if select.select([master], [], [], max(0, end - time.monotonic()))[0]:
                                try:
                                    out += os.read(master, 4096)
                                except OSError:  # the program has closed its side
                                    break
                        _, err = process.communicate(timeout=DEADLINE)
                        os.close(master)
                    else:
                        out, err = process.communicate(timeout=DEADLINE)
                    self.assertEqual(out, expected)
                    self.assertEqual(err, b"")
                    self.assertEqual(process.returncode, 1)
            self.assertFalse(os.path.exists(os.path.join(home, "state")))


if __name__ == "__main__":
    unittest.main()
