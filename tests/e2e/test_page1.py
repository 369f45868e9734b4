"""Page 1 of the lesson menu in the real program under Xvfb: links, hover, page row, failures."""

import os
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kelvora_e2e import (  # noqa: E402
    PLAYER_TITLE,
    TITLE_PATTERN,
    Disc,
    Session,
    dismiss,
    ink,
    open_page_one,
    wait_until,
)

WEB_HOST = os.environ.get("KELVORA_WEB_HOST", "www.kelvora.example")
CONTACT_MAIL = os.environ.get("KELVORA_CONTACT_MAIL", "info@kelvora.example")
IMPRINT = os.environ.get("KELVORA_IMPRINT", "Edizioni Kelvora")

# Side-panel link labels of every page: (name, rect inside the page, URL handed to the system).
URL_LINKS = [
    ("www_kelvoramedia", (591, 664, 195, 31), "http://" + WEB_HOST),
    ("mail_pirateria", (431, 663, 148, 31), "mailto:" + CONTACT_MAIL),
    (
        "abbonamento",
        (138, 679, 108, 16),
        "http://" + WEB_HOST + "/index.php?option=com_content&view=category&layout=blog&id=38&Itemid=64",
    ),
    ("registrati", (266, 585, 131, 110), "http://" + WEB_HOST + "/videotraining"),
]
REDAZIONE = (32, 565, 108, 19)
LESSON_0102 = (439, 96, 250, 14)
PAGE_LINK_3 = (888, 621, 16, 14)
# A point on the disc cover, which has no handlers: moving there leaves any label.
ON_COVER = (200, 300)


def centre(rect):
    return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2


class PageOneTest(unittest.TestCase):
    def test_url_links_hand_their_exact_urls_to_the_system(self):
        with Disc(codes=["_0"]) as disc, Session(disc, name="page1_urls") as s:
            _, page = open_page_one(s)
            for count, (name, rect, url) in enumerate(URL_LINKS, 1):
                with self.subTest(link=name):
                    s.click_in(page, *centre(rect))
                    urls = wait_until(lambda: len(s.urls()) >= count and s.urls(), 30, f"{name}'s URL")
                    self.assertEqual(urls[-1], url)
            self.assertEqual(len(s.urls()), len(URL_LINKS), "one URL per click")
            self.assertTrue(s.running())

    def test_lesson_turns_red_under_the_pointer_and_black_when_left(self):
        with Disc(codes=["_0"]) as disc, Session(disc, name="page1_hover") as s:
            _, page = open_page_one(s)
            label = s.window_rect(page, LESSON_0102)
            s.click_in(page, *ON_COVER)  # the pointer starts off every label
            s.move_mouse(label[0] + 20, label[1] + label[3] // 2)
            hovered = wait_until(
                lambda: (k := ink(s.pixels(label)))["red"] > 20 and k, 30, "the hovered lesson to turn red"
            )
            self.assertEqual(hovered["black"], 0)
            s.screenshot("hover")
            s.move_mouse(*(a + b for a, b in zip(s.geometry(page)[:2], ON_COVER)))
            left = wait_until(
                lambda: (k := ink(s.pixels(label)))["black"] > 20 and k, 30, "the left lesson to turn black"
            )
            self.assertEqual(left["red"], 0)

    def test_page_link_shows_page_three_in_page_one_place(self):
        with Disc(codes=["_0"]) as disc, Session(disc, screen=(1280, 1024), name="page1_to_page3") as s:
            _, page = open_page_one(s)
            at = s.geometry(page)
            s.click_in(page, *centre(PAGE_LINK_3))
            page3 = wait_until(
                lambda: next((w for w in s.windows(TITLE_PATTERN) if w != page), None), 60, "page 3"
            )
            wait_until(lambda: page not in s.program_windows(), 30, "page 1 to hide")
            s.screenshot("page3")
            self.assertEqual(s.geometry(page3), at)

    def test_redazione_opens_the_credits_window(self):
        with Disc(codes=["_0"]) as disc, Session(disc, name="page1_credits") as s:
            _, page = open_page_one(s)
            s.click_in(page, *centre(REDAZIONE))
            s.wait_window("Redazione " + IMPRINT)
            s.screenshot("credits")
            self.assertIn(page, s.program_windows(), "the page stays visible")
            self.assertTrue(s.running())

    def test_missing_lesson_movie_shows_message_and_fails(self):
        # Only the presentation on the disc: lesson "0102" is missing.
        with Disc(codes=["_0"]) as disc, Session(disc, name="page1_missing_lesson") as s:
            first_player, page = open_page_one(s)
            s.click_in(page, *centre(LESSON_0102))
            player = wait_until(
                lambda: next((w for w in s.windows(TITLE_PATTERN) if w not in (first_player, page)), None),
                60,
                "the player window for the lesson",
            )
            box = s.wait_other_window([player, page])
            # "Video mancante! 0102 - Lezione 02 Creare e gestire le aree di lavoro (9:29)", for humans.
            s.screenshot("message")
            dismiss(s, box)
            self.assertEqual(s.wait_exit(), 1)
            self.assertNotIn("Unhandled exception", s.stderr_text())


if __name__ == "__main__":
    unittest.main()
