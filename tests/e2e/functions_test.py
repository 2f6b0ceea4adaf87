# SPDX-License-Identifier: GPL-3.0-or-later
"""A custom function made in the manager of the real program: used at once, and there again after
a restart."""

import os
import unittest

from desktop import Desktop, wait_exit, wait_for

# Centres of controls in window pixels, from their places in twips (15 twips a pixel).
EXIT_BUTTON = (297, 174)
MANAGER_TOGGLE = (63, 174)
NEW_BUTTON = (200, 130)
NAME_BOX = (104, 177)
PARAMETER_BOX = (312, 177)
EXPRESSION_BOX = (208, 228)
SAVE_BUTTON = (48, 322)


class CustomFunctionTest(unittest.TestCase):
    def setUp(self):
        self.desk = Desktop(window_manager=True, tray=True)

    def tearDown(self):
        self.desk.close()

    def evaluate(self, window, line):
        return self.desk.answer(window, line)

    def test_made_in_the_manager_used_at_once_and_kept(self):
        d = self.desk
        program = d.start()
        window = d.main_window()
        d.click(window, *MANAGER_TOGGLE)
        manager = d.dialog("Custom Function Manager")
        d.click(manager, *NEW_BUTTON)
        for place, text in ((NAME_BOX, "hyp"), (PARAMETER_BOX, "a,b"), (EXPRESSION_BOX, "sqrt(a^2+b^2)")):
            d.click(manager, *place)
            d.type(text)
        d.click(manager, *SAVE_BUTTON)
        document = os.path.join(d.folder, "Custom Function", "hyp.cfd")
        wait_for(lambda: os.path.exists(document), what="the document")
        self.assertEqual(self.evaluate(window, "2*hyp(3,4)"), "10")

        d.click(window, *EXIT_BUTTON)
        self.assertEqual(wait_exit(program), 0)

        d.start()
        window = d.main_window()
        self.assertEqual(self.evaluate(window, "hyp(5,12)"), "13")


if __name__ == "__main__":
    unittest.main(verbosity=2)
