"""Pages 4 and 5 in the real program under Xvfb: a walk through all five pages by their page
links, and lessons of pages 4 and 5 that come back to their own page after the player."""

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
    ink,
    movie_area,
    number_rect,
    open_page_one,
    tap,
    tap_unread,
    wait_picture,
    wait_until,
)

# Page 4's last lesson of the right column ("2502") and page 5's closing lesson ("2601").
LESSON_2502 = (713, 590, 280, 14)
LESSON_2601 = (439, 200, 250, 14)
# A point on the disc cover, which has no handlers: the pointer rests there between grabs.
ON_COVER = (200, 300)


def grey(frame):
    """Pixels of the current page's grey number (808080) and its smoothed edge."""
    count = 0
    for i in range(0, len(frame.data), 3):
        r, g, b = frame.data[i], frame.data[i + 1], frame.data[i + 2]
        if 90 < r < 200 and max(r, g, b) - min(r, g, b) < 24:
            count += 1
    return count


class PagesFourAndFiveTest(unittest.TestCase):
    def assert_shows_page(self, s, wid, number):
        """The window's page row: its own number grey, every other number a blue link."""
        s.move_mouse(*(a + b for a, b in zip(s.geometry(wid)[:2], ON_COVER)))
        for other in range(1, 6):
            with self.subTest(page=number, label=other):
                frame = s.pixels(s.window_rect(wid, number_rect(number, other)))
                if other == number:
                    self.assertGreater(grey(frame), 10, "the current page's number is grey")
                    self.assertEqual(ink(frame)["blue"], 0)
                else:
                    self.assertGreater(ink(frame)["blue"], 10, f"{other} is a page link")

    def test_walk_through_all_pages_by_their_links_back_to_page_one_in_place(self):
        self._walk(tap, "pages_walk")

    def test_walk_through_all_pages_by_links_tapped_while_the_program_cannot_read(self):
        self._walk(tap_unread, "pages_walk_batched")

    def _walk(self, click, out):
        with Disc(codes=["_0"]) as disc, Session(disc, name=out) as s:
            _, page1 = open_page_one(s)
            at = s.geometry(page1)
            self.assert_shows_page(s, page1, 1)
            seen = {1: page1}
            current = page1
            for number, target in ((1, 2), (2, 3), (3, 4), (4, 5), (5, 1)):
                click(s, current, centre(number_rect(number, target)))
                if target == 1:
                    wait_until(lambda: page1 in s.program_windows(), 60, "page 1 again")
                    shown = page1
                else:
                    shown = wait_until(
                        lambda: next((w for w in s.windows(TITLE_PATTERN) if w not in seen.values()), None),
                        60,
                        f"page {target}",
                    )
                wait_until(lambda: current not in s.program_windows(), 30, f"page {number} to hide")
                seen[target] = shown
                s.screenshot(f"page{target}")
                self.assertEqual(s.geometry(shown), at, f"page {target} takes page {number}'s place")
                self.assertEqual(s.program_windows(), [shown], "one page at a time")
                self.assert_shows_page(s, shown, target)
                current = shown
            self.assertEqual(len(set(seen.values())), 5, "five page windows")
            self.assertTrue(s.running())
            self.assertNotIn("Unhandled exception", s.stderr_text())

    def play_and_come_back(self, s, page, rect, known, what):
        label = s.window_rect(page, rect)
        self.assertGreater(ink(s.pixels(label))["black"], 20, f"{what} is listed, unplayed")
        page_area = movie_area(s, page)
        s.click(label[0] + 30, label[1] + label[3] // 2)
        player = wait_until(
            lambda: next((w for w in s.windows(TITLE_PATTERN) if w not in known), None),
            60,
            f"a new player window for {what}",
        )
        wait_until(lambda: page not in s.program_windows(), 30, "the page to hide")
        wait_picture(s, player, page_area)
        player_at = s.geometry(player)[:2]
        s.click_in(player, *BACK_BUTTON)
        wait_until(lambda: page in s.program_windows(), 60, f"the page of {what} again after the back button")
        wait_until(lambda: player not in s.program_windows(), 30, "the player window to close")
        self.assertEqual(s.program_windows(), [page], "the back button shows the lesson's page, no other")
        self.assertEqual(s.geometry(page)[:2], player_at, "the page returns where the player was")
        s.move_mouse(*(a + b for a, b in zip(s.geometry(page)[:2], ON_COVER)))
        after = ink(s.pixels(s.window_rect(page, rect)))
        self.assertGreater(after["blue"], 20, f"{what} is marked as played")
        self.assertEqual(after["black"], 0)
        return player

    def test_back_button_returns_to_the_page_the_lesson_came_from(self):
        with Disc(codes=["_0", "2502", "2601"]) as disc, Session(disc, name="lessons_2502_2601") as s:
            first_player, page1 = open_page_one(s)
            s.click_in(page1, *centre(number_rect(1, 4)))
            page4 = wait_until(
                lambda: next((w for w in s.windows(TITLE_PATTERN) if w != page1), None), 60, "page 4"
            )
            known = [first_player, page1, page4]
            known.append(self.play_and_come_back(s, page4, LESSON_2502, known, 'lesson "2502"'))
            s.screenshot("page4_after")

            s.click_in(page4, *centre(number_rect(4, 5)))
            page5 = wait_until(
                lambda: next((w for w in s.windows(TITLE_PATTERN) if w not in known), None), 60, "page 5"
            )
            known.append(page5)
            self.play_and_come_back(s, page5, LESSON_2601, known, 'lesson "2601"')
            s.screenshot("page5_after")

            # Page 4 kept its mark while hidden.
            s.click_in(page5, *centre(number_rect(5, 4)))
            wait_until(lambda: s.program_windows() == [page4], 60, "page 4 again from page 5")
            s.move_mouse(*(a + b for a, b in zip(s.geometry(page4)[:2], ON_COVER)))
            self.assertGreater(ink(s.pixels(s.window_rect(page4, LESSON_2502)))["blue"], 20)
            self.assertTrue(s.running())
            self.assertNotIn("Unhandled exception", s.stderr_text())


if __name__ == "__main__":
    unittest.main()
