"""The installed program: cmake --install into a prefix of the test's own, the desktop integration
files validated, the installed calculator started once on a virtual X server (its documents from
share/tallymarker, its custom functions from the per-user data folder), and the Debian package's
control fields."""

import os
import shlex
import shutil
import subprocess
import unittest
import urllib.parse

import desktop
from desktop import Desktop, wait_exit, wait_for

BUILD = os.environ["TALLYMARKER_BUILD_DIR"]
APP_ID = os.environ["TALLYMARKER_APP_ID"]
VERSION = os.environ["TALLYMARKER_VERSION"]
PREFIX = os.path.join(desktop.ROOT, "prefix")
HELP_BUTTON = (277, 174)
EXIT_BUTTON = (297, 174)
DOCUMENT = ("%%Tallymarker Custom Function Document - 1.0\r\n[Function Name]\r\nhyp\r\n[Parameter List]\r\n"
            "a,b\r\n[Expression List]\r\nsqrt(a^2+b^2)\r\n[Description]\r\n\r\n")


def run(args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=300, **kwargs)


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        run(["cmake", "--install", BUILD, "--prefix", PREFIX])

    def test_desktop_files_validate(self):
        run(["desktop-file-validate", os.path.join(PREFIX, "share", "applications", APP_ID + ".desktop")])
        run(["appstreamcli", "validate", "--no-net",
             os.path.join(PREFIX, "share", "metainfo", APP_ID + ".metainfo.xml")])

    def test_installed_program_finds_its_documents_and_functions(self):
        functions = os.path.join(os.environ["XDG_DATA_HOME"], "Tallymarker", "Tallymarker", "Custom Function")
        os.makedirs(functions)
        with open(os.path.join(functions, "hyp.cfd"), "w", newline="") as f:
            f.write(DOCUMENT)
        # A stand-in for the desktop's opener, so that the test sees what the program opens.
        opened = os.path.join(desktop.ROOT, "opened.txt")
        fake = os.path.join(desktop.ROOT, "fake-bin")
        os.makedirs(fake)
        with open(os.path.join(fake, "xdg-open"), "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % opened)
        os.chmod(os.path.join(fake, "xdg-open"), 0o755)

        desk = Desktop(window_manager=True, tray=True)
        try:
            desk.env["PATH"] = os.pathsep.join([fake, os.path.join(PREFIX, "bin"), desk.env["PATH"]])
            # Started as a launcher starts it: the desktop file's command, found on the PATH.
            entry = os.path.join(PREFIX, "share", "applications", APP_ID + ".desktop")
            command = [line.split("=", 1)[1].strip() for line in open(entry) if line.startswith("Exec=")][0]
            log = open(os.path.join(desktop.ROOT, "installed.log"), "w")
            program = subprocess.Popen(shlex.split(command), env=desk.env, stdout=log, stderr=subprocess.STDOUT)
            desk.programs.append(program)
            window = desk.main_window()
            # The window's class is the one the desktop file names, so the launcher finds it.
            wm_class = desk.run(["xprop", "-id", str(window), "WM_CLASS"]).stdout
            startup_class = [line.split("=", 1)[1].strip() for line in open(entry)
                             if line.startswith("StartupWMClass=")][0]
            self.assertIn('"%s"' % startup_class, wm_class)
            desk.activate(window)
            desk.type("hyp(5,12)")
            desk.key("Return", "ctrl+c")
            self.assertEqual(wait_for(lambda: desk.clipboard().strip() or None, what="the answer"), "13")

            desk.click(window, *HELP_BUTTON)
            wait_for(lambda: os.path.exists(opened), what="the help document to be opened")
            url = open(opened).read().split()[0]
            self.assertEqual(urllib.parse.urlparse(url).scheme, "file")
            self.assertEqual(urllib.parse.unquote(urllib.parse.urlparse(url).path),
                             os.path.join(PREFIX, "share", "tallymarker", "help.html"))

            desk.click(window, *EXIT_BUTTON)
            self.assertEqual(wait_exit(program), 0)
            # Nothing was written beside the installed program.
            self.assertFalse(os.path.exists(os.path.join(PREFIX, "bin", "Custom Function")))
        finally:
            desk.close()

    def test_debian_package_control_fields(self):
        output = os.path.join(desktop.ROOT, "package")
        run(["cpack", "-G", "DEB", "-B", output, "--config", os.path.join(BUILD, "CPackConfig.cmake")])
        packages = [f for f in os.listdir(output) if f.endswith(".deb")]
        self.assertEqual(len(packages), 1)
        deb = os.path.join(output, packages[0])

        def field(name):
            return run(["dpkg-deb", "-f", deb, name]).stdout.strip()

        self.assertEqual(field("Package"), "tallymarker")
        self.assertEqual(field("Version"), VERSION + "-1")
        self.assertEqual(field("Architecture"), run(["dpkg", "--print-architecture"]).stdout.strip())
        depends = [d.strip().split(" ")[0] for d in field("Depends").split(",")]
        for needed in ("libqt6widgets6", "libqt6network6", "libqt6keychain1", "libsecret-1-0", "xdg-utils",
                       "fonts-liberation"):
            self.assertIn(needed, depends)
        contents = run(["dpkg-deb", "-c", deb]).stdout
        for path in ("./usr/bin/tallymarker", "./usr/bin/tallymarker-eval", "./usr/share/tallymarker/help.html",
                     "./usr/share/applications/%s.desktop" % APP_ID, "./usr/share/metainfo/%s.metainfo.xml" % APP_ID,
                     "./usr/share/icons/hicolor/scalable/apps/%s.svg" % APP_ID,
                     "./usr/share/man/man1/tallymarker-eval.1"):
            self.assertIn(path, contents)


if __name__ == "__main__":
    unittest.main(verbosity=2)
