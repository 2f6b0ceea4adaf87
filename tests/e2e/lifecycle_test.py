# SPDX-License-Identifier: GPL-3.0-or-later
"""How the real program ends and starts when things go wrong: Ctrl+C, a settings store it cannot
lock, a file size limit, a running instance that does not answer a second start, and a signal
while a box of the start is open."""

import os
import shutil
import signal
import stat
import unittest

from desktop import CONFIG, Desktop, settings, wait_exit

# Centres of controls in window pixels, from their places in twips (15 twips a pixel).
EXIT_BUTTON = (297, 174)
MANAGER_TOGGLE = (63, 174)
FIRST_ROW = (60, 30)
EDIT_BUTTON = (256, 130)
SAVE_BUTTON = (48, 322)
LOCK = CONFIG + ".lock"
# The program must end within this, whatever the store does.
END_WITHIN = 10
# The sanitizers' allocator ends the program at an address space limit instead of failing the
# allocation.
SANITIZED = os.environ.get("TALLYMARKER_SANITIZE", "OFF").upper() in ("ON", "1", "TRUE", "YES")


def wait_exit_after(program, sent):
    program.send_signal(sent)
    return wait_exit(program, END_WITHIN)


def remove(path):
    if os.path.isdir(path):
        shutil.rmtree(path)
    elif os.path.lexists(path):
        os.unlink(path)


class Lifecycle(unittest.TestCase):
    def setUp(self):
        self.desk = Desktop(window_manager=True, tray=False)
        os.makedirs(os.path.dirname(CONFIG), exist_ok=True)
        remove(CONFIG)
        remove(LOCK)
        remove(os.path.join(self.desk.folder, "Custom Function"))

    def tearDown(self):
        self.desk.close()

    def test_interrupt_saves_as_the_session_end_does(self):
        d = self.desk
        program = d.start()
        d.main_window()
        program.send_signal(signal.SIGINT)
        self.assertEqual(wait_exit(program), 0)
        self.assertIn("FormInfo/x", settings())

    def test_locked_store_still_lets_the_program_end(self):
        d = self.desk
        for holder, way in (("a folder", "Exit"), ("a folder", "SIGTERM"), ("another host", "SIGTERM"),
                            ("another host", "Exit")):
            with self.subTest(holder=holder, way=way):
                remove(LOCK)
                program = d.start()
                window = d.main_window()
                if holder == "a folder":
                    os.mkdir(LOCK)
                else:
                    # Fresh, so it is not stale: its owner on the other host may still be writing.
                    with open(LOCK, "w") as lock:
                        lock.write("4242\ntallymarker\nfaraway-host\n")
                if way == "Exit":
                    d.click(window, *EXIT_BUTTON)
                else:
                    program.send_signal(signal.SIGTERM)
                self.assertEqual(wait_exit(program, END_WITHIN), 0)
                said = d.output(program)
                self.assertIn("the settings could not be written", said)
                self.assertIn("Tallymarker.conf.lock", said)
                self.assertFalse(os.path.exists(CONFIG))

    def test_file_size_limit_fails_the_save_not_the_program(self):
        d = self.desk
        folder = os.path.join(d.folder, "Custom Function")
        os.makedirs(folder, exist_ok=True)
        document = os.path.join(folder, "big.cfd")
        # Bigger than the limit set below, so saving it again must fail.
        with open(document, "wb") as f:
            f.write(b"%%Tallymarker Custom Function Document - 1.0\r\n[Function Name]\r\nbig\r\n"
                    b"[Parameter List]\r\nx\r\n[Expression List]\r\nx*2\r\n[Description]\r\n"
                    + b"d" * 20000 + b"\r\n")
        with open(document, "rb") as f:
            old = f.read()
        program = d.start()
        window = d.main_window()
        d.run(["prlimit", "--pid", str(program.pid), "--fsize=8192:"])
        d.click(window, *MANAGER_TOGGLE)
        manager = d.dialog("Custom Function Manager")
        d.click(manager, *FIRST_ROW)
        d.click(manager, *EDIT_BUTTON)
        d.click(manager, *SAVE_BUTTON)
        failure = d.dialog("Error Information")
        self.assertIsNone(program.poll())
        d.activate(failure)
        d.key("Return")
        with open(document, "rb") as f:
            self.assertEqual(f.read(), old)
        self.assertEqual(os.listdir(folder), ["big.cfd"])

        # The settings are small enough to be written still (the end of the session asks nothing
        # about the edit under way).
        program.send_signal(signal.SIGTERM)
        self.assertEqual(wait_exit(program), 0)
        self.assertIn("FormInfo/x", settings())

    def note_only_document(self):
        folder = os.path.join(self.desk.folder, "Custom Function")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "noted.cfd"), "wb") as f:
            f.write(b"%%Tallymarker Custom Function Document - 1.0\r\n[Function Name]\r\nnoted\r\n"
                    b"[Parameter List]\r\nx\r\n[Expression List]\r\n' only a note\r\n[Description]\r\n\r\n")

    def test_signal_during_a_start_box_ends_the_program(self):
        d = self.desk
        self.note_only_document()
        for sent, then in ((signal.SIGTERM, "OK"), (signal.SIGHUP, "OK"), (signal.SIGTERM, "Exit")):
            with self.subTest(signal=sent, then=then):
                remove(CONFIG)
                program = d.start()
                try:
                    box = d.dialog("Information")
                    program.send_signal(sent)
                    # The box may be gone already, and the window with it.
                    try:
                        if then == "OK":
                            d.activate(box)
                            d.key("Return")
                        else:
                            d.click(d.main_window(), *EXIT_BUTTON)
                    except AssertionError:
                        pass
                    self.assertEqual(wait_exit(program, END_WITHIN), 0)
                finally:
                    if program.poll() is None:
                        program.kill()
                        program.wait()
                # Saved as at Exit.
                self.assertIn("FormInfo/x", settings())

    @unittest.skipIf(SANITIZED, "an address space limit ends a sanitized program")
    def test_signal_during_the_start_error_box_ends_the_program(self):
        d = self.desk
        # How much address space a start that goes well takes on this machine, its window shown:
        # the limit below leaves a start room for Qt and its box, not for the documents.
        program = d.start()
        d.main_window()
        with open("/proc/%d/status" % program.pid) as f:
            peak = [int(line.split()[1]) * 1024 for line in f if line.startswith("VmPeak:")][0]
        self.assertEqual(wait_exit_after(program, signal.SIGTERM), 0)
        # Far more in custom function documents than the limit leaves room for: each at the size cap
        # of a document, nearly all of it the description (sparse, so nothing on the disk). Reading
        # them at start runs out of memory.
        folder = os.path.join(d.folder, "Custom Function")
        for number in range(1000):
            with open(os.path.join(folder, "big%d.cfd" % number), "wb") as f:
                f.write(b"%%Tallymarker Custom Function Document - 1.0\r\n[Function Name]\r\nbig" + b"%d" % number +
                        b"\r\n[Parameter List]\r\nx\r\n[Expression List]\r\nx*2\r\n[Description]\r\n")
                f.truncate(1 << 20)
        program = d.start(address_space=peak + (256 << 20))
        try:
            # "Unknown Error! ErrorNumber:7", the start's own box: no window behind it, and the
            # status of a start that failed.
            d.dialog("Information")
            self.assertEqual(d.program_windows(visible=False), [])
            self.assertEqual(wait_exit_after(program, signal.SIGTERM), 1)
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
        # Nothing is left that a later start would take for a running instance.
        self.assertEqual(os.listdir(os.environ["XDG_RUNTIME_DIR"]), [])
        shutil.rmtree(folder)
        again = d.start()
        d.main_window()
        self.assertEqual(d.windows("^Information$", visible=True), [])
        self.assertEqual(wait_exit_after(again, signal.SIGTERM), 0)

    def test_settings_file_that_is_a_fifo(self):
        d = self.desk
        os.mkfifo(CONFIG)
        program = d.start()
        window = d.main_window()
        # Said in the window's notice bar.
        d.close_notice(window)
        self.assertEqual(wait_exit_after(program, signal.SIGTERM), 0)
        self.assertIn("not a regular file", d.output(program))
        # Never written through, nor replaced.
        self.assertTrue(stat.S_ISFIFO(os.lstat(CONFIG).st_mode))

    def test_second_start_without_answer_starts_after_all(self):
        d = self.desk
        first = d.start()
        window = d.main_window()
        # Stopped, it still holds the lock and its socket takes the request.
        first.send_signal(signal.SIGSTOP)
        try:
            second = d.start()
            question = d.dialog("Information")
            d.activate(question)
            d.key("Escape")
            d.other_main_window(window)
            self.assertIsNone(second.poll())
            self.assertIn("does not answer", d.output(second))
        finally:
            first.send_signal(signal.SIGCONT)
        second.send_signal(signal.SIGTERM)
        self.assertEqual(wait_exit(second), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
