"""Page 2 of the lesson menu in the real program under Xvfb: reached from page 1 in its place,
the first lesson of each column played and marked, back to page 2, and on to page 1 again."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kelvora_e2e import (  # noqa: E402
    BACK_BUTTON,
    TITLE_PATTERN,
    Disc,
    Session,
    centre,
    grey,
    ink,
    inside_both,
    movie_area,
    open_page_one,
    press,
    tap_unread,
    wait_picture,
    wait_until,
)

# Inside a page window.
PAGE_LABEL = (927, 8, 57, 20)  # "pag.1" / "pag.2"
NUMBER_1 = (852, 621, 16, 14)
NUMBER_2 = (870, 621, 16, 14)
# The first row of each column, and the boxes of the rules drawn over them (100 x 50 at the
# rule's first end point): the header rule over the left column, the column rule over the right.
LESSON_0808 = (439, 44, 250, 14)
LESSON_1003 = (713, 44, 267, 14)
LINE1_BOX = (431, 28, 100, 50)
LINE4_BOX = (701, 50, 100, 50)
ON_COVER = (200, 300)  # no handlers there: the pointer leaves every label


class Page2Test(unittest.TestCase):
    def _wait_ink(self, s, rect, colour, what):
        return wait_until(lambda: (k := ink(s.pixels(rect)))[colour] > 20 and k, 30, what)

    def _hover_and_leave(self, s, page, rect, point):
        s.move_mouse(*(a + b for a, b in zip(s.geometry(page)[:2], point)))
        hovered = self._wait_ink(s, s.window_rect(page, rect), "red", f"the lesson at {rect} to turn red")
        self.assertEqual(hovered["black"], 0)
        s.move_mouse(*(a + b for a, b in zip(s.geometry(page)[:2], ON_COVER)))
        self._wait_ink(s, s.window_rect(page, rect), "black", f"the lesson at {rect} to turn black again")

    def _play_and_come_back(self, s, page, rect, point, name, click):
        page_area = movie_area(s, page)
        click(s, page, point)
        player = s.wait_other_window([page], 60, TITLE_PATTERN, f"the player for {name}")
        wait_until(lambda: page not in s.program_windows(), 30, "page 2 to hide")
        wait_picture(s, player, page_area)
        s.screenshot(name)
        player_at = s.geometry(player)[:2]
        click(s, player, BACK_BUTTON)
        wait_until(lambda: page in s.program_windows(), 60, f"page 2 again after {name}")
        wait_until(lambda: player not in s.program_windows(), 30, "the player window to close")
        self.assertEqual(s.geometry(page)[:2], player_at, "page 2 returns where the player was")
        marked = self._wait_ink(s, s.window_rect(page, rect), "blue", f"{name} to stay blue")
        self.assertEqual(marked["black"], 0)

    def test_page_two_in_place_first_rows_played_and_marked_then_page_one(self):
        self._road(press, "page2_road")

    def test_page_two_road_tapped_while_the_program_cannot_read(self):
        self._road(tap_unread, "page2_road_batched")

    def _road(self, click, out):
        with Disc(codes=["_0", "0808", "1003"]) as disc, Session(disc, screen=(1280, 1024), name=out) as s:
            _, page1 = open_page_one(s)
            at = s.geometry(page1)
            label_one = s.pixels(s.window_rect(page1, PAGE_LABEL))

            click(s, page1, centre(NUMBER_2))
            page2 = wait_until(
                lambda: next((w for w in s.windows(TITLE_PATTERN) if w != page1), None), 60, "page 2"
            )
            wait_until(lambda: page1 not in s.program_windows(), 30, "page 1 to hide")
            s.move_mouse(*(a + b for a, b in zip(at[:2], ON_COVER)))
            s.screenshot("page2")
            self.assertEqual(s.geometry(page2), at, "page 2 stands where page 1 stood")

            # Header "pag.2" in red, not page 1's text; "1" a blue link, "2" grey.
            label_two = s.pixels(s.window_rect(page2, PAGE_LABEL))
            self.assertGreater(ink(label_two)["red"], 20)
            self.assertTrue(label_two.differs_from(label_one, threshold=0.005), "the page label changed")
            one = ink(s.pixels(s.window_rect(page2, NUMBER_1)))
            self.assertGreater(one["blue"], 5)
            two_frame = s.pixels(s.window_rect(page2, NUMBER_2))
            two = ink(two_frame)
            self.assertEqual((two["blue"], two["black"], two["red"]), (0, 0, 0))
            self.assertGreater(grey(two_frame), 5)
            # The grey "2" has no handlers: under the pointer it stays grey.
            s.move_mouse(*(a + b for a, b in zip(at[:2], centre(NUMBER_2))))
            self.assertEqual(ink(s.pixels(s.window_rect(page2, NUMBER_2)))["red"], 0)

            # Both first-row lessons, pointed at and clicked inside the rules' boxes.
            firsts = ((LESSON_0808, LINE1_BOX, "lesson_0808"), (LESSON_1003, LINE4_BOX, "lesson_1003"))
            for rect, box, name in firsts:
                with self.subTest(lesson=name):
                    point = inside_both(rect, box)
                    self._hover_and_leave(s, page2, rect, point)
                    self._play_and_come_back(s, page2, rect, point, name, click)
            s.move_mouse(*(a + b for a, b in zip(s.geometry(page2)[:2], ON_COVER)))
            s.screenshot("page2_marked")
            for rect in (LESSON_0808, LESSON_1003):
                self.assertGreater(ink(s.pixels(s.window_rect(page2, rect)))["blue"], 20)

            # Page link "1": page 1 again, in page 2's place (page 2 now stands where the player was).
            at2 = s.geometry(page2)
            click(s, page2, centre(NUMBER_1))
            wait_until(lambda: page1 in s.program_windows(), 60, "page 1 after its page link")
            wait_until(lambda: page2 not in s.program_windows(), 30, "page 2 to hide")
            self.assertEqual(s.geometry(page1), at2, "page 1 stands where page 2 stood")
            s.screenshot("page1_again")
            self.assertTrue(s.running())
            self.assertNotIn("Unhandled exception", s.stderr_text())


if __name__ == "__main__":
    unittest.main()
