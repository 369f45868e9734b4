"""Keys and clicks that must not end the session in the real program under Xvfb: Space on the
player and on a page, a slow double-click on the back button, and the page that the back button
shows, which must be active so that its help tags show without a click."""

import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kelvora_e2e import (  # noqa: E402
    BACK_BUTTON,
    PLAYER_TITLE,
    TITLE_PATTERN,
    Disc,
    Session,
    open_page_one,
    wait_until,
)

LESSON_0101 = (439, 70, 240, 14)
# Points of the player's back button over what the page that it shows has in the same place.
BACK_BUTTON_OVER_EXIT = (945, 682)
BACK_BUTTON_OVER_FOTO_XJ = (850, 680)
# Long enough for a pressed button's handler to have shown or ended anything.
SETTLE = 1.5


class InputTest(unittest.TestCase):
    def test_keys_press_no_button_of_the_player_or_the_page(self):
        # Space presses a focused push button: "VAI AL MENU LEZIONI" in the player, "ESCI" on a page.
        windows = [
            ("player", lambda s: s.wait_window(PLAYER_TITLE)),
            ("page1", lambda s: open_page_one(s)[1]),
        ]
        for name, reach in windows:
            with self.subTest(window=name), Disc(codes=["_0"]) as disc, Session(disc, name="keys_" + name) as s:
                wid = reach(s)
                for keys in (["space"], ["Tab", "space"], ["Return"], ["KP_Enter"]):
                    s.key(wid, *keys)
                time.sleep(SETTLE)
                self.assertTrue(s.running(), f"a key ended the program with status {s.program.poll()}")
                self.assertEqual(s.program_windows(), [wid], f"the {name} stays alone on screen")

    def test_a_slow_double_click_on_the_back_button_does_nothing_on_the_page_it_shows(self):
        # 300 ms between the presses: within the desktop's double-click interval (400 ms).
        for what, point in [("exit", BACK_BUTTON_OVER_EXIT), ("foto_xj", BACK_BUTTON_OVER_FOTO_XJ)]:
            with self.subTest(over=what), Disc(codes=["_0"]) as disc, Session(disc, name="double_" + what) as s:
                player = s.wait_window(PLAYER_TITLE)
                left, top = s.geometry(player)[:2]
                s.double_click(left + point[0], top + point[1], gap=0.3)
                page = wait_until(
                    lambda: next((w for w in s.windows(TITLE_PATTERN) if w != player), None), 60, "page 1"
                )
                time.sleep(SETTLE)
                s.screenshot("after")
                self.assertTrue(s.running(), f"the second click ended the program with status {s.program.poll()}")
                self.assertEqual(s.program_windows(), [page], "page 1 alone: no file dialog")

    def test_the_page_shown_by_the_back_button_shows_its_help_tags_without_a_click(self):
        with Disc(codes=["_0", "0101"]) as disc, Session(disc, name="help_tag_after_back") as s:
            first_player, page = open_page_one(s)
            label = s.window_rect(page, LESSON_0101)
            s.click(label[0] + 30, label[1] + label[3] // 2)
            player = s.wait_other_window([first_player, page], 60, TITLE_PATTERN, "the player window of lesson 0101")
            s.click_in(player, *BACK_BUTTON)
            wait_until(lambda: s.program_windows() == [page], 60, "page 1 alone after the back button")
            # The played lesson carries its help tag; the pointer only moves onto it.
            label = s.window_rect(page, LESSON_0101)
            s.move_mouse(label[0] + 30, label[1] + label[3] // 2)
            s.move_mouse(label[0] + 40, label[1] + label[3] // 2)
            tag = wait_until(
                lambda: next((w for w in s.program_windows() if w != page), None), 20, "the lesson's help tag"
            )
            s.screenshot("help_tag")
            _, _, width, height = s.geometry(tag)
            self.assertLess((width, height), (600, 60), "a help tag, not a window")
            self.assertTrue(s.running())


if __name__ == "__main__":
    unittest.main()
