"""Movies a scratched disc or a broken machine hands the real program under Xvfb: a lesson
whose reads stall, a lesson file that holds no movie, a picture too big for the machine, a
sound server that dies during a lesson or stops answering. None of them holds the menu."""

import contextlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kelvora_e2e import (  # noqa: E402
    BACK_BUTTON,
    EXIT_BUTTON,
    MOVIE_AREA,
    TITLE_PATTERN,
    Disc,
    Frame,
    Session,
    cache_dir,
    centre,
    ink,
    movie_area,
    open_page_one,
    shows_picture,
    wait_picture,
    wait_until,
)

HERE = Path(__file__).resolve().parent
# Page 1's labels of lessons "0101" to "0103", inside the page window.
LESSON_0101 = (439, 70, 240, 14)
LESSON_0102 = (439, 96, 250, 14)
LESSON_0103 = (439, 122, 256, 14)
# The player's running time ("0:03 di 0:04"), inside the player window.
RUNNING_TIME = (26, 659, 165, 13)
# A freeze check, not a benchmark: a page normally shows some 30 ms after the back button,
# and a call that waits for a stalled or broken movie costs a second or more.
PAGE_WITHIN = 0.5
# A lesson whose sound server does not answer waits about a second for it, then plays silent;
# a lesson held by the server stays black at "0:00 di 0:00".
RUNS_WITHIN = 2.0
# The end waits 500 ms in all for the players stuck on a stalled disc, not 500 ms for each:
# three stuck players end within this bound, which a patience of their own each (1.5 s) cannot.
SHARED_PATIENCE_WITHIN = 1.2


def fusepy_python():
    """An interpreter that has Debian's fusepy, or None."""
    for python in (sys.executable, "/usr/bin/python3"):
        if python and subprocess.run([python, "-c", "import fusepy"], capture_output=True).returncode == 0:
            return python
    return None


@contextlib.contextmanager
def stalling_disc(test, codes, stall):
    """A disc of the movies of `codes` whose VIDEO folder is the stalling file system, its reads
    of the files named in `stall` stalled past their first 64 KiB until the end: yields the disc
    and a folder where an empty file of each name tells that a read of it waits. Skips the test
    where FUSE is missing, or present and not allowed to mount (a container without the right)."""
    python = fusepy_python()
    if python is None or shutil.which("fusermount3") is None or not os.path.exists("/dev/fuse"):
        test.skipTest("no FUSE here (python3-fusepy, fuse3, /dev/fuse)")
    with Disc(codes=codes) as disc:
        real = disc.base / "real-video"
        disc.video.rename(real)
        disc.video.mkdir()
        release = disc.base / "release"
        stalled = disc.base / "stalled"
        stalled.mkdir()
        log = disc.base / "stalling_fs.stderr"
        with open(log, "wb") as err:
            fs = subprocess.Popen(
                [python, str(HERE / "stalling_fs.py"), str(real), str(disc.video),
                 *(arg for name in stall for arg in ("--stall", name)),
                 "--after", "65536", "--release", str(release), "--stalled", str(stalled)],
                stdout=subprocess.DEVNULL, stderr=err,
            )
        try:
            # A mount that fails ends the file system at once; one that hangs fails the test.
            wait_until(lambda: os.path.ismount(disc.video) or fs.poll() is not None, 30, "the stalling file system")
            if not os.path.ismount(disc.video):
                fs.wait()
                said = "; ".join(line for line in log.read_text(errors="replace").splitlines() if line.strip())
                test.skipTest(f"FUSE cannot mount here: {said or f'status {fs.returncode}'}")
            yield disc, stalled
        finally:
            release.touch()
            subprocess.run(["fusermount3", "-u", "-z", str(disc.video)], capture_output=True)
            try:
                fs.wait(timeout=10)
            except subprocess.TimeoutExpired:
                fs.kill()
                fs.wait()


def huge_movie():
    """A 4000 x 3000 H.264 lesson of nine seconds, made once and cached."""
    path = cache_dir() / "huge-4000x3000.mov"
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        tmp = path.with_name(f".huge.{os.getpid()}.mov")
        subprocess.run(
            ["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
             "-f", "lavfi", "-i", "testsrc2=size=4000x3000:rate=25:duration=9", "-f", "lavfi", "-i", "sine=d=9",
             "-c:v", "libx264", "-preset", "ultrafast", "-crf", "35", "-pix_fmt", "yuv420p", "-g", "25",
             "-c:a", "aac", str(tmp)],
            check=True,
        )
        tmp.replace(path)
    return path


def resident_mib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    raise AssertionError("no VmRSS")


def open_lesson(s, page, lesson):
    """Clicks the lesson on the page; returns the player window that shows it, when the click
    went, and the page's movie area grabbed just before it (see shows_picture)."""
    before = movie_area(s, page)
    s.click_in(page, *centre(lesson))
    clicked = time.monotonic()
    player = wait_until(
        lambda: next((w for w in s.windows(TITLE_PATTERN) if w != page), None), 60, "the lesson's player window"
    )
    wait_until(lambda: page not in s.program_windows(), 30, "the page to hide")
    return player, clicked, before


def play_lesson(s, page, lesson):
    """Clicks the lesson on the page; returns the player window that shows it."""
    return open_lesson(s, page, lesson)[0]


def lesson_shows(s, page, lesson):
    """Clicks the lesson on the page and waits for its picture, watched from the click: a
    lesson that played and ended early on a loaded machine still shows its last frame."""
    player, _, before = open_lesson(s, page, lesson)
    wait_picture(s, player, before)
    return player


def crop(frame, rect):
    """The part rect = (x, y, w, h) of a frame."""
    x, y, w, h = rect
    rows = (frame.data[((y + r) * frame.width + x) * 3:((y + r) * frame.width + x + w) * 3] for r in range(h))
    return Frame(b"".join(rows), w, h)


def lesson_runs_within(test, s, page, lesson, within=RUNS_WITHIN):
    """Clicks the lesson; asserts that its picture and its running time both change within
    `within` seconds of the click. Returns the player window and the time the later one took.
    The lesson must still run `within` seconds after its click: a four-second one for 2 s."""
    player, clicked, before = open_lesson(s, page, lesson)
    # One grab takes both: a grab of the small time box alone takes most of a second.
    area = (MOVIE_AREA[0], MOVIE_AREA[1], MOVIE_AREA[2], RUNNING_TIME[1] + RUNNING_TIME[3] - MOVIE_AREA[1])
    picture = (0, 0, MOVIE_AREA[2], MOVIE_AREA[3])
    time_box = (RUNNING_TIME[0] - area[0], RUNNING_TIME[1] - area[1], *RUNNING_TIME[2:])
    # At rest the picture is black (shows_picture), whenever it is grabbed; the time is at rest
    # in its first grab that shows it drawn ("0:00 di 0:00", a moment after its window shows),
    # and moves from there while the lesson runs.
    rest = None
    moved = {}
    while len(moved) < 2 and time.monotonic() < clicked + within:
        frame = s.pixels(s.window_rect(player, area))
        grabbed = time.monotonic() - clicked
        if "picture" not in moved and shows_picture(crop(frame, picture), before):
            moved["picture"] = grabbed
        seen = crop(frame, time_box)
        if rest is None:
            if ink(seen)["black"]:
                rest = seen
        # One digit is a small share of the running time's box.
        elif "running time" not in moved and seen.differs_from(rest, threshold=0.002):
            moved["running time"] = grabbed
    still = sorted({"picture", "running time"} - set(moved))
    test.assertFalse(still, f"still at rest {time.monotonic() - clicked:.1f} s after the click: {', '.join(still)}")
    took = max(moved.values())
    test.assertLess(took, within, f"the lesson started moving only {took:.1f} s after the click")
    return player, took


def back_to_page(test, s, player, page, within=PAGE_WITHIN):
    """The back button; asserts the page is on screen within `within` seconds. Returns the time."""
    s.click_in(player, *BACK_BUTTON)
    start = time.monotonic()
    wait_until(lambda: page in s.program_windows(), 30, "the page after the back button", interval=0.02)
    took = time.monotonic() - start
    test.assertLess(took, within, "the back button held the menu")
    wait_until(lambda: player not in s.program_windows(), 30, "the player window to close")
    return took


def exit_by_esci(test, s, page, case, held_by, within=3.0):
    """"ESCI" on the page; asserts that the program ends with 0 within `within` seconds, whatever
    `held_by` (a stuck read, a sound server) still holds."""
    s.click_in(page, *EXIT_BUTTON)
    start = time.monotonic()
    test.assertEqual(s.wait_exit(timeout=10), 0)
    ended = time.monotonic() - start
    print(f"{case}: ESCI -> exit {ended * 1000:.0f} ms", file=sys.stderr)
    test.assertLess(ended, within, f"the end waited for {held_by}")


@contextlib.contextmanager
def private_sound_server(test):
    """A PulseAudio of the test's own (a null sink, its native socket with anonymous auth):
    yields the server process and the environment its clients need. It is resumed and killed
    afterwards, whatever the test did to it."""
    if shutil.which("pulseaudio") is None:
        test.skipTest("no pulseaudio here")
    home = Path(tempfile.mkdtemp(prefix="kelvora-pulse-"))
    socket = home / "native"
    env = {"HOME": str(home), "XDG_RUNTIME_DIR": str(home), "PULSE_SERVER": f"unix:{socket}"}
    server = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
         "-L", "module-null-sink", "-L", f"module-native-protocol-unix socket={socket} auth-anonymous=1"],
        env={**os.environ, **env}, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
    )
    try:
        wait_until(lambda: socket.exists(), 30, "the private sound server")
        yield server, env
    finally:
        if server.poll() is None:
            server.send_signal(signal.SIGCONT)
            server.kill()
            server.wait()
        shutil.rmtree(home, ignore_errors=True)


@contextlib.contextmanager
def sound_server_session(test, name, need_pactl=True, long=()):
    """The program on a disc of the presentation and lessons 0101 and 0102 (those in `long` of
    thirty seconds), with a private sound server: yields the server, its clients' environment,
    the session and page 1."""
    if need_pactl and shutil.which("pactl") is None:
        test.skipTest("no pactl here")
    with private_sound_server(test) as (server, env):
        with Disc(codes=["_0", "0101", "0102"], long=long) as disc, Session(disc, name=name, extra_env=env) as s:
            _, page = open_page_one(s)
            yield server, env, s, page


def pactl_list(env, what):
    """The server's short list of `what` (sink-inputs, clients), an entry a line."""
    result = subprocess.run(
        ["pactl", "list", "short", what], env={**os.environ, **env}, capture_output=True, text=True, timeout=30
    )
    return result.stdout.splitlines()


def sound_streams(env):
    return pactl_list(env, "sink-inputs")


def program_clients(env):
    """The server's clients but pactl itself."""
    return [line for line in pactl_list(env, "clients") if line.split("\t")[-1] != "pactl"]


class BadMediaTest(unittest.TestCase):
    def test_a_lesson_whose_reads_stall_holds_only_itself(self):
        with stalling_disc(self, ["_0", "0101", "0102"], ["0101.mov"]) as (disc, stalled):
            with Session(disc, name="stalled_read") as s:
                _, page = open_page_one(s)
                player = play_lesson(s, page, LESSON_0101)
                wait_until(lambda: (stalled / "0101.mov").exists(), 30, "the lesson's read to stall")
                took = back_to_page(self, s, player, page)
                print(f"stalled lesson: back -> page {took * 1000:.0f} ms", file=sys.stderr)
                player = lesson_shows(s, page, LESSON_0102)
                s.screenshot("another_lesson")
                back_to_page(self, s, player, page)
                exit_by_esci(self, s, page, "stalled lesson", "the stalled read")

    def test_players_stuck_on_a_stalled_disc_share_one_patience_at_the_end(self):
        lessons = {"0101.mov": LESSON_0101, "0102.mov": LESSON_0102, "0103.mov": LESSON_0103}
        with stalling_disc(self, ["_0", "0101", "0102", "0103"], list(lessons)) as (disc, stalled):
            with Session(disc, name="stalled_reads") as s:
                _, page = open_page_one(s)
                # Each lesson left while its read waits: a player stuck for good, one more each time.
                for name, lesson in lessons.items():
                    player = play_lesson(s, page, lesson)
                    wait_until(lambda: (stalled / name).exists(), 30, f"the read of {name} to stall")
                    back_to_page(self, s, player, page)
                exit_by_esci(self, s, page, f"{len(lessons)} stalled lessons", "each stuck player in turn",
                             within=SHARED_PATIENCE_WITHIN)

    def test_a_lesson_file_that_holds_no_movie_leaves_the_menu_free(self):
        with Disc(codes=["_0", "0101", "0102"]) as disc:
            lesson = disc.video / "0101.mov"
            lesson.unlink()
            lesson.write_bytes(b"")
            with Session(disc, name="empty_lesson") as s:
                _, page = open_page_one(s)
                player = play_lesson(s, page, LESSON_0101)
                time.sleep(1.0)
                took = back_to_page(self, s, player, page)
                print(f"empty lesson: back -> page {took * 1000:.0f} ms", file=sys.stderr)
                lesson_shows(s, page, LESSON_0102)
                self.assertTrue(s.running())

    def test_a_picture_too_big_for_the_machine_keeps_memory_bounded_and_the_menu_free(self):
        with Disc(codes=["_0", "0102"]) as disc:
            os.link(huge_movie(), disc.video / "0101.mov")
            with Session(disc, name="huge_lesson") as s:
                _, page = open_page_one(s)
                player = lesson_shows(s, page, LESSON_0101)
                time.sleep(3.0)
                at3 = resident_mib(s.program.pid)
                time.sleep(5.0)
                at8 = resident_mib(s.program.pid)
                s.screenshot("huge")
                print(f"huge lesson: resident {at3:.0f} MiB -> {at8:.0f} MiB", file=sys.stderr)
                self.assertLess(at8 - at3, 150, "memory grows while the big picture plays")
                took = back_to_page(self, s, player, page)
                print(f"huge lesson: back -> page {took * 1000:.0f} ms", file=sys.stderr)

    def test_a_sound_server_that_dies_costs_only_the_sound(self):
        with sound_server_session(self, "sound_lost", need_pactl=False, long=("0102",)) as (server, env, s, page):
            player = lesson_shows(s, page, LESSON_0101)
            if shutil.which("pactl"):
                self.assertTrue(sound_streams(env), "the first lesson plays its sound on the server")
            server.send_signal(signal.SIGKILL)
            server.wait()
            time.sleep(0.5)
            back_to_page(self, s, player, page)
            # Its picture and its running time both move, watched from the click: a busy machine
            # may show the lesson late, but never at rest. Ten seconds of it: a lesson of thirty.
            player, _ = lesson_runs_within(self, s, page, LESSON_0102, within=10)
            s.screenshot("silent_lesson")
            self.assertTrue(s.running())

    def test_a_sound_server_that_stops_answering_holds_no_lesson(self):
        with sound_server_session(self, "sound_hung") as (server, env, s, page):
            # Stopped with no client of ours left, as a server that hangs between lessons.
            wait_until(lambda: not program_clients(env), 30, "the presentation to let go of the sound server")
            server.send_signal(signal.SIGSTOP)
            for lesson in (LESSON_0101, LESSON_0102):
                player, took = lesson_runs_within(self, s, page, lesson)
                back = back_to_page(self, s, player, page)
                print(f"server stopped: click -> picture and time {took * 1000:.0f} ms, "
                      f"back -> page {back * 1000:.0f} ms", file=sys.stderr)
            s.screenshot("silent_lesson")

            server.send_signal(signal.SIGCONT)
            player = play_lesson(s, page, LESSON_0101)
            wait_until(lambda: sound_streams(env), 10, "the lesson's sound on the server that answers again")
            back_to_page(self, s, player, page)

            # Stopped again: the end does not wait for the sound output that does not open.
            wait_until(lambda: not program_clients(env), 30, "the lesson to let go of the sound server")
            server.send_signal(signal.SIGSTOP)
            player, took = lesson_runs_within(self, s, page, LESSON_0102)
            print(f"server stopped again: click -> picture and time {took * 1000:.0f} ms", file=sys.stderr)
            back_to_page(self, s, player, page)
            exit_by_esci(self, s, page, "server stopped", "the sound server")

    def test_a_sound_server_that_stops_answering_during_a_lesson_holds_no_later_lesson(self):
        with sound_server_session(self, "sound_hung_mid") as (server, env, s, page):
            player = play_lesson(s, page, LESSON_0101)
            wait_until(lambda: sound_streams(env), 10, "the lesson's sound on the server")
            # As a frozen server or a stuck Bluetooth output: the lesson still holds its
            # connection, which looks open to the next lesson's sound output.
            server.send_signal(signal.SIGSTOP)
            time.sleep(0.5)
            back = back_to_page(self, s, player, page)
            player, took = lesson_runs_within(self, s, page, LESSON_0102)
            print(f"server stopped mid-lesson: back -> page {back * 1000:.0f} ms, "
                  f"next lesson -> picture and time {took * 1000:.0f} ms", file=sys.stderr)
            back_to_page(self, s, player, page)
            exit_by_esci(self, s, page, "server stopped mid-lesson", "the sound server")


if __name__ == "__main__":
    unittest.main()
