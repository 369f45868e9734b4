"""The road of a lesson through the real program under Xvfb: page 1, a lesson, back, Exit."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kelvora_e2e import (  # noqa: E402
    BACK_BUTTON,
    EXIT_BUTTON,
    TITLE_PATTERN,
    Disc,
    Session,
    ink,
    movie_area,
    open_page_one,
    tap,
    tap_unread,
    wait_picture,
    wait_until,
)

# Page 1's label of lesson "0101", inside the page window.
LESSON_0101 = (439, 70, 240, 14)


class LessonTest(unittest.TestCase):
    def test_lesson_plays_and_stays_marked_on_its_page(self):
        self._road(tap, "lesson_0101")

    def test_lesson_tapped_while_the_program_cannot_read_plays_and_stays_marked(self):
        self._road(tap_unread, "lesson_0101_batched")

    def _road(self, click, out):
        with Disc(codes=["_0", "0101"]) as disc, Session(disc, screen=(1024, 768), name=out) as s:
            first_player, page = open_page_one(s)
            label = s.window_rect(page, LESSON_0101)
            before = ink(s.pixels(label))
            self.assertGreater(before["black"], 20, "an unplayed lesson is black")
            self.assertEqual(before["blue"], 0)

            page_area = movie_area(s, page)
            click(s, page, (LESSON_0101[0] + 30, LESSON_0101[1] + LESSON_0101[3] // 2))
            player = wait_until(
                lambda: next((w for w in s.windows(TITLE_PATTERN) if w not in (first_player, page)), None),
                60,
                "a new player window for the lesson",
            )
            wait_until(lambda: page not in s.program_windows(), 30, "page 1 to hide")
            wait_picture(s, player, page_area)
            s.screenshot("lesson")
            player_at = s.geometry(player)[:2]

            click(s, player, BACK_BUTTON)
            wait_until(lambda: page in s.program_windows(), 60, "page 1 again after the back button")
            wait_until(lambda: player not in s.program_windows(), 30, "the player window to close")
            s.screenshot("page1_after")
            self.assertEqual(s.geometry(page)[:2], player_at, "page 1 returns where the player was")
            after = ink(s.pixels(s.window_rect(page, LESSON_0101)))
            self.assertGreater(after["blue"], 20, "a played lesson is blue")
            self.assertEqual(after["black"], 0)
            self.assertTrue(s.running())
            self.assertNotIn("Unhandled exception", s.stderr_text())

    def test_exit_button_ends_with_status_zero(self):
        with Disc(codes=["_0"]) as disc, Session(disc, screen=(1024, 768), name="exit") as s:
            _, page = open_page_one(s)
            s.click_in(page, *EXIT_BUTTON)
            self.assertEqual(s.wait_exit(), 0)
            self.assertNotIn("Unhandled exception", s.stderr_text())


if __name__ == "__main__":
    unittest.main()
