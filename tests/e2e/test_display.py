"""The display under the real program: taken away while it runs."""

import os
import signal
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kelvora_e2e import (  # noqa: E402
    MOVIE_AREA,
    PLAYER_TITLE,
    TITLE_PATTERN,
    Disc,
    Session,
    open_page_one,
    wait_changing_frames,
    wait_until,
)

# Page 1's label of lesson "0101", inside the page window.
LESSON_0101 = (439, 70, 240, 14)


def reach(s, state):
    """Brings the program to the state in which its display will go away."""
    if state == "presentation":
        player = s.wait_window(PLAYER_TITLE)
        wait_changing_frames(s, s.window_rect(player, MOVIE_AREA))
    elif state == "idle_page":
        open_page_one(s)
    elif state == "lesson":
        first_player, page = open_page_one(s)
        label = s.window_rect(page, LESSON_0101)
        s.click(label[0] + 30, label[1] + label[3] // 2)
        player = wait_until(
            lambda: next((w for w in s.windows(TITLE_PATTERN) if w not in (first_player, page)), None),
            60,
            "the lesson's player window",
        )
        wait_changing_frames(s, s.window_rect(player, MOVIE_AREA))
    elif state == "message_box":
        # No presentation on the disc: "Video mancante!" waits for its OK.
        player = s.wait_window(PLAYER_TITLE)
        s.wait_other_window([player])
    else:
        raise ValueError(state)


class DisplayTest(unittest.TestCase):
    def test_display_killed_under_a_running_program_ends_it_quietly_with_a_failure(self):
        # A logout or a dropped remote display: the program ends by itself, with a failure
        # status and not by a signal (no crash, no core).
        for state in ("idle_page", "presentation", "lesson", "message_box"):
            with self.subTest(state=state):
                codes = [] if state == "message_box" else ["_0", "0101"]
                with Disc(codes=codes) as disc, Session(disc, name=f"display_lost_{state}") as s:
                    reach(s, state)
                    os.killpg(s.xvfb.pid, signal.SIGKILL)
                    s.xvfb.wait()
                    status = s.wait_exit()
                    self.assertGreaterEqual(status, 0, f"ended by signal {-status}: {s.stderr_text()[-1500:]!r}")
                    self.assertNotEqual(status, 0, "a lost display is not a success")
                    self.assertNotIn("Unhandled exception", s.stderr_text())


if __name__ == "__main__":
    unittest.main()
