"""Discs and homes a hostile user might hand the real program under Xvfb: a picture that is a
FIFO or a device, a disc folder whose name is not UTF-8, a home folder that the file dialog must leave
untouched. (GStreamer without an H.264 decoder: test_startup.py.)"""

import os
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kelvora_e2e import (  # noqa: E402
    EXIT_BUTTON,
    MOVIE_AREA,
    PLAYER_TITLE,
    Disc,
    Session,
    open_page_one,
    wait_changing_frames,
    wait_until,
)

IMPRINT = os.environ.get("KELVORA_IMPRINT", "Edizioni Kelvora")
# Page 1's "Redazione" label (opens the credits window) and "Foto XJ" label.
REDAZIONE = (32 + 108 // 2, 565 + 19 // 2)
FOTO_XJ = (781 + 133 // 2, 671 + 15 // 2)


class OddDiscTest(unittest.TestCase):
    def test_a_picture_that_is_a_fifo_or_a_device_is_no_picture_and_hangs_nothing(self):
        # The cover is read while page 1 is built at start-up; the teacher when the credits open.
        # A FIFO without a writer would block a read; /dev/zero would never end one.
        cases = [("fifo", "DVDCOVER.JPG"), ("fifo", "teacher.jpg"), ("device", "DVDCOVER.JPG")]
        for kind, picture in cases:
            with self.subTest(kind=kind, picture=picture):
                with Disc(codes=["_0"]) as disc:
                    odd = disc.bundle / "Contents" / "Resources" / picture
                    odd.unlink()
                    if kind == "fifo":
                        os.mkfifo(odd)
                    else:
                        odd.symlink_to("/dev/zero")
                    with Session(disc, name=kind + "_" + picture.split(".")[0]) as s:
                        _, page = open_page_one(s)
                        s.click_in(page, *REDAZIONE)
                        s.wait_window("Redazione " + IMPRINT)
                        s.screenshot("credits")
                        self.assertTrue(s.running())
                        self.assertNotIn("Unhandled exception", s.stderr_text())

    def test_a_disc_under_a_folder_name_that_is_not_utf8_starts_and_plays(self):
        # "é" in Latin-1: one byte that is no UTF-8 at all.
        with Disc(codes=["_0"], folder=b"Corso \xe9 DVD") as disc, Session(disc, name="latin1_disc") as s:
            player = s.wait_window(PLAYER_TITLE)
            wait_changing_frames(s, s.window_rect(player, MOVIE_AREA))
            _, page = open_page_one(s)
            s.screenshot("page1")
            self.assertTrue(s.running())
            self.assertNotIn("Unhandled exception", s.stderr_text())

    def test_the_file_dialog_writes_nothing_into_the_home_folder(self):
        with tempfile.TemporaryDirectory() as home:
            env = {"HOME": home, "XDG_CONFIG_HOME": str(Path(home) / ".config")}
            with Disc(codes=["_0"]) as disc, Session(disc, name="dialog_home", extra_env=env) as s:
                _, page = open_page_one(s)
                s.click_in(page, *FOTO_XJ)
                dialog = s.wait_other_window([page])
                s.screenshot("dialog")
                s.key(dialog, "Escape")
                wait_until(lambda: dialog not in s.program_windows(), 30, "the dialog to close")
                s.click_in(page, *EXIT_BUTTON)
                self.assertEqual(s.wait_exit(), 0)
            written = [p for p in Path(home).rglob("*") if "QtProject" in p.name]
            self.assertEqual(written, [], "the program writes no file")


if __name__ == "__main__":
    unittest.main()
