"""Keys and clicks that must not end the session in the real program under Xvfb: Space on the
player and on a page, bursts of presses on the back button, and the page that the back button
shows, which must be active so that its help tags show without a click. Taps (press and
release together) act as held clicks, the hover follows the pointer onto the window a click
shows, and a press elsewhere soon after a click acts."""

import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kelvora_e2e import (  # noqa: E402
    BACK_BUTTON,
    CLICKS,
    PLAYER_TITLE,
    TITLE_PATTERN,
    Disc,
    Session,
    centre,
    ink,
    number_rect,
    open_page_one,
    tap,
    wait_until,
)

LESSON_0101 = (439, 70, 240, 14)
LESSON_0102 = (439, 96, 250, 14)
# Page 2's first lesson.
LESSON_0808 = (439, 44, 250, 14)
# The player's web link.
WEB_LINK_RECT = (821, 659, 153, 14)
# Bursts on the back button, each one gesture: (name, presses, seconds from press to press,
# seconds each press is held; 0 is a tap).
BURSTS = [
    ("2 taps 300 ms apart", 2, 0.3, 0.0),
    ("2 clicks 300 ms apart", 2, 0.3, 0.08),
    ("3 taps 200 ms apart", 3, 0.2, 0.0),
    ("3 clicks 200 ms apart", 3, 0.2, 0.08),
    ("4 taps 150 ms apart", 4, 0.15, 0.0),
    ("4 clicks 150 ms apart", 4, 0.15, 0.08),
]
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
                s.burst([(left + point[0], top + point[1])] * 2, 0.3)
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


    def _bursts_on_the_back_button(self, over, point):
        """Each burst of the table on the back button of a lesson's player, at point (over what
        the page has there): the page comes back alone and the program runs on."""
        with Disc(codes=["_0", "0101"]) as disc, Session(disc, name="bursts_" + over) as s:
            first_player, page = open_page_one(s)
            known = [first_player, page]
            for name, count, period, hold in BURSTS:
                with self.subTest(burst=name):
                    tap(s, page, (LESSON_0101[0] + 30, LESSON_0101[1] + 7))
                    player = s.wait_other_window(known, 60, TITLE_PATTERN, "the player of lesson 0101")
                    known.append(player)
                    left, top = s.geometry(player)[:2]
                    s.burst([(left + point[0], top + point[1])] * count, period, hold)
                    wait_until(lambda: not s.running() or page in s.program_windows(), 60, "the page again")
                    time.sleep(SETTLE)
                    s.screenshot(name.replace(" ", "_"))
                    self.assertTrue(s.running(), f"the burst ended the program with status {s.program.poll()}")
                    self.assertEqual(s.program_windows(), [page], "the page alone: no file dialog")
                if not s.running() or s.program_windows() != [page]:
                    break  # the next bursts have no page to start from

    def test_bursts_on_the_back_button_over_exit_leave_the_page_on_screen(self):
        self._bursts_on_the_back_button("exit", BACK_BUTTON_OVER_EXIT)

    def test_bursts_on_the_back_button_over_foto_xj_leave_the_page_on_screen(self):
        self._bursts_on_the_back_button("foto_xj", BACK_BUTTON_OVER_FOTO_XJ)

    def test_the_hover_follows_the_pointer_onto_the_window_a_click_shows(self):
        # A tap's release once fell between the page that its press hid and the player it
        # showed, and the player had no hover; the race is narrow, hence a few rounds each.
        def wait_red(wid, rect, what):
            left, top = s.geometry(wid)[:2]
            s.move_mouse(left + rect[0] + 20, top + rect[1] + rect[3] // 2)
            s.move_mouse(left + rect[0] + 24, top + rect[1] + rect[3] // 2)
            wait_until(lambda: ink(s.pixels(s.window_rect(wid, rect)))["red"] > 20, 20, what)

        for how, click in CLICKS.items():
            with self.subTest(click=how), Disc(codes=["_0", "0101"]) as disc, Session(
                disc, name="hover_" + how
            ) as s:
                first_player, page = open_page_one(s)
                known = [first_player, page]
                for _ in range(3):
                    click(s, page, (LESSON_0101[0] + 30, LESSON_0101[1] + 7))
                    player = s.wait_other_window(known, 60, TITLE_PATTERN, "the player of lesson 0101")
                    known.append(player)
                    wait_until(lambda: page not in s.program_windows(), 30, "the page to hide")
                    wait_red(player, WEB_LINK_RECT, "the web link red under the pointer on the player")
                    click(s, player, BACK_BUTTON)
                    wait_until(lambda: s.program_windows() == [page], 60, "the page alone after the back button")
                    wait_red(page, LESSON_0102, "an unplayed lesson red under the pointer on the page")
                self.assertTrue(s.running())

    def test_a_press_elsewhere_soon_after_a_page_link_acts(self):
        with Disc(codes=["_0", "0808"]) as disc, Session(disc, name="press_after_page_link") as s:
            first_player, page1 = open_page_one(s)
            # Page 2 built once, so that the second visit shows it at once.
            tap(s, page1, centre(number_rect(1, 2)))
            page2 = s.wait_other_window([first_player, page1], 60, TITLE_PATTERN, "page 2")
            tap(s, page2, centre(number_rect(2, 1)))
            wait_until(lambda: s.program_windows() == [page1], 60, "page 1 again")
            left, top = s.geometry(page1)[:2]
            link, lesson = centre(number_rect(1, 2)), (LESSON_0808[0] + 30, LESSON_0808[1] + 7)
            s.burst([(left + link[0], top + link[1]), (left + lesson[0], top + lesson[1])], 0.15)
            player = s.wait_other_window([first_player, page1, page2], 60, TITLE_PATTERN, "the player of 0808")
            wait_until(lambda: s.program_windows() == [player], 30, "the player alone")
            tap(s, player, BACK_BUTTON)
            wait_until(lambda: s.program_windows() == [page2], 60, "page 2 after the back button")
            s.move_mouse(left + 200, top + 300)
            self.assertGreater(ink(s.pixels(s.window_rect(page2, LESSON_0808)))["blue"], 20, "0808 was played")
            self.assertTrue(s.running())

    def test_a_burst_read_in_one_batch_acts_as_read_in_time(self):
        # Two lessons tapped 150 ms apart while the program cannot read: read in time, the
        # second press finds the player of the first lesson, not the page.
        with Disc(codes=["_0", "0101"]) as disc, Session(disc, name="batched_lessons") as s:
            first_player, page = open_page_one(s)
            left, top = s.geometry(page)[:2]
            points = [(left + r[0] + 30, top + r[1] + 7) for r in (LESSON_0101, LESSON_0102)]
            with s.stopped():
                s.burst(points, 0.15)
            player = s.wait_other_window([first_player, page], 60, TITLE_PATTERN, "the player of 0101")
            time.sleep(SETTLE)
            self.assertTrue(s.running(), "lesson 0102, which the disc lacks, did not play")
            self.assertEqual(s.program_windows(), [player], "the player alone, no message")
            tap(s, player, BACK_BUTTON)
            wait_until(lambda: s.program_windows() == [page], 60, "page 1 after the back button")
            s.move_mouse(left + 200, top + 300)
            self.assertGreater(ink(s.pixels(s.window_rect(page, LESSON_0101)))["blue"], 20, "0101 played")
            self.assertEqual(ink(s.pixels(s.window_rect(page, LESSON_0102)))["blue"], 0, "0102 not played")


if __name__ == "__main__":
    unittest.main()
