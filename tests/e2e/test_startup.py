"""Start-up of the real program under Xvfb: the presentation, a missing presentation, small screens."""

import os
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kelvora_e2e import (  # noqa: E402
    MOVIE_AREA,
    PLAYER_SIZE,
    PLAYER_TITLE,
    TITLE_PATTERN,
    Disc,
    Session,
    dismiss,
    wait_changing_frames,
)

SYSTEM_PLUGINS = Path("/usr/lib/x86_64-linux-gnu/gstreamer-1.0")


class StartupTest(unittest.TestCase):
    def test_presentation_plays_in_centred_player_window(self):
        with Disc(codes=["_0"]) as disc, Session(disc, screen=(1024, 768), name="smoke") as s:
            wid = s.wait_window(PLAYER_TITLE)
            left, top, width, height = s.geometry(wid)
            self.assertEqual((width, height), PLAYER_SIZE)
            # Centred: (1024 - 1000) / 2 and (768 - 700) / 2.
            self.assertEqual((left, top), (12, 34))
            area = s.window_rect(wid, MOVIE_AREA)
            first, later = wait_changing_frames(s, area)
            s.screenshot("player")
            # A real picture, not a flat fill that happens to flicker.
            self.assertGreater(later.distinct_colours(), 16)
            self.assertTrue(s.running(), "the program ended while playing the presentation")
            self.assertNotIn("Unhandled exception", s.stderr_text())

    def test_missing_presentation_shows_message_and_fails(self):
        # A disc whose VIDEO folder is empty: "_0.mov" is missing.
        with Disc(codes=[]) as disc, Session(disc, screen=(1024, 768), name="missing_presentation") as s:
            player = s.wait_window(PLAYER_TITLE)
            box = s.wait_other_window([player])
            # The box shows "Video mancante! _0 - Lezione Presentazione"; X cannot read it back,
            # so the screenshot is for humans and the test asserts what X shows.
            s.screenshot("message")
            self.assertIn(player, s.program_windows(), "the player window stays visible under the box")
            _, _, bw, bh = s.geometry(box)
            self.assertLess((bw, bh), (1000, 700))
            dismiss(s, box)
            self.assertEqual(s.wait_exit(), 1)
            self.assertNotIn("Unhandled exception", s.stderr_text())

    def test_too_small_screen_shows_message_and_fails(self):
        # Either side too small fails; the message then gives the screen's size.
        for screen in [(1023, 800), (1024, 767), (800, 600)]:
            with self.subTest(screen=screen):
                name = "small_screen_%dx%d" % screen
                with Disc(codes=["_0"]) as disc, Session(disc, screen=screen, name=name) as s:
                    box = s.wait_other_window([])
                    s.screenshot("message")
                    # "La risoluzione di questo schermo è di W x H punti ...": shown, not readable
                    # through X; the player window must never appear.
                    players = [w for w in s.windows(TITLE_PATTERN) if w != box]
                    self.assertEqual(players, [])
                    dismiss(s, box)
                    self.assertEqual(s.wait_exit(), 1)
                    self.assertNotIn("Unhandled exception", s.stderr_text())

    def test_no_movie_decoders_shows_the_quicktime_message_and_fails(self):
        # GStreamer with no plugins at all (no QuickTime demuxer, no decoder), and with the
        # system's plugins less libav, which holds the only H.264 decoder (the demuxer and the
        # generic decodebin are still there). The program must reach its message, not crash,
        # and never show the player window.
        plugin_sets = [("no_decoders", [])]
        if (SYSTEM_PLUGINS / "libgstlibav.so").exists():
            plugin_sets.append(("no_h264", [p for p in SYSTEM_PLUGINS.glob("*.so") if p.name != "libgstlibav.so"]))
        for name, kept in plugin_sets:
            with self.subTest(plugins=name), tempfile.TemporaryDirectory() as plugins:
                for plugin in kept:
                    os.symlink(plugin, Path(plugins) / plugin.name)
                env = {
                    "GST_PLUGIN_SYSTEM_PATH": plugins,
                    "GST_PLUGIN_PATH": plugins,
                    "GST_REGISTRY": str(Path(plugins) / "registry.bin"),
                }
                with Disc(codes=["_0"]) as disc, Session(disc, name=name, extra_env=env) as s:
                    box = s.wait_other_window([])
                    s.screenshot("message")
                    self.assertEqual([w for w in s.windows(TITLE_PATTERN) if w != box], [])
                    dismiss(s, box)
                    self.assertEqual(s.wait_exit(), 1)
                    self.assertNotIn("Unhandled exception", s.stderr_text())

if __name__ == "__main__":
    unittest.main()
