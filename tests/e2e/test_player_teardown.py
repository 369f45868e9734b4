"""What the player leaves behind when the back button ends its movie: no file held open."""

import os
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kelvora_e2e import MOVIE_AREA, PLAYER_TITLE, Disc, Session, open_page_one, wait_changing_frames, wait_until  # noqa: E402


def open_movies(pid):
    """The movie files the process holds open."""
    found = []
    for fd in Path(f"/proc/{pid}/fd").iterdir():
        try:
            target = os.readlink(fd)
        except OSError:
            continue  # closed meanwhile
        if target.endswith(".mov"):
            found.append(target)
    return found


class PlayerTeardownTest(unittest.TestCase):
    def test_back_button_lets_go_of_the_movie_file(self):
        with Disc(codes=["_0"]) as disc, Session(disc, name="back_releases_movie") as s:
            player = s.wait_window(PLAYER_TITLE)
            wait_changing_frames(s, s.window_rect(player, MOVIE_AREA))
            pid = s.program.pid
            self.assertEqual([Path(f).name for f in open_movies(pid)], ["_0.mov"], "the playing movie is open")
            open_page_one(s)
            wait_until(lambda: not open_movies(pid), 10, "the movie file to be closed")
            self.assertTrue(s.running())
            self.assertNotIn("Unhandled exception", s.stderr_text())


if __name__ == "__main__":
    unittest.main()
