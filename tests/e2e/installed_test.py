# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed program: cmake --install into a prefix of the test's own, the desktop integration
files validated, the installed calculator started once on a virtual X server (its documents from
share/tallymarker, its custom functions from the per-user data folder), and the Debian package:
its control fields, lintian, its documents and its programs' hardening."""

import glob
import os
import re
import shlex
import shutil
import subprocess
import time
import unittest
import urllib.parse
import xml.etree.ElementTree as ElementTree

import desktop
from desktop import Desktop, wait_exit, wait_for

BUILD = os.environ["TALLYMARKER_BUILD_DIR"]
APP_ID = os.environ["TALLYMARKER_APP_ID"]
VERSION = os.environ["TALLYMARKER_VERSION"]
# Sanitizer and debug builds are made without the hardening flags.
# The online module's folder under the prefix.
MODULE_DIR = os.environ["TALLYMARKER_MODULE_DIR"]
HARDENED = os.environ.get("TALLYMARKER_HARDENING", "OFF").upper() in ("ON", "1", "TRUE", "YES")
PREFIX = os.path.join(desktop.ROOT, "prefix")
HELP_BUTTON = (277, 174)
EXIT_BUTTON = (297, 174)
DOCUMENT = ("%%Tallymarker Custom Function Document - 1.0\r\n[Function Name]\r\nhyp\r\n[Parameter List]\r\n"
            "a,b\r\n[Expression List]\r\nsqrt(a^2+b^2)\r\n[Description]\r\n\r\n")


def run(args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=300, **kwargs)


def elf_files(folder):
    for path in sorted(glob.glob(os.path.join(folder, "*"))):
        if os.path.isfile(path):
            with open(path, "rb") as f:
                if f.read(4) == b"\x7fELF":
                    yield path


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        run(["cmake", "--install", BUILD, "--prefix", PREFIX])

    def test_desktop_files_validate(self):
        # Both validators print nothing but their verdict for clean files.
        report = run(["desktop-file-validate",
                      os.path.join(PREFIX, "share", "applications", APP_ID + ".desktop")])
        self.assertEqual(report.stdout + report.stderr, "")
        metainfo = os.path.join(PREFIX, "share", "metainfo", APP_ID + ".metainfo.xml")
        report = run(["appstreamcli", "validate", "--no-net", metainfo])
        self.assertNotRegex(report.stdout, r"(?m)^[EW]: ")
        component = ElementTree.parse(metainfo).getroot()
        self.assertEqual(component.findtext("metadata_license"), "CC0-1.0")
        self.assertEqual(component.findtext("project_license"), "GPL-3.0-or-later")
        self.assertEqual([r.get("version") for r in component.iter("release")], [VERSION])

    def test_build_tree_programs_have_no_empty_runpath_entries(self):
        programs = list(elf_files(os.path.join(BUILD, "bin")))
        self.assertIn(os.path.join(BUILD, "bin", "tallymarker"), programs)
        for program in programs:
            dynamic = run(["readelf", "-d", program]).stdout
            for paths in re.findall(r"\((?:RUNPATH|RPATH)\)\s+Library r(?:un)?path: \[(.*)\]", dynamic):
                self.assertNotIn("", paths.split(":"), "%s has the RUNPATH [%s]" % (program, paths))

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
            # What the running instance keeps in the runtime folder is named in its man page.
            page = run(["sh", "-c", 'gzip -dc "$1"', "gzip",
                        os.path.join(PREFIX, "share", "man", "man1", "tallymarker.1.gz")]).stdout
            kept = sorted(os.listdir(desk.env["XDG_RUNTIME_DIR"]))
            self.assertIn("tallymarker.socket", kept)
            for name in kept:
                self.assertIn("$XDG_RUNTIME_DIR/" + name, page)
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

    def test_functions_move_out_of_the_doubled_folder(self):
        data = os.environ["XDG_DATA_HOME"]
        old = os.path.join(data, "Tallymarker", "Tallymarker", "Custom Function")
        new = os.path.join(data, "Tallymarker", "Custom Function")
        for folder in (old, new):
            os.makedirs(folder, exist_ok=True)
        documents = {(old, "hyp.cfd"): DOCUMENT, (old, "twice.cfd"): DOCUMENT.replace("hyp", "twice"),
                     (new, "hyp.cfd"): DOCUMENT.replace("hyp", "leg").replace("a^2+b^2", "a^2-b^2")}
        for (folder, name), text in documents.items():
            with open(os.path.join(folder, name), "w", newline="") as f:
                f.write(text)
        desk = Desktop(window_manager=True, tray=True)
        try:
            for run in range(2):
                program = desk.start_program(os.path.join(PREFIX, "bin", "tallymarker"))
                window = desk.main_window()
                if run == 0:
                    # The clash is said once, in the window's notice bar, and both documents are kept.
                    desk.close_notice(window)
                    self.assertEqual(desk.windows("^Information$", visible=True), [])
                    self.assertEqual(sorted(os.listdir(new)), ["hyp (moved).cfd", "hyp.cfd", "twice.cfd"])
                    self.assertFalse(os.path.exists(os.path.dirname(old)))
                else:
                    time.sleep(1)
                    self.assertEqual(desk.windows("^Information$", visible=True), [])
                for line, answer in (("twice(3,4)", "5"), ("leg(5,4)", "3")):
                    desk.activate(window)
                    self.assertEqual(desk.answer(window, line), answer)
                desk.click(window, *EXIT_BUTTON)
                self.assertEqual(wait_exit(program), 0)
        finally:
            desk.close()
            shutil.rmtree(os.path.join(data, "Tallymarker"))

    def test_folders_named_in_latin_1(self):
        # The user's data and settings folders named in bytes that are no UTF-8.
        root = os.fsencode(desktop.ROOT)
        data = root + b"/d\xe9ta"
        config = root + b"/c\xf6nfig"
        old = data + b"/Tallymarker/Tallymarker/Custom Function"
        new = data + b"/Tallymarker/Custom Function"
        for folder in (old, new):
            os.makedirs(folder)
        for folder, name, text in ((new, b"hyp.cfd", DOCUMENT), (old, b"twice.cfd", DOCUMENT.replace("hyp", "twice"))):
            with open(folder + b"/" + name, "w", newline="") as f:
                f.write(text)
        desk = Desktop(window_manager=True, tray=True)
        try:
            program = desk.start_program(os.path.join(PREFIX, "bin", "tallymarker"), LANG="C.UTF-8",
                                         XDG_DATA_HOME=os.fsdecode(data), XDG_CONFIG_HOME=os.fsdecode(config))
            window = desk.main_window()
            for line, answer in (("hyp(5,12)", "13"), ("twice(3,4)", "5")):
                self.assertEqual(desk.answer(window, line), answer)
            desk.click(window, *EXIT_BUTTON)
            self.assertEqual(wait_exit(program), 0)
            self.assertEqual(sorted(os.listdir(new)), [b"hyp.cfd", b"twice.cfd"])
            self.assertFalse(os.path.exists(os.path.dirname(old)))
            with open(config + b"/Tallymarker/Tallymarker.conf", "rb") as f:
                self.assertIn(b"[FormInfo]", f.read().split(b"\n"))
            self.assertEqual(desktop.misnamed_under(root), [])
        finally:
            desk.close()

    @classmethod
    def package(cls):
        """The Debian package, made once for the tests that look at it."""
        if not hasattr(cls, "_deb"):
            output = os.path.join(desktop.ROOT, "package")
            run(["cpack", "-G", "DEB", "-B", output, "--config", os.path.join(BUILD, "CPackConfig.cmake")])
            packages = [f for f in os.listdir(output) if f.endswith(".deb")]
            assert len(packages) == 1, packages
            cls._deb = os.path.join(output, packages[0])
            cls._unpacked = os.path.join(desktop.ROOT, "unpacked")
            run(["dpkg-deb", "-x", cls._deb, cls._unpacked])
        return cls._deb

    def test_debian_package_control_fields(self):
        deb = self.package()

        def field(name):
            return run(["dpkg-deb", "-f", deb, name]).stdout.strip()

        self.assertEqual(field("Package"), "tallymarker")
        self.assertEqual(field("Version"), VERSION)
        self.assertEqual(field("Architecture"), run(["dpkg", "--print-architecture"]).stdout.strip())
        depends = [d.strip().split(" ")[0] for d in field("Depends").split(",")]
        for needed in ("libqt6widgets6", "libqt6network6", "libqt6keychain1", "libreadline8", "libsecret-1-0",
                       "xdg-utils", "fonts-liberation"):
            self.assertIn(needed, depends)
        contents = run(["dpkg-deb", "-c", deb]).stdout
        for path in ("./usr/bin/tallymarker", "./usr/bin/tallymarker-eval", "./usr/share/tallymarker/help.html",
                     "./usr/share/applications/%s.desktop" % APP_ID, "./usr/share/metainfo/%s.metainfo.xml" % APP_ID,
                     "./usr/share/icons/hicolor/scalable/apps/%s.svg" % APP_ID,
                     "./usr/share/doc/tallymarker/copyright", "./usr/share/doc/tallymarker/changelog.gz",
                     "./usr/share/man/man1/tallymarker.1.gz", "./usr/share/man/man1/tallymarker-eval.1.gz",
                     "./usr/%s/tallymarker-online.so" % MODULE_DIR):
            self.assertRegex(contents, r"(?m) %s$" % re.escape(path))
        self.assertNotRegex(contents, r"(?m)/man1/[^ ]*\.1$")

    def test_lintian_finds_no_error_or_warning(self):
        deb = self.package()
        report = subprocess.run(["lintian", "--tag-display-limit", "0", "--fail-on", "error,warning", deb],
                                capture_output=True, text=True, timeout=300)
        problems = re.findall(r"(?m)^[EW]: .*$", report.stdout)
        self.assertEqual(problems, [], report.stdout)
        self.assertEqual(report.returncode, 0, report.stdout + report.stderr)

    def test_lintian_informational_and_pedantic_tags_are_all_overridden(self):
        # Each one that stays has its reason in the overrides file, and no override is left unused.
        if not HARDENED:
            self.skipTest("built without the hardening flags, which lintian then reports")
        deb = self.package()
        report = subprocess.run(["lintian", "--tag-display-limit", "0", "--display-info", "--pedantic", deb],
                                capture_output=True, text=True, timeout=300)
        self.assertEqual(re.findall(r"(?m)^[EWIP]: .*$", report.stdout), [], report.stdout)

    def test_packaged_documents(self):
        self.package()
        doc = os.path.join(self._unpacked, "usr", "share", "doc", "tallymarker")
        with open(os.path.join(doc, "copyright")) as f:
            copyright = f.read()
        self.assertTrue(copyright.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        self.assertRegex(copyright, r"(?m)^License: GPL-3\+$")
        changelog = run(["sh", "-c", 'gzip -dc "$1"', "gzip", os.path.join(doc, "changelog.gz")]).stdout
        self.assertTrue(changelog.startswith("tallymarker (%s) " % VERSION), changelog)
        # gzip -9n: no file name and no time stamp in the header (RFC 1952), the best compression.
        man = os.path.join(self._unpacked, "usr", "share", "man", "man1")
        for compressed in (os.path.join(doc, "changelog.gz"), os.path.join(man, "tallymarker.1.gz"),
                           os.path.join(man, "tallymarker-eval.1.gz")):
            with open(compressed, "rb") as f:
                header = f.read(10)
            self.assertEqual(header[:3], b"\x1f\x8b\x08", compressed)
            self.assertEqual(header[3] & 0x08, 0, "%s holds a file name" % compressed)
            self.assertEqual(header[4:8], b"\0\0\0\0", "%s holds a time stamp" % compressed)
            self.assertEqual(header[8], 2, "%s is not compressed with -9" % compressed)

    @unittest.skipUnless(HARDENED, "this build is made without the hardening flags")
    def test_packaged_programs_are_hardened(self):
        self.package()
        programs = list(elf_files(os.path.join(self._unpacked, "usr", "bin")))
        self.assertEqual([os.path.basename(p) for p in programs], ["tallymarker", "tallymarker-eval"])
        for program in programs:
            dynamic = run(["readelf", "-d", program]).stdout
            self.assertRegex(dynamic, r"\(FLAGS\)\s+BIND_NOW", program)
            self.assertRegex(dynamic, r"\(FLAGS_1\)\s+Flags:.* PIE", program)
            self.assertNotRegex(dynamic, r"\((RUNPATH|RPATH)\)", program)
            self.assertIn("GNU_RELRO", run(["readelf", "-lW", program]).stdout, program)
            symbols = run(["nm", "-D", "--undefined-only", program]).stdout
            self.assertIn("__stack_chk_fail", symbols, program)
        module = os.path.join(self._unpacked, "usr", MODULE_DIR, "tallymarker-online.so")
        dynamic = run(["readelf", "-d", module]).stdout
        self.assertRegex(dynamic, r"\(FLAGS\)\s+BIND_NOW", module)
        self.assertNotRegex(dynamic, r"\((RUNPATH|RPATH)\)", module)
        self.assertIn("GNU_RELRO", run(["readelf", "-lW", module]).stdout, module)
        # Its factory is all it exports.
        exported = run(["nm", "-D", "--defined-only", module]).stdout.split()
        self.assertEqual(exported[2::3], ["tallymarker_online_backend"], module)
        # Fortified calls show where the compiler knew a buffer's size; the evaluator has some.
        self.assertRegex(run(["nm", "-D", "--undefined-only", programs[1]]).stdout, r"__\w+_chk\b")

if __name__ == "__main__":
    unittest.main(verbosity=2)
