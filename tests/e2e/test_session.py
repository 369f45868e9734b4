"""What every end-to-end session checks of the program's output when it ends, shown on a stand-in
program that only prints a line: a check that missed its line would let that fault of the real
program pass unseen in every case."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kelvora_e2e import Disc, Session, wait_until  # noqa: E402

# Lines as GLib writes them to a file (no colours), each with the name that the failure must give.
FAULTS = [
    ("(KelvoraPlayer:1234): GStreamer-CRITICAL **: 12:00:00.000: "
     "Padname src_0 is not unique in element streamsynchronizer0, not adding", "Padname src_0"),
    ("(KelvoraPlayer:1234): GLib-GObject-CRITICAL **: 12:00:00.000: "
     "g_object_ref: assertion 'G_IS_OBJECT (object)' failed", "g_object_ref"),
    ("(KelvoraPlayer:1234): GLib-GIO-CRITICAL **: 12:00:00.000: g_task_return: assertion failed", "g_task_return"),
    ("(KelvoraPlayer:1234): GLib-CRITICAL **: 12:00:00.000: g_source_remove: assertion 'tag > 0' failed",
     "g_source_remove"),
    ("(KelvoraPlayer:1234): GStreamer-Video-CRITICAL **: 12:00:00.000: gst_video_info_set_format: "
     "assertion failed", "gst_video_info_set_format"),
    ("** (KelvoraPlayer:1234): CRITICAL **: 12:00:00.000: gst_qtdemux_chain: assertion failed", "gst_qtdemux_chain"),
    ("ERROR:../gst/playback/gstplaysink.c:3391:gst_play_sink_do_reconfigure: assertion failed: (it)",
     "gst_play_sink_do_reconfigure"),
]
# Lines that tell of the machine, not of a fault: a warning of GStreamer's, Qt's line without a
# login session, and one that only quotes the word.
HARMLESS = [
    "(KelvoraPlayer:1234): GStreamer-WARNING **: 12:00:00.000: External plugin loader failed.",
    "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'",
    "the log said GStreamer-CRITICAL ** once",
]


def stand_in(disc, line):
    """Puts a script in the program's place that prints line to stderr and waits to be stopped."""
    disc.executable.unlink()
    quoted = line.replace("'", "'\\''")
    disc.executable.write_text(f"#!/bin/sh\nprintf '\\n%s\\n' '{quoted}' >&2\nexec sleep 600\n")
    disc.executable.chmod(0o755)


class SessionCheckTest(unittest.TestCase):
    def _session(self, line, name):
        with Disc(codes=[]) as disc:
            stand_in(disc, line)
            with Session(disc, name=name) as s:
                wait_until(lambda: line in s.stderr_text(), 30, "the stand-in's line")

    def test_a_session_fails_naming_a_glib_or_gstreamer_fault_and_passes_a_warning(self):
        for n, (line, named) in enumerate(FAULTS):
            with self.subTest(line=line):
                with self.assertRaises(AssertionError) as caught:
                    self._session(line, f"session_fault{n}")
                self.assertIn(named, str(caught.exception))
        for n, line in enumerate(HARMLESS):
            with self.subTest(line=line):
                self._session(line, f"session_harmless{n}")


if __name__ == "__main__":
    unittest.main()
