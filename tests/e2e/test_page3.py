"""Page 3 of the lesson menu in the real program under Xvfb: reached from page 1 and from page 2
in their place, the first lesson of each column played and marked, and each other page reached
from page 3 in its place and left again by its own "3"."""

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
    number_rect,
    open_page_one,
    press,
    tap,
    tap_unread,
    wait_picture,
    wait_until,
)

# Inside a page window.
PAGE_LABEL = (927, 8, 57, 20)  # "pag.N"
ON_COVER = (200, 300)  # no handlers there: the pointer leaves every label
# The first row of each column, and the boxes of the rules drawn over them (100 x 50 at the
# rule's first end point): the header rule over the left column, the column rule over the right.
LESSON_1209 = (439, 44, 250, 14)
LESSON_1504 = (713, 44, 256, 14)
LINE1_BOX = (431, 28, 100, 50)
LINE4_BOX = (701, 50, 100, 50)


class PageThreeTest(unittest.TestCase):
    def _away(self, s, page):
        s.move_mouse(*(a + b for a, b in zip(s.geometry(page)[:2], ON_COVER)))

    def _follow(self, s, page, rect, what, click=press):
        """Clicks rect of page; returns the page window that shows instead, in page's place."""
        # A page that has just appeared may not take clicks yet: its link drawn first.
        self._wait_ink(s, s.window_rect(page, rect), "blue", f"the link to {what}", least=5)
        at = s.geometry(page)
        click(s, page, centre(rect))
        shown = s.wait_other_window([page], 60, TITLE_PATTERN, what)
        wait_until(lambda: page not in s.program_windows(), 30, f"the page left for {what} to hide")
        self.assertEqual(s.geometry(shown), at, f"{what} stands where the page before it stood")
        self._away(s, shown)
        return shown

    def _assert_page(self, s, wid, n):
        """The page row of page n, once drawn: its own number grey, the four others blue links."""

        def drawn():
            for other in range(1, 6):
                frame = s.pixels(s.window_rect(wid, number_rect(n, other)))
                colours = ink(frame)
                coloured = colours["blue"] + colours["black"] + colours["red"]
                if other == n and (coloured or grey(frame) <= 5):
                    return False
                if other != n and colours["blue"] <= 5:
                    return False
            return ink(s.pixels(s.window_rect(wid, PAGE_LABEL)))["red"] > 20

        wait_until(drawn, 30, f"page {n}'s page row and label")

    def _wait_ink(self, s, rect, colour, what, least=20):
        return wait_until(lambda: (k := ink(s.pixels(rect)))[colour] > least and k, 30, what)

    def test_from_page_one_first_rows_played_and_marked(self):
        self._road(press, "page3_road")

    def test_from_page_one_first_rows_tapped_while_the_program_cannot_read(self):
        self._road(tap_unread, "page3_road_batched")

    def _road(self, click, out):
        with Disc(codes=["_0", "1209", "1504"]) as disc, Session(disc, screen=(1280, 1024), name=out) as s:
            _, page1 = open_page_one(s)
            label_one = s.pixels(s.window_rect(page1, PAGE_LABEL))
            page3 = self._follow(s, page1, number_rect(1, 3), "page 3", click)
            s.screenshot("page3")
            self._assert_page(s, page3, 3)
            self.assertTrue(
                s.pixels(s.window_rect(page3, PAGE_LABEL)).differs_from(label_one, threshold=0.005),
                "page 3's label reads otherwise than page 1's",
            )
            # The grey "3" has no handlers: under the pointer it stays grey.
            s.move_mouse(*(a + b for a, b in zip(s.geometry(page3)[:2], centre(number_rect(3, 3)))))
            self.assertEqual(ink(s.pixels(s.window_rect(page3, number_rect(3, 3))))["red"], 0)

            for rect, box, name in ((LESSON_1209, LINE1_BOX, "lesson_1209"), (LESSON_1504, LINE4_BOX, "lesson_1504")):
                with self.subTest(lesson=name):
                    point = inside_both(rect, box)
                    self._away(s, page3)
                    before = self._wait_ink(s, s.window_rect(page3, rect), "black", f"{name} black at rest")
                    self.assertEqual(before["blue"], 0)
                    s.move_mouse(*(a + b for a, b in zip(s.geometry(page3)[:2], point)))
                    self._wait_ink(s, s.window_rect(page3, rect), "red", f"{name} red under the pointer")

                    page_area = movie_area(s, page3)
                    click(s, page3, point)
                    player = wait_until(
                        lambda: next((w for w in s.windows(TITLE_PATTERN) if w not in (page1, page3)), None),
                        60,
                        f"the player for {name}",
                    )
                    wait_until(lambda: page3 not in s.program_windows(), 30, "page 3 to hide")
                    wait_picture(s, player, page_area)
                    s.screenshot(name)
                    player_at = s.geometry(player)[:2]
                    click(s, player, BACK_BUTTON)
                    wait_until(lambda: page3 in s.program_windows(), 60, f"page 3 again after {name}")
                    wait_until(lambda: player not in s.program_windows(), 30, "the player window to close")
                    self.assertEqual(s.geometry(page3)[:2], player_at, "page 3 returns where the player was")
                    self.assertNotIn(page1, s.program_windows(), "the back button shows page 3, not page 1")
                    self._away(s, page3)
                    marked = self._wait_ink(s, s.window_rect(page3, rect), "blue", f"{name} to stay blue")
                    self.assertEqual(marked["black"], 0)
            s.screenshot("page3_marked")
            for rect in (LESSON_1209, LESSON_1504):
                self.assertGreater(ink(s.pixels(s.window_rect(page3, rect)))["blue"], 20)
            self.assertTrue(s.running())
            self.assertNotIn("Unhandled exception", s.stderr_text())

    def test_first_reached_from_page_two(self):
        with Disc(codes=["_0"]) as disc, Session(disc, screen=(1280, 1024), name="page3_from_page2") as s:
            _, page1 = open_page_one(s)
            page2 = self._follow(s, page1, number_rect(1, 2), "page 2")
            self._assert_page(s, page2, 2)
            page3 = self._follow(s, page2, number_rect(2, 3), "page 3")
            s.screenshot("page3")
            self._assert_page(s, page3, 3)
            self.assertNotIn(page1, s.program_windows())
            self.assertGreater(ink(s.pixels(s.window_rect(page3, LESSON_1209)))["black"], 20, "lesson 1209 unplayed")
            self.assertTrue(s.running())

    def test_each_page_link_shows_its_page_in_place_and_its_three_comes_back(self):
        self._links(press, "page3_links")

    def test_each_page_link_tapped_shows_its_page_in_place_and_its_three_comes_back(self):
        self._links(tap, "page3_links_tapped")

    def _links(self, click, out):
        with Disc(codes=["_0"]) as disc, Session(disc, screen=(1280, 1024), name=out) as s:
            _, page1 = open_page_one(s)
            page3 = self._follow(s, page1, number_rect(1, 3), "page 3", click)
            pages = {1: page1, 3: page3}
            for target in (1, 2, 4, 5):
                with self.subTest(target=target):
                    shown = self._follow(s, page3, number_rect(3, target), f"page {target}", click)
                    if target in pages:
                        self.assertEqual(shown, pages[target], f"page {target} is the same window again")
                    self.assertNotIn(shown, [w for n, w in pages.items() if n != target], "a page of its own")
                    pages[target] = shown
                    s.screenshot(f"page{target}")
                    self._assert_page(s, shown, target)
                    back = self._follow(s, shown, number_rect(target, 3), "page 3 again", click)
                    self.assertEqual(back, page3, "page 3 is the same window again")
                    self._assert_page(s, page3, 3)
            self.assertEqual(len(set(pages.values())), 5)
            self.assertTrue(s.running())
            self.assertNotIn("Unhandled exception", s.stderr_text())


if __name__ == "__main__":
    unittest.main()
