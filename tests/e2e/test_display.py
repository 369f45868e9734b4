"""The display under the real program: taken away while it runs, or missing from the start."""

import os
import signal
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kelvora_e2e import (  # noqa: E402
    EXIT_TIMEOUT,
    MOVIE_AREA,
    PLAYER_TITLE,
    TITLE_PATTERN,
    Disc,
    Session,
    movie_area,
    open_page_one,
    wait_changing_frames,
    wait_picture,
    wait_until,
)

# Page 1's label of lesson "0101" and the centre of its "Foto XJ" link, inside the page window.
LESSON_0101 = (439, 70, 240, 14)
FOTO_XJ = (781 + 133 // 2, 671 + 15 // 2)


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
        page_area = movie_area(s, page)
        s.click(label[0] + 30, label[1] + label[3] // 2)
        player = s.wait_other_window([first_player, page], 60, TITLE_PATTERN, "the lesson's player window")
        wait_picture(s, player, page_area)
    elif state == "message_box":
        # No presentation on the disc: "Video mancante!" waits for its OK.
        player = s.wait_window(PLAYER_TITLE)
        s.wait_other_window([player])
    elif state == "file_dialog":
        player, page = open_page_one(s)
        s.click_in(page, *FOTO_XJ)
        s.wait_other_window([player, page])
    else:
        raise ValueError(state)


def free_display_number():
    """A display number no X server listens on here."""
    n = 4711
    while Path(f"/tmp/.X11-unix/X{n}").exists() or Path(f"/tmp/.X{n}-lock").exists():
        n += 1
    return n


class DisplayTest(unittest.TestCase):
    def test_display_killed_under_a_running_program_ends_it_quietly_with_a_failure(self):
        # A logout or a dropped remote display: the program ends by itself, with a failure
        # status and not by a signal (no crash, no core).
        for state in ("idle_page", "presentation", "lesson", "message_box", "file_dialog"):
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

    def test_without_a_display_the_program_says_so_in_one_line_and_fails(self):
        for display in (None, f":{free_display_number()}"):
            with self.subTest(display=display), Disc(codes=["_0"]) as disc:
                env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
                if display:
                    env["DISPLAY"] = display
                result = subprocess.run(
                    [str(disc.executable)], env=env, cwd=disc.root, stdin=subprocess.DEVNULL,
                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=EXIT_TIMEOUT,
                )
                lines = result.stderr.strip().splitlines()
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertIn("needs a graphical display", lines[0])
                if display:
                    self.assertIn(display, lines[0])


if __name__ == "__main__":
    unittest.main()
