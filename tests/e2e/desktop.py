# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop of its own for an end-to-end test: Xvfb, optionally a window manager and a tray host,
the real program started from a program folder of the test's own, and X input through xdotool.

Runs inside tests/run-isolated, which gives HOME, the XDG folders and TALLYMARKER_TEST_ROOT."""

import ctypes
import os
import random
import resource
import shutil
import signal
import subprocess
import time

PROGRAM = os.environ.get("TALLYMARKER_PROGRAM", "")
BUILD_BIN = os.path.dirname(PROGRAM)
ROOT = os.environ.get("TALLYMARKER_TEST_ROOT", "/tmp")
CONFIG = os.path.join(os.environ.get("XDG_CONFIG_HOME", os.path.expanduser("~/.config")),
                      "Tallymarker", "Tallymarker.conf")


def wait_for(condition, timeout=30.0, what="a condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def start_server():
    """Xvfb on a display number drawn at random: the lowest free number, which Xvfb would pick,
    is the one a server that has just ended may still be letting go of."""
    for _ in range(20):
        number = random.randint(100, 30000)
        read, write = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", ":%d" % number, "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        answer = b""
        while not answer.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                break
            answer += chunk
        os.close(read)
        if answer.strip() == str(number).encode():
            return server, number
        server.wait()
    raise AssertionError("Xvfb did not start")


class Desktop:
    def __init__(self, window_manager=True, tray=True):
        self.processes = []
        self.programs = []
        self.xvfb, number = start_server()
        self.env = dict(os.environ)
        self.env["DISPLAY"] = ":%d" % number
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        if window_manager:
            self.start_window_manager()
        if tray:
            self.processes.append(self.spawn(["trayer", "--edge", "top", "--align", "right",
                                              "--widthtype", "request", "--height", "24"]))
            wait_for(self.tray_ready, what="the tray host")
        self.folder = self.make_program_folder()

    def start_window_manager(self):
        # openbox now and then gives up at once with status 1 and no word when the machine is busy;
        # it is started again then.
        self.manager_log = os.path.join(ROOT, "openbox.log")
        for _ in range(3):
            manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                       stderr=open(self.manager_log, "a"))
            def managing():
                return manager.poll() is not None or self.run(["wmctrl", "-m"], check=False).returncode == 0
            wait_for(managing, what="the window manager")
            if manager.poll() is None:
                self.processes.append(manager)
                return
        raise AssertionError("the window manager ended with status %d: %s" % (
            manager.returncode, open(self.manager_log).read()[-2000:]))

    def tray_ready(self):
        """Whether a tray host owns the system tray selection of screen 0."""
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XGetSelectionOwner.restype = ctypes.c_ulong
        x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = x11.XOpenDisplay(self.env["DISPLAY"].encode())
        if not display:
            return False
        try:
            return x11.XGetSelectionOwner(display, x11.XInternAtom(display, b"_NET_SYSTEM_TRAY_S0", 0)) != 0
        finally:
            x11.XCloseDisplay(display)

    # Processes

    def spawn(self, args, **kwargs):
        return subprocess.Popen(args, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                **kwargs)

    def run(self, args, check=True):
        return subprocess.run(args, env=self.env, check=check, capture_output=True, text=True, timeout=30)

    def make_program_folder(self):
        folder = os.path.join(ROOT, "program")
        os.makedirs(folder, exist_ok=True)
        shutil.copy2(PROGRAM, folder)
        # The online module is looked for beside the program.
        for name in ("tallymarker-online.so", "help.html", "ReadMe.txt", "ChangesLog.txt"):
            source = os.path.join(BUILD_BIN, name)
            if os.path.exists(source):
                shutil.copy2(source, folder)
        return folder

    def start(self, address_space=None, **environment):
        """The program, with these variables changed in its environment only; with at most this
        many bytes of address space (RLIMIT_AS) when given."""
        return self.start_program(os.path.join(self.folder, "tallymarker"), address_space, **environment)

    def start_program(self, path, address_space=None, **environment):
        """The program at this path (an installed one), as start() starts it."""
        log = open(os.path.join(ROOT, "program-%d.log" % len(self.programs)), "w")
        limit = None
        if address_space:
            def limit():
                resource.setrlimit(resource.RLIMIT_AS, (address_space, address_space))
        program = subprocess.Popen([path], env=dict(self.env, **environment), stdout=log, stderr=subprocess.STDOUT,
                                   preexec_fn=limit)
        self.programs.append(program)
        return program

    def output(self, program):
        """What a program started here has printed so far."""
        with open(os.path.join(ROOT, "program-%d.log" % self.programs.index(program))) as f:
            return f.read()

    def close(self):
        for program in self.programs:
            if program.poll() is None:
                program.kill()
                program.wait()
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        self.xvfb.terminate()
        self.xvfb.wait()

    # Windows

    def windows(self, pattern, field="--name", visible=False):
        """The windows whose name (or --class) matches the pattern."""
        args = ["xdotool", "search"]
        if visible:
            args.append("--onlyvisible")
        args += [field, pattern]
        out = self.run(args, check=False).stdout.split()
        return [int(w) for w in out]

    def program_windows(self, visible=True):
        """The program's windows named "Tallymarker": the main window and the tray icon. (xdotool's
        --onlyvisible misses windows embedded in the tray, so the map state is asked directly.)"""
        found = [w for w in self.windows("^tallymarker$", field="--class")
                 if self.run(["xdotool", "getwindowname", str(w)], check=False).stdout.strip() == "Tallymarker"]
        return [w for w in found if not visible or self.is_viewable(w)]

    def geometry(self, window):
        """Place, size and map state; a window that is gone is "IsUnMapped" at 0, 0."""
        result = self.run(["xwininfo", "-id", str(window)], check=False)
        if result.returncode != 0:
            return {"x": 0, "y": 0, "width": 0, "height": 0, "state": "IsUnMapped"}
        info = result.stdout
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return {"x": int(values["Absolute upper-left X"]), "y": int(values["Absolute upper-left Y"]),
                "width": int(values["Width"]), "height": int(values["Height"]),
                "state": values["Map State"]}

    def main_window(self, visible=True):
        """The calculator window (the tray icon's window bears the same name but is small)."""
        def find():
            for w in self.program_windows(visible=visible):
                if self.geometry(w)["width"] > 100:
                    return w
            return None
        try:
            return wait_for(find, what="the main window")
        except AssertionError as failure:
            raise AssertionError("%s\n%s" % (failure, self.diagnosis())) from None

    def other_main_window(self, window):
        """The calculator window of another instance than the one with this window."""
        def find():
            for w in self.program_windows():
                if w != window and self.geometry(w)["width"] > 100:
                    return w
            return None
        try:
            return wait_for(find, what="another instance's window")
        except AssertionError as failure:
            raise AssertionError("%s\n%s" % (failure, self.diagnosis())) from None

    def diagnosis(self):
        """What the programs printed and which windows there are, for a failure's message."""
        lines = []
        for number, program in enumerate(self.programs):
            lines.append("program %d: %s" % (number, "running" if program.poll() is None else
                                             "ended with %d" % program.returncode))
            log = os.path.join(ROOT, "program-%d.log" % number)
            if os.path.exists(log):
                lines += ["  " + line for line in open(log).read().splitlines()[-20:]]
        manager_log = getattr(self, "manager_log", None)
        if manager_log and os.path.exists(manager_log):
            lines += ["openbox: " + line for line in open(manager_log).read().splitlines()[-10:]]
        for w in self.program_windows(visible=False):
            lines.append("window %d: %s %s" % (w, self.geometry(w), self.wm_state(w).strip()))
        tree = self.run(["xwininfo", "-root", "-tree"], check=False).stdout
        lines += [line for line in tree.splitlines() if '"' in line][:30]
        return "\n".join(lines)

    def tray_icon(self):
        def find():
            for w in self.program_windows():
                g = self.geometry(w)
                if g["width"] <= 64 and g["height"] <= 64:
                    return w
            return None
        return wait_for(find, what="the tray icon")

    def is_viewable(self, window):
        return self.geometry(window)["state"] == "IsViewable"

    def wm_state(self, window):
        return self.run(["xprop", "-id", str(window), "WM_STATE"], check=False).stdout

    def dialog(self, title):
        def find():
            for w in self.windows("^" + title + "$", visible=True):
                return w
            return None
        return wait_for(find, what="the dialog " + title)

    # Input

    def activate(self, window):
        self.run(["xdotool", "windowactivate", "--sync", str(window)], check=False)
        self.run(["xdotool", "windowfocus", "--sync", str(window)], check=False)

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "15", text])

    def key(self, *keys):
        self.run(["xdotool", "key", "--delay", "30"] + list(keys))

    def click(self, window, x, y, button=1):
        self.run(["xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", str(button)])

    def clear_clipboard(self):
        # xclip stays behind to serve the empty selection until someone else takes it.
        subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], env=self.env,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)

    def set_clipboard(self, text):
        # As clear_clipboard: xclip stays behind to serve the text.
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], env=self.env, input=text.encode(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)

    def clipboard(self):
        return self.run(["xclip", "-o", "-selection", "clipboard"], check=False).stdout

    def answer(self, window, line):
        """Types line into the window, evaluates it and returns the answer Ctrl+C copies."""
        self.activate(window)
        self.clear_clipboard()
        self.type(line)
        self.key("Return", "ctrl+c")
        return wait_for(lambda: self.clipboard().strip() or None, what="the answer to " + line)

    def close_notice(self, window):
        """Clicks the close button of the notice bar across the top of the main window; the window
        is shorter by the bar then, which shows that the bar was there."""
        shown = self.geometry(window)
        self.click(window, shown["width"] - 14, 12)
        wait_for(lambda: self.geometry(window)["height"] < shown["height"], what="the notice to close")

    def close_window(self, window):
        # A close request through the window manager, as the title bar's close box sends it.
        self.run(["wmctrl", "-i", "-c", hex(window)])

    def screenshot(self, path):
        self.run(["import", "-window", "root", path], check=False)


def settings():
    """The settings file as a dict of "Section/key"."""
    values = {}
    section = ""
    if not os.path.exists(CONFIG):
        return values
    with open(CONFIG) as f:
        for line in f:
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                section = line[1:-1]
            elif "=" in line:
                key, _, value = line.partition("=")
                values[section + "/" + key] = value
    return values


def misnamed_under(root):
    """What under the folder (bytes) bears a name decoded and encoded again: U+FFFD in UTF-8."""
    return [os.path.join(top, name) for top, folders, files in os.walk(root) for name in folders + files
            if b"\xef\xbf\xbd" in name]


def wait_exit(process, timeout=15):
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        raise AssertionError("the program did not end")


def terminate(process):
    process.send_signal(signal.SIGTERM)
    return wait_exit(process)
