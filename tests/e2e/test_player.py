"""The player window of the real program under Xvfb: its back button and its web link."""

import os
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kelvora_e2e import PLAYER_SIZE, PLAYER_TITLE, WEB_LINK, Disc, Session, open_page_one, wait_until  # noqa: E402

WEB_HOST = os.environ.get("KELVORA_WEB_HOST", "www.kelvora.example")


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


if __name__ == "__main__":
    unittest.main()
