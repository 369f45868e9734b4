"""End-to-end helpers: the built program on a temporary disc under Xvfb.

Standard library only. External programs: Xvfb, xdotool, xwininfo, ffmpeg, bash.

Paths come from the environment (set by ctest) or default to the repository's build/:
  KELVORA_EXECUTABLE  the built program inside its bundle
  KELVORA_E2E_CACHE   folder caching generated movies between test runs
  KELVORA_E2E_OUT     folder for screenshots and program output (for humans)
"""

import contextlib
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[2]
GENERATOR = SOURCE_DIR / "tools" / "make_demo_course.sh"

PLAYER_TITLE = "KelvoraPlayer 1.0 - ORVANTIA N.70 - CORSO COMPLETO TRAMEDA TQ4"
# The page windows carry the same title; as an xdotool pattern:
TITLE_PATTERN = "^" + PLAYER_TITLE.replace(".", r"\.") + "$"
PLAYER_SIZE = (1000, 700)
# The movie area inside the player window: left, top, width, height.
MOVIE_AREA = (26, 6, 948, 648)

# Centres of the player window's back button and web link, inside the window.
BACK_BUTTON = (788 + 186 // 2, 676 + 22 // 2)
WEB_LINK = (821 + 153 // 2, 659 + 14 // 2)
# Centre of a page's "ESCI" button, inside the page window.
EXIT_BUTTON = (915 + 65 // 2, 667 + 22 // 2)

# Time between two clicks of a test: more than the desktop's double-click interval (400 ms
# unless the desktop says otherwise), so that no click is taken for the second of a double-click.
CLICK_SPACING = 0.6

# Generous limits: a slow machine must never fail a test, only make it wait.
START_TIMEOUT = 60.0
EXIT_TIMEOUT = 30.0
POLL = 0.2


def _default_build_dir():
    return Path(os.environ.get("KELVORA_BUILD_DIR", SOURCE_DIR / "build"))


def executable():
    path = os.environ.get("KELVORA_EXECUTABLE")
    if path:
        return Path(path)
    return _default_build_dir() / "disc" / "KelvoraPlayer.app" / "Contents" / "MacOS" / "KelvoraPlayer"


def cache_dir():
    return Path(os.environ.get("KELVORA_E2E_CACHE", _default_build_dir() / "e2e" / "movies"))


def out_dir(name):
    base = Path(os.environ.get("KELVORA_E2E_OUT", _default_build_dir() / "e2e" / "out"))
    path = base / name
    path.mkdir(parents=True, exist_ok=True)
    return path


def movies(codes):
    """Paths of the cached movies for these codes ("_0" is the presentation), generating missing ones."""
    cache = cache_dir()
    cache.mkdir(parents=True, exist_ok=True)
    codes = list(dict.fromkeys(codes))
    # The generator always makes "_0" too and skips files newer than itself; it writes through
    # temporary names, so tests running in parallel share the cache safely. Without any code
    # it would make the whole course, hence the explicit "_0".
    subprocess.run(["bash", str(GENERATOR), str(cache), "_0", *codes], check=True)
    return [cache / f"{c}.mov" for c in codes]


def wait_until(predicate, timeout, what, interval=POLL):
    """Polls predicate until it returns a true value, which is returned; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


# How long a movie may take to show two different frames; the movies run 4 s.
PLAYBACK_TIMEOUT = 60.0


def dismiss(session, wid):
    """Presses Return on a message box until it goes away or the program ends."""
    for _ in range(5):
        if not session.running() or wid not in session.program_windows():
            return
        session.key(wid, "Return")
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and session.running() and wid in session.program_windows():
            time.sleep(0.2)
    raise AssertionError("the message box did not go away on Return")


def wait_changing_frames(session, rect, timeout=PLAYBACK_TIMEOUT):
    """Waits until a grab of rect differs from the first one, i.e. a movie plays there."""
    first = session.pixels(rect)

    def changed():
        frame = session.pixels(rect)
        return frame if frame.differs_from(first) else None

    return first, wait_until(changed, timeout, "the movie area to change", interval=0.3)


def lit_share(frame, step=5):
    """The share of a sample of the pixels that are not black (a channel above 48)."""
    sample = range(0, len(frame.data), 3 * step)
    return sum(1 for i in sample if max(frame.data[i : i + 3]) > 48) / len(sample)


def movie_area(session, wid):
    """A grab of a window's movie area; of a page, where the player that replaces it shows its movie."""
    return session.pixels(session.window_rect(wid, MOVIE_AREA))


def shows_picture(frame, before):
    """True when the movie area shows a movie's picture: neither black, as it is until the
    movie's first frame, nor still the pixels `before` (a grab of the page there before the
    click), which a window just shown keeps until it paints."""
    return lit_share(frame) > 0.5 and frame.differs_from(before, threshold=0.2)


def wait_picture(session, player, before, timeout=PLAYBACK_TIMEOUT):
    """Waits until the player window's movie area shows the movie's picture (see shows_picture);
    returns the grab. A lesson that has ended stays on its last frame, so a look that comes late
    on a loaded machine, after the four seconds, still sees that the lesson played."""
    rect = session.window_rect(player, MOVIE_AREA)

    def shown():
        session.check_alive("the movie's picture")
        frame = session.pixels(rect)
        return frame if shows_picture(frame, before) else None

    return wait_until(shown, timeout, "the movie's picture in the player window", interval=0.3)


def ink(frame):
    """Counts of the label's text pixels by colour: black (unplayed), blue (played), red (hovered)."""
    black = blue = red = 0
    for i in range(0, len(frame.data), 3):
        r, g, b = frame.data[i], frame.data[i + 1], frame.data[i + 2]
        if r < 70 and g < 70 and b < 70:
            black += 1
        elif b > 170 and r < 90 and g < 90:
            blue += 1
        elif r > 170 and g < 90 and b < 90:
            red += 1
    return {"black": black, "blue": blue, "red": red}


def centre(rect):
    """The middle point of rect = (x, y, w, h)."""
    return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2


def number_rect(page_number, number):
    """The box of number (1 to 5) in a page's page row, inside the page window; page 5's row
    stands 7 pixels lower."""
    return (852 + 18 * (number - 1), 621 + (7 if page_number == 5 else 0), 16, 14)


def inside_both(label, box):
    """A point of label that also lies in box, away from the edges of both."""
    left, right = max(label[0], box[0]) + 3, min(label[0] + label[2], box[0] + box[2]) - 3
    top, bottom = max(label[1], box[1]) + 1, min(label[1] + label[3], box[1] + box[3]) - 1
    assert left < right and top < bottom, (label, box)
    return (left + right) // 2, (top + bottom) // 2


def grey(frame):
    """Pixels of the current-page grey (808080), antialiased edges included; never black or blue."""
    count = 0
    for i in range(0, len(frame.data), 3):
        r, g, b = frame.data[i], frame.data[i + 1], frame.data[i + 2]
        if 90 <= r <= 200 and max(r, g, b) - min(r, g, b) < 20:
            count += 1
    return count


def _click_in(session, wid, point, **how):
    left, top = session.geometry(wid)[:2]
    session.click(left + point[0], top + point[1], **how)


def press(session, wid, point):
    """Clicks point inside a window as a hand does, the button held a moment (100 ms)."""
    _click_in(session, wid, point, hold=0.1)


def tap(session, wid, point):
    """Taps point inside a window as a touchpad does: press and release in one request, no hold."""
    _click_in(session, wid, point)


def tap_unread(session, wid, point):
    """A tap that the program reads in one batch, press and release together: it is sent while
    the program is stopped and cannot read, so the batch does not depend on the machine's load."""
    _click_in(session, wid, point, unread=True)


# The ways a test can click, by name: held, tapped, tapped while the program cannot read.
CLICKS = {"held": press, "tap": tap, "batched": tap_unread}


def open_page_one(session):
    """From the presentation, the back button; returns (player id, page 1 id)."""
    player = session.wait_window(PLAYER_TITLE)
    session.click_in(player, *BACK_BUTTON)
    page = wait_until(
        lambda: next((w for w in session.windows(TITLE_PATTERN) if w != player), None),
        60,
        "page 1 after the back button",
    )
    wait_until(lambda: player not in session.program_windows(), 30, "the player window to close")
    return player, page


class Disc:
    """A temporary disc: a copy of the built bundle and a VIDEO folder with chosen movies.

    The program finds its movies beside its own real path, so the bundle is copied, not linked.
    """

    def __init__(self, codes=("_0",), pictures=True, folder=None, long=()):
        """folder: the disc's own folder name inside the temporary one (str, or bytes for a
        name that is not UTF-8); by default the temporary folder itself. long: lessons that get
        the presentation's 30-second movie instead of their own four-second one, for a check
        that must find the lesson still running however late it looks."""
        self.base = Path(tempfile.mkdtemp(prefix="kelvora-disc-"))
        self.root = self.base
        if folder is not None:
            self.root = self.base / (os.fsdecode(folder) if isinstance(folder, bytes) else folder)
            self.root.mkdir()
        source_bundle = executable().parents[2]
        if not source_bundle.name.endswith(".app"):
            raise RuntimeError(f"{executable()} is not inside a bundle")
        self.bundle = self.root / source_bundle.name
        shutil.copytree(source_bundle, self.bundle, symlinks=False)
        if not pictures:
            shutil.rmtree(self.bundle / "Contents" / "Resources", ignore_errors=True)
        self.executable = self.bundle / "Contents" / "MacOS" / executable().name
        self.video = self.root / "VIDEO"
        self.video.mkdir()
        for movie in movies([c for c in codes if c not in long]):
            self._add(movie, movie.stem)
        for code in long:
            self._add(movies(["_0"])[0], code)

    def _add(self, movie, code):
        target = self.video / f"{code}.mov"
        try:
            os.link(movie, target)
        except OSError:
            shutil.copy2(movie, target)

    def remove(self):
        shutil.rmtree(self.base, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.remove()


class Session:
    """Xvfb plus the program on a disc. Always stops both, whatever happened.

    with Session(disc, screen=(1024, 768), name="smoke") as s:
        wid = s.wait_window(PLAYER_TITLE)
    """

    def __init__(self, disc, screen=(1024, 768), name="session", extra_env=None):
        self.disc = disc
        self.extra_env = dict(extra_env or {})
        self.screen = screen
        self.out = out_dir(name)
        self.work = Path(tempfile.mkdtemp(prefix="kelvora-e2e-"))
        self.url_log = self.work / "urls.txt"
        self.xvfb = None
        self.program = None
        self.display = None
        self._stdout = None
        self._stderr = None
        self._env = None
        self._last_click = None

    # --- lifecycle -----------------------------------------------------------------------
    def __enter__(self):
        try:
            self._start_xvfb()
            self._start_program()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, exc_type, *exc):
        if exc_type is not None:
            self._save_stacks()
        self.stop()
        if exc_type is None:
            self._check_sanitizers()
            self._check_glib_faults()

    def _save_stacks(self):
        """Where the program's threads stand, into program.stacks, when a case failed while it still
        ran: a program that waits where it should not shows where. Only where gdb is installed."""
        if self.program is None or not self.running() or shutil.which("gdb") is None:
            return
        with open(self.out / "program.stacks", "wb") as out:
            subprocess.run(["gdb", "-p", str(self.program.pid), "-batch", "-ex", "thread apply all bt"],
                           stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT, timeout=120)

    # What a sanitizer build prints when it finds a fault (the run may still end "well").
    SANITIZER_REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")

    def _check_sanitizers(self):
        text = (self.out / "program.stderr").read_text(errors="replace")
        for report in self.SANITIZER_REPORTS:
            at = text.find(report)
            if at >= 0:
                raise AssertionError(f"the sanitizer reported a fault: {text[max(0, at - 200):at + 3000]}")

    # A failed check inside GLib or GStreamer, in GLib's own format: a critical of GLib's
    # domains or GStreamer's ("(KelvoraPlayer:1234): GStreamer-CRITICAL **: 12:00:00.000: ...",
    # "GLib-GObject-CRITICAL **"), or of a plugin with no domain of its own ("** (KelvoraPlayer:1234):
    # CRITICAL **"), an error, and a failed g_assert ("ERROR:../gst/playback/gstplaysink.c:3391:...").
    # A critical is a broken precondition: the program goes on, often to abort later. Not their
    # warnings: those tell of the machine as well (a plugin that does not load, no session bus).
    GLIB_FAULT = re.compile(
        r"^(?:\*\* )?(?:\([^()\s]*:\d+\): )?(?:(?:GLib|GStreamer)(?:-\w+)*-)?(?:CRITICAL|ERROR) \*\*"
        r"|^(?:[\w-]+:)?ERROR:[^\s:]+:\d+:",
        re.MULTILINE,
    )

    def _check_glib_faults(self):
        text = (self.out / "program.stderr").read_text(errors="replace")
        faults = [m.group(0) + text[m.end():].split("\n", 1)[0] for m in self.GLIB_FAULT.finditer(text)]
        if faults:
            shown = "\n  ".join(faults[:10])
            raise AssertionError(f"the program's stderr holds {len(faults)} GLib or GStreamer fault(s):\n  {shown}")

    def _start_xvfb(self):
        # -displayfd: Xvfb picks a free display itself and writes its number once it is ready.
        read_fd, write_fd = os.pipe()
        w, h = self.screen
        with open(self.out / "xvfb.log", "wb") as log:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{w}x{h}x24", "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_fd,),
                stdout=subprocess.DEVNULL,
                stderr=log,
                start_new_session=True,
            )
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError(f"Xvfb did not start (see {self.out / 'xvfb.log'})")
        self.display = ":" + number.decode()

    def env(self):
        """The environment of the program and of the X tools: this display, the fake xdg-open."""
        if self._env is None:
            self._env = self._make_env()
        return self._env

    def _make_env(self):
        fake_bin = self.work / "bin"
        fake_bin.mkdir(exist_ok=True)
        opener = fake_bin / "xdg-open"
        # Records each call as one line (its arguments joined by a blank) instead of opening anything.
        opener.write_text('#!/bin/sh\nprintf "%s\\n" "$*" >> "$KELVORA_E2E_URL_LOG"\n')
        opener.chmod(0o755)
        runtime = self.work / "runtime"
        runtime.mkdir(mode=0o700, exist_ok=True)
        env = dict(os.environ)
        for key in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XAUTHORITY"):
            env.pop(key, None)
        env.update(
            DISPLAY=self.display,
            QT_QPA_PLATFORM="xcb",
            XDG_RUNTIME_DIR=str(runtime),
            PATH=f"{fake_bin}:{env.get('PATH', '/usr/bin:/bin')}",
            KELVORA_E2E_URL_LOG=str(self.url_log),
            # No session bus, and none started on demand: with no address at all, libdbus forks
            # to launch one for Qt's accessibility, on the GUI thread before the first window,
            # and in the sanitizer build that fork of a process of many threads can hang in the
            # child (a lock another thread held), leaving the program windowless for good.
            DBUS_SESSION_BUS_ADDRESS=f"unix:path={self.work / 'no-session-bus'}",
        )
        env.update(self.extra_env)
        return env

    def _start_program(self):
        self._stdout = open(self.out / "program.stdout", "wb")
        self._stderr = open(self.out / "program.stderr", "wb")
        self.program = subprocess.Popen(
            [str(self.disc.executable)],
            cwd=self.work,
            env=self.env(),
            stdin=subprocess.DEVNULL,
            stdout=self._stdout,
            stderr=self._stderr,
            start_new_session=True,
        )

    def stop(self):
        for proc in (self.program, self.xvfb):
            if proc is None or proc.poll() is not None:
                continue
            try:
                os.killpg(proc.pid, signal.SIGTERM)
                proc.wait(timeout=5)
            except (subprocess.TimeoutExpired, ProcessLookupError):
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                proc.wait()
        for f in (self._stdout, self._stderr):
            if f:
                f.close()
        shutil.rmtree(self.work, ignore_errors=True)

    # --- the program ---------------------------------------------------------------------
    def running(self):
        return self.program.poll() is None

    @contextlib.contextmanager
    def stopped(self):
        """Stops the program (SIGSTOP) for the block: what the block sends waits in its queue."""
        os.kill(self.program.pid, signal.SIGSTOP)
        try:
            yield
        finally:
            os.kill(self.program.pid, signal.SIGCONT)

    def wait_exit(self, timeout=EXIT_TIMEOUT):
        """The program's exit status, once it has ended by itself."""
        try:
            return self.program.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program still runs after {timeout:.0f} s") from None

    def stderr_text(self):
        self._stderr.flush()
        return (self.out / "program.stderr").read_text(errors="replace")

    def urls(self):
        """The lines the fake xdg-open recorded, in order."""
        if not self.url_log.exists():
            return []
        return self.url_log.read_text().splitlines()

    def check_alive(self, what):
        """Fails, with the end of the program's stderr, once the program has ended while a test
        waits for `what`."""
        if not self.running():
            raise AssertionError(
                f"the program ended with status {self.program.returncode} while waiting for {what}; "
                f"stderr: {self.stderr_text()[-2000:]!r}"
            )

    # --- X tools -------------------------------------------------------------------------
    def x(self, *args, check=True):
        """Runs an X client (xdotool, xwininfo, ...) on this display; returns its stdout."""
        result = subprocess.run(
            list(args), env=self.env(), stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True
        )
        if check and result.returncode != 0:
            raise RuntimeError(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def windows(self, name=None, visible=True):
        """Ids of the windows whose title matches the regular expression name (any title if None)."""
        args = ["xdotool", "search"]
        if visible:
            args.append("--onlyvisible")
        args += ["--name", name if name is not None else ""]
        return [int(w) for w in self.x(*args, check=False).split()]

    def program_windows(self):
        """Ids of the program's visible top-level windows (by the process's WM_CLASS)."""
        ids = self.x("xdotool", "search", "--onlyvisible", "--class", self.disc.executable.name, check=False)
        return [int(w) for w in ids.split()]

    def title(self, wid):
        return self.x("xdotool", "getwindowname", str(wid), check=False).rstrip("\n")

    def geometry(self, wid):
        """(left, top, width, height) of a window, in screen pixels."""
        info = self.x("xwininfo", "-id", str(wid))

        def field(label):
            return int(re.search(rf"{label}:\s+(-?\d+)", info).group(1))

        return (
            field("Absolute upper-left X"),
            field("Absolute upper-left Y"),
            field("Width"),
            field("Height"),
        )

    def wait_window(self, title, timeout=START_TIMEOUT):
        """The id of the visible window titled exactly title."""
        pattern = "^" + re.sub(r"([.^$*+?()\[\]{}|\\])", r"\\\1", title) + "$"

        def find():
            self.check_alive(f"window {title!r}")
            ids = self.windows(pattern)
            return ids[0] if ids else None

        return wait_until(find, timeout, f"a visible window titled {title!r}")

    def wait_other_window(self, known, timeout=START_TIMEOUT, title=None, what="a new program window", interval=POLL):
        """The id of a visible program window (whose title matches title, if given) that is not
        among the ids known; looked for every `interval` seconds."""

        def find():
            self.check_alive(what)
            shown = self.windows(title) if title is not None else self.program_windows()
            ids = [w for w in shown if w not in known]
            return ids[0] if ids else None

        return wait_until(find, timeout, what, interval)

    def move_mouse(self, x, y):
        self.x("xdotool", "mousemove", "--sync", str(x), str(y))

    def click(self, x, y, button=1, hold=0.0, unread=False):
        """Moves the pointer to screen (x, y) and clicks there: a tap (press and release in one
        request), or the button held for hold seconds; unread, the tap is sent while the program
        is stopped, so that it reads the press and the release in one batch.

        Never within the double-click interval of the previous click, as a person clicks: a
        window that a click shows ignores the rest of the click's burst.
        """
        self._space_from_last_click()
        self.move_mouse(x, y)
        if hold:
            self.x("xdotool", "mousedown", str(button))
            time.sleep(hold)
            self.x("xdotool", "mouseup", str(button))
        elif unread:
            with self.stopped():
                self.x("xdotool", "click", str(button))
        else:
            self.x("xdotool", "click", str(button))
        self._last_click = time.monotonic()

    def _space_from_last_click(self):
        if self._last_click is not None:
            time.sleep(max(0.0, self._last_click + CLICK_SPACING - time.monotonic()))

    def burst(self, points, period, hold=0.0):
        """Presses at each screen point (x, y) in turn, period seconds from press to press, each
        released after hold seconds (a tap when 0): a slow double-click is burst([p, p], 0.3).
        One xdotool run, so the spacing does not wait for processes to start."""
        self._space_from_last_click()
        self.move_mouse(*points[0])
        args = ["xdotool"]
        for i, (x, y) in enumerate(points):
            if i:
                args += ["sleep", f"{period - hold:.3f}"]
                if (x, y) != points[i - 1]:
                    args += ["mousemove", str(x), str(y)]
            # Not "click": in a chain it sleeps 100 ms after the release.
            args += ["mousedown", "1"] + (["sleep", f"{hold:.3f}"] if hold else []) + ["mouseup", "1"]
        self.x(*args)
        self._last_click = time.monotonic()

    def click_in(self, wid, x, y):
        """Clicks at (x, y) inside a window."""
        left, top, _, _ = self.geometry(wid)
        self.click(left + x, top + y)

    def key(self, wid, *keys):
        """Gives the window the keyboard focus and types the keys (xdotool names, e.g. Return)."""
        self.x("xdotool", "windowfocus", "--sync", str(wid), check=False)
        self.x("xdotool", "key", "--clearmodifiers", *keys)

    # --- screenshots ---------------------------------------------------------------------
    def _grab(self, rect, fmt, target):
        left, top, width, height = rect if rect else (0, 0, *self.screen)
        args = ["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-f", "x11grab",
                "-video_size", f"{width}x{height}", "-i", f"{self.display}.0+{left},{top}",
                "-frames:v", "1"]
        if fmt == "png":
            args += ["-y", str(target)]
        else:
            # Without the pointer: its black arrow would count as the picture's own pixels.
            args[args.index("-video_size"):args.index("-video_size")] = ["-draw_mouse", "0"]
            args += ["-f", "rawvideo", "-pix_fmt", "rgb24", "-"]
        result = subprocess.run(args, env=self.env(), stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if result.returncode != 0:
            raise RuntimeError(f"ffmpeg x11grab failed: {result.stderr.decode(errors='replace').strip()}")
        return result.stdout

    def screenshot(self, name, rect=None):
        """Saves a PNG of the screen (or of rect = left, top, width, height) for humans; returns its path."""
        path = self.out / f"{name}.png"
        self._grab(rect, "png", path)
        return path

    def pixels(self, rect=None):
        """Raw rgb24 bytes of the screen or of rect (left, top, width, height)."""
        return Frame(self._grab(rect, "raw", None), *(rect[2:] if rect else self.screen))

    def window_rect(self, wid, inner=None):
        """Screen rect of a window, or of inner = (x, y, w, h) inside it."""
        left, top, width, height = self.geometry(wid)
        if inner is None:
            return (left, top, width, height)
        x, y, w, h = inner
        return (left + x, top + y, w, h)


class Frame:
    """An rgb24 picture: width × height pixels, row by row."""

    def __init__(self, data, width, height):
        if len(data) != width * height * 3:
            raise ValueError(f"{len(data)} bytes for a {width}x{height} rgb24 frame")
        self.data, self.width, self.height = data, width, height

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i : i + 3])

    def distinct_colours(self, step=7):
        """How many colours a sample of the pixels holds (1 means a flat fill)."""
        return len({self.data[i : i + 3] for i in range(0, len(self.data), 3 * step)})

    def differs_from(self, other, threshold=0.01):
        """True when more than threshold of the pixels changed by a visible amount."""
        changed = 0
        a, b = self.data, other.data
        for i in range(0, len(a), 3 * 5):
            if abs(a[i] - b[i]) + abs(a[i + 1] - b[i + 1]) + abs(a[i + 2] - b[i + 2]) > 48:
                changed += 1
        return changed > threshold * (len(a) / (3 * 5))
