"""Every lesson of the five pages tapped in the real program under Xvfb: the page reached by
its page link tapped on page 1, then each lesson tapped once the page is on screen opens a
player, whose back button tapped brings the page back with that lesson marked, and only the
lessons tapped so far are marked."""

import re
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from catalogue import LESSON_CODES  # noqa: E402
from kelvora_e2e import (  # noqa: E402
    BACK_BUTTON,
    SOURCE_DIR,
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

# The lesson rows of the page tables, page 1 to page 5, as the tables write them.
PAGE_TABLES = ["Menu.cpp", "Menu1.cpp", "Menu2.cpp", "Menu3.cpp", "Menu4.cpp"]
LESSON_ROW = re.compile(
    r"Lesson\(\{[^}]*\.column = (Left|Right), \.top = (\d+), \.width = (\d+),[^}]*\.code = \"(\d{4})\"\}\)"
)
COLUMN_LEFT = {"Left": 439, "Right": 713}
LABEL_HEIGHT = 14
ON_COVER = (200, 300)  # no handlers there
# Seconds a back tap may take to show its page, even on a loaded machine.
BACK_WITHIN = 1.0


def lessons_of(page_number):
    """(code, label rect inside the page window) of each lesson of a page, in table order."""
    text = (SOURCE_DIR / "pages" / PAGE_TABLES[page_number - 1]).read_text()
    return [
        (code, (COLUMN_LEFT[column], int(top), int(width), LABEL_HEIGHT))
        for column, top, width, code in LESSON_ROW.findall(text)
    ]


class EveryLessonTest(unittest.TestCase):
    def test_the_lesson_rows_read_from_the_tables_are_the_whole_course(self):
        codes = [code for n in range(1, 6) for code, _ in lessons_of(n)]
        self.assertEqual(sorted(codes), sorted(LESSON_CODES))

    def _tap_every_lesson(self, page_number):
        lessons = lessons_of(page_number)
        with Disc(codes=["_0", *(code for code, _ in lessons)]) as disc, Session(
            disc, name=f"every_lesson_page{page_number}"
        ) as s:
            known = list(open_page_one(s))
            page = known[1]
            if page_number != 1:
                tap(s, page, centre(number_rect(1, page_number)))
                page = s.wait_other_window(known, 60, TITLE_PATTERN, f"page {page_number}")
                known.append(page)
                wait_until(lambda: s.program_windows() == [page], 30, f"page {page_number} alone")
            backs = []
            for code, rect in lessons:
                with self.subTest(lesson=code):
                    tap(s, page, (rect[0] + 20, rect[1] + rect[3] // 2))
                    player = s.wait_other_window(known, 60, TITLE_PATTERN, f"the player of {code}")
                    known.append(player)
                    wait_until(lambda: s.program_windows() == [player], 30, f"the player of {code} alone")
                    tap(s, player, BACK_BUTTON)
                    start = time.monotonic()
                    wait_until(lambda: page in s.program_windows(), 60, f"the page again after {code}", 0.02)
                    backs.append(time.monotonic() - start)
                    wait_until(lambda: s.program_windows() == [page], 60, f"the page alone after {code}")
                    marked = ink(s.pixels(s.window_rect(page, rect)))
                    self.assertGreater(marked["blue"], 20, f"{code} marked as played")
                    self.assertEqual(marked["black"], 0, f"{code} marked as played")
                if not s.running():
                    break
            s.move_mouse(*(a + b for a, b in zip(s.geometry(page)[:2], ON_COVER)))
            s.screenshot("all_played")
            for code, rect in lessons:
                self.assertGreater(ink(s.pixels(s.window_rect(page, rect)))["blue"], 20, f"{code} stays marked")
            self.assertTrue(s.running())
            self.assertNotIn("Unhandled exception", s.stderr_text())
            # A freeze check, not a benchmark: the page normally shows some 20 ms after the tap.
            print(f"page {page_number}: back -> page worst {max(backs) * 1000:.0f} ms of {len(backs)}", file=sys.stderr)
            self.assertLess(max(backs), BACK_WITHIN, "a back tap held the menu")

    def test_every_lesson_of_page_1_tapped_plays_and_stays_marked(self):
        self._tap_every_lesson(1)

    def test_every_lesson_of_page_2_tapped_plays_and_stays_marked(self):
        self._tap_every_lesson(2)

    def test_every_lesson_of_page_3_tapped_plays_and_stays_marked(self):
        self._tap_every_lesson(3)

    def test_every_lesson_of_page_4_tapped_plays_and_stays_marked(self):
        self._tap_every_lesson(4)

    def test_every_lesson_of_page_5_tapped_plays_and_stays_marked(self):
        self._tap_every_lesson(5)


if __name__ == "__main__":
    unittest.main()
