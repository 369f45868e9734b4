"""The disc's contents: the bundle pictures the build draws, the lesson codes and the demo movies."""

import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from catalogue import LESSON_CODES  # noqa: E402
from kelvora_e2e import GENERATOR, executable  # noqa: E402

PICTURES = {
    "DVDCOVER.JPG": (377, 531),
    "logo_kelvora.jpg": (105, 104),
    "logo_cvn.jpg": (105, 51),
    "teacher.jpg": (119, 154),
}
# Lessons per chapter "01" .. "26", in course order.
LESSONS_PER_CHAPTER = [4, 7, 3, 5, 2, 5, 4, 20, 6, 8, 6, 14, 3, 8, 8, 6, 4, 6, 7, 7, 4, 9, 4, 3, 7, 1]


def jpeg_size(data):
    """(width, height) from a JPEG's first start-of-frame marker; None when it is no JPEG."""
    if data[:3] != b"\xff\xd8\xff":
        return None
    i = 2
    while i + 9 < len(data):
        if data[i] != 0xFF:
            return None
        marker, length = data[i + 1], int.from_bytes(data[i + 2 : i + 4], "big")
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            return int.from_bytes(data[i + 7 : i + 9], "big"), int.from_bytes(data[i + 5 : i + 7], "big")
        i += 2 + length
    return None


def resources_dir():
    explicit = os.environ.get("KELVORA_RESOURCES_DIR")
    return Path(explicit) if explicit else executable().parents[1] / "Resources"


class DiscTest(unittest.TestCase):
    def test_bundle_pictures_are_jpegs_of_their_sizes(self):
        folder = resources_dir()
        # Exact names: the program asks for them case by case.
        self.assertEqual(sorted(p.name for p in folder.iterdir()), sorted(PICTURES))
        for name, size in PICTURES.items():
            with self.subTest(picture=name):
                self.assertEqual(jpeg_size((folder / name).read_bytes()), size)

    def test_lesson_codes_cover_the_course_once_in_order(self):
        expected = [f"{ch:02d}{n:02d}" for ch, count in enumerate(LESSONS_PER_CHAPTER, 1) for n in range(1, count + 1)]
        self.assertEqual(len(expected), 161)
        self.assertEqual(LESSON_CODES, expected)

    def test_generated_movies_are_h264_aac_quicktime_short_lessons_and_a_longer_presentation(self):
        with tempfile.TemporaryDirectory() as tmp:
            subprocess.run(["bash", str(GENERATOR), tmp, "0807"], check=True)
            self.assertEqual(sorted(os.listdir(tmp)), ["0807.mov", "_0.mov"])
            for name in ("_0.mov", "0807.mov"):
                with self.subTest(movie=name):
                    probe = json.loads(
                        subprocess.run(
                            ["ffprobe", "-v", "error", "-show_format", "-show_streams", "-of", "json",
                             os.path.join(tmp, name)],
                            check=True, stdout=subprocess.PIPE,
                        ).stdout
                    )
                    streams = {s["codec_type"]: s for s in probe["streams"]}
                    self.assertEqual(streams["video"]["codec_name"], "h264")
                    self.assertEqual(streams["video"]["pix_fmt"], "yuv420p")
                    self.assertEqual(streams["audio"]["codec_name"], "aac")
                    self.assertIn("mov", probe["format"]["format_name"])
                    # A lesson is short; the presentation plays long enough to be seen playing.
                    low, high = (20.0, 40.0) if name == "_0.mov" else (3.0, 5.1)
                    self.assertGreaterEqual(float(probe["format"]["duration"]), low)
                    self.assertLessEqual(float(probe["format"]["duration"]), high)
            # A second run keeps what is there and newer than the generator.
            before = os.stat(os.path.join(tmp, "0807.mov")).st_mtime_ns
            subprocess.run(["bash", str(GENERATOR), tmp, "0807"], check=True)
            self.assertEqual(os.stat(os.path.join(tmp, "0807.mov")).st_mtime_ns, before)

    def test_generator_refuses_a_bad_code(self):
        with tempfile.TemporaryDirectory() as tmp:
            result = subprocess.run(["bash", str(GENERATOR), tmp, "101"], stderr=subprocess.PIPE)
            self.assertNotEqual(result.returncode, 0)
            self.assertEqual(os.listdir(tmp), [])


if __name__ == "__main__":
    unittest.main()
