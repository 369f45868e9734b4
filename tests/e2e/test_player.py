"""The player window of the real program under Xvfb: its back button, its web link, and the
player kept for the next movie when one is left as soon as it opens."""

import os
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kelvora_e2e import (  # noqa: E402
    BACK_BUTTON,
    EXIT_BUTTON,
    PLAYER_SIZE,
    PLAYER_TITLE,
    TITLE_PATTERN,
    WEB_LINK,
    Disc,
    Session,
    centre,
    open_page_one,
    wait_until,
)

WEB_HOST = os.environ.get("KELVORA_WEB_HOST", "www.kelvora.example")
# Page 1's labels of lessons "0101" and "0102", inside the page window.
LESSONS = [(439, 70, 240, 14), (439, 96, 250, 14)]
# Runs of the program, each with its presentation left as soon as it shows and then a lesson
# left as soon as it opens: each a movie started and closed at once, the next one on the player
# kept from it. About two and a half seconds each.
ROUNDS = 20


class PlayerTest(unittest.TestCase):
    def test_back_button_shows_page_one_where_the_player_was(self):
        with Disc(codes=["_0"]) as disc, Session(disc, screen=(1280, 1024), name="back_button") as s:
            player = s.wait_window(PLAYER_TITLE)
            player_rect = s.geometry(player)
            # Page 1 carries the same title; it is another window, and the player window is gone.
            _, page = open_page_one(s)
            s.screenshot("page1")
            self.assertEqual(s.geometry(page), player_rect)
            self.assertEqual(player_rect[2:], PLAYER_SIZE)
            self.assertTrue(s.running())
            self.assertNotIn("Unhandled exception", s.stderr_text())

    def test_web_link_hands_the_site_to_the_system(self):
        with Disc(codes=["_0"]) as disc, Session(disc, screen=(1024, 768), name="player_web_link") as s:
            player = s.wait_window(PLAYER_TITLE)
            s.click_in(player, *WEB_LINK)
            urls = wait_until(s.urls, 30, "a call of xdg-open")
            self.assertEqual(urls, ["http://" + WEB_HOST])
            self.assertTrue(s.running(), "a link must not end the program")

    def test_movie_after_movie_left_as_it_opens_plays_on_the_kept_player_until_esci(self):
        with Disc(codes=["_0", "0101", "0102"]) as disc:
            for n in range(ROUNDS):
                with Session(disc, name=f"kept_player_{n + 1:02}") as s:

                    def leave(player, what, page=None):
                        """The back button as soon as the player window shows; returns the page
                        it shows (page 1 after the presentation), once that is the only window."""
                        s.click_in(player, *BACK_BUTTON)
                        if page is None:
                            page = s.wait_other_window([player], 60, TITLE_PATTERN, f"page 1 after {what}", 0.02)

                        def alone():
                            s.check_alive(f"the page alone after {what}")
                            return s.program_windows() == [page]

                        wait_until(alone, 30, f"the page alone after {what}", interval=0.02)
                        return page

                    run = f"run {n + 1} of {ROUNDS}"
                    presentation = s.wait_window(PLAYER_TITLE)
                    page = leave(presentation, f"the presentation of {run}")
                    s.click(*centre(s.window_rect(page, LESSONS[n % len(LESSONS)])))
                    what = f"the lesson of {run}"
                    player = s.wait_other_window([presentation, page], 60, TITLE_PATTERN, f"the player of {what}", 0.02)
                    leave(player, what, page)
                    s.click_in(page, *EXIT_BUTTON)
                    self.assertEqual(s.wait_exit(), 0, f"ESCI after {what} ends the program well")


if __name__ == "__main__":
    unittest.main()
