#!/usr/bin/env python3
"""Speed as the user feels it: the real program under Xvfb beside a bare Qt player.

  python3 bench/ui_bench.py [--build DIR] [--launches N] [--lessons N] [--links N] [--no-build]

Times from outside the programs: a launch or an XTest click at t0, then bench/screen_probe polls
the screen until the awaited pixels are there. The yardsticks are bench/bare_player, a QMediaPlayer
showing the same movies at the same place and size as the program's movie area: in a QVideoWidget,
and (--sink) through a QVideoSink painted by a plain raster widget, as the program does.
It first builds KelvoraPlayer, bare_player, screen_probe and demo_disc in the build (default build/).
Standard library only; external programs: cmake, Xvfb, ffmpeg (a screenshot when a wait fails).
"""

import argparse
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[1]
SCREEN = (1280, 1024)
# The program centres its 1000 x 700 windows; page and player stand at the same place.
WINDOW = ((SCREEN[0] - 1000) // 2, (SCREEN[1] - 700) // 2)
MOVIE_AREA = (26, 6, 948, 622)  # inside the player window, less the controller bar
BACK_BUTTON = (788 + 186 // 2, 676 + 22 // 2)
# Inside the movie's picture, and on the pages the left lesson column: coloured bars in the
# one, mostly white in the other.
PROBE = (440, 150, 250, 300)
# The right half of a page from its title row down to above its page links: tells the pages apart.
PAGE = (431, 0, 556, 615)
CPU_WINDOW = (0.5, 3.5)  # seconds after the first frame; the lessons run 4 s, the presentation 30 s


def screen_rect(inner):
    x, y, w, h = inner
    return (WINDOW[0] + x, WINDOW[1] + y, w, h)


def args_of(rect):
    return [str(v) for v in rect]


class ProbeTimeout(RuntimeError):
    pass


class Bench:
    def __init__(self, build):
        self.build = build
        self.program = build / "disc" / "KelvoraPlayer.app" / "Contents" / "MacOS" / "KelvoraPlayer"
        self.bare = build / "bench" / "bare_player"
        self.probe_exe = build / "bench" / "screen_probe"
        self.video = build / "disc" / "VIDEO"
        missing = [p for p in (self.program, self.bare, self.probe_exe, self.video / "_0.mov") if not p.exists()]
        if missing:
            sys.exit("missing: " + ", ".join(map(str, missing)) + "\n(see bench/README.md: build, demo_disc)")
        self.work = Path(tempfile.mkdtemp(prefix="kelvora-bench-"))
        self.xvfb = None
        self.env = None
        self.hangs = {"program": 0, "bare": 0, "sink": 0}  # launches whose movie never started

    # --- processes -------------------------------------------------------------------------
    def start_xvfb(self):
        # -displayfd: Xvfb picks a free display itself and writes its number once it is ready.
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write_fd)
        with os.fdopen(read_fd, "rb") as pipe:
            number = pipe.readline().strip()
        if not number:
            sys.exit("Xvfb did not start")
        runtime = self.work / "runtime"
        runtime.mkdir(mode=0o700)
        self.env = dict(os.environ)
        for key in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XAUTHORITY"):
            self.env.pop(key, None)
        self.env.update(DISPLAY=":" + number.decode(), QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=str(runtime))

    def launch(self, which, click=False):
        if which == "program":
            cmd = [str(self.program)]
        else:
            x, y, w, h = screen_rect(MOVIE_AREA)
            # Clicked, a bare player opens the lessons' movies in the order the program plays them.
            movies = [self.video / f"{code}.mov" for _, code in page_one_lessons()] if click else []
            cmd = [str(self.bare), *map(str, movies or [self.video / "_0.mov"]), "--rect", f"{x},{y},{w},{h}"]
            if which == "sink":
                cmd.append("--sink")
            if click:
                cmd.append("--click")
        with open(self.work / f"{which}.log", "ab") as log:
            return subprocess.Popen(cmd, cwd=self.work, env=self.env, stdin=subprocess.DEVNULL,
                                    stdout=log, stderr=log, start_new_session=True)

    @staticmethod
    def kill(proc):
        if proc.poll() is None:
            os.killpg(proc.pid, signal.SIGKILL)
        proc.wait()

    def stop(self):
        if self.xvfb:
            self.kill(self.xvfb)
        subprocess.run(["rm", "-rf", str(self.work)])

    def probe(self, *args, timeout=30):
        result = subprocess.run([str(self.probe_exe), "--timeout", str(timeout), *map(str, args)],
                                env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if result.returncode != 0:
            shot = Path(tempfile.gettempdir()) / "ui_bench_failure.png"
            subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "x11grab", "-video_size",
                            f"{SCREEN[0]}x{SCREEN[1]}", "-i", self.env["DISPLAY"], "-frames:v", "1", str(shot)],
                           env=self.env)
            logs = "".join((self.work / f"{w}.log").read_text(errors="replace")[-1500:]
                           for w in ("program", *YARDSTICKS) if (self.work / f"{w}.log").exists())
            error = ProbeTimeout if result.returncode == 3 else RuntimeError
            raise error(f"screen_probe {' '.join(map(str, args))}: {result.stderr.strip()}\n"
                               f"screen: {shot}\nlast output of the programs:\n{logs}")
        return result.stdout.strip()

    # --- conditions ------------------------------------------------------------------------
    @staticmethod
    def frame_shown():
        return ["colour", *args_of(screen_rect(PROBE)), "0.4"]

    @staticmethod
    def page_shown():
        return ["white", *args_of(screen_rect(PROBE)), "0.6"]

    @staticmethod
    def screen_empty():
        return ["dark", *args_of(screen_rect(PROBE)), "0.99"]

    def click(self, inner, *condition, button=1):
        x, y = WINDOW[0] + inner[0], WINDOW[1] + inner[1]
        out = self.probe("--button", button, "click", x, y, *condition)
        return float(out) if condition else None

    # --- what is measured ------------------------------------------------------------------
    def launch_round(self, which, attempts=3):
        """Launch → first frame (ms) and the CPU share of one core while the movie plays.

        Now and then Qt 6.4's GStreamer pipeline never starts the movie, in either program: such
        a launch is counted apart and tried again."""
        for _ in range(attempts - 1):
            try:
                return self.launch_once(which)
            except ProbeTimeout:
                self.hangs[which] += 1
        return self.launch_once(which)

    def launch_once(self, which):
        self.probe("wait", *self.screen_empty())
        t0 = time.monotonic()
        proc = self.launch(which)
        try:
            seen = float(self.probe("wait", *self.frame_shown(), timeout=10))
            ms = (seen - t0) * 1000.0
            time.sleep(max(0.0, seen + CPU_WINDOW[0] - time.monotonic()))
            c0 = cpu_seconds(proc.pid)
            start = time.monotonic()
            time.sleep(CPU_WINDOW[1] - CPU_WINDOW[0])
            cpu = (cpu_seconds(proc.pid) - c0) / (time.monotonic() - start)
        finally:
            self.kill(proc)
        return ms, cpu

    def play_lessons(self, proc, count, lesson_at, leave):
        """count lessons: a click (ms to the first frame), a second of the movie, then leave()
        (its ms); the resident memory after each lesson's second, the peak after 20 and at the end."""
        out = {"lesson": [], "leave": [], "rss": []}
        for i in range(count):
            out["lesson"].append(self.click(lesson_at(i), *self.frame_shown()))
            time.sleep(1.0)
            out["rss"].append(rss_kib(proc.pid))
            out["leave"].append(leave())
            time.sleep(0.5)  # beyond the double-click interval, in which the program ignores a press
            if i + 1 == min(20, count):
                out["hwm20"] = hwm_kib(proc.pid)
        out["hwm"] = hwm_kib(proc.pid)
        return out

    def program_session(self, lessons):
        """One run of the program: back from the presentation, then page 1's lessons and back."""
        proc = self.launch("program")
        try:
            self.probe("wait", *self.frame_shown(), timeout=60)
            time.sleep(1.0)
            first_back = self.click(BACK_BUTTON, *self.page_shown())
            time.sleep(0.5)
            rows = [centre for centre, _ in page_one_lessons()]
            out = self.play_lessons(proc, lessons, lambda i: rows[i % len(rows)],
                                    lambda: self.click(BACK_BUTTON, *self.page_shown()))
        finally:
            self.kill(proc)
        out["back"] = [first_back, *out.pop("leave")]
        return out

    def link_session(self, target, reference):
        """Page 1's link to page target → that page on screen (ms), in a run of its own.

        Each run goes from page 1, so the same works whether or not the other pages list their
        lessons and links yet. Without a reference, the run only saves the page's picture."""
        proc = self.launch("program")
        try:
            self.probe("wait", *self.frame_shown(), timeout=60)
            time.sleep(0.5)
            self.click(BACK_BUTTON, *self.page_shown())
            time.sleep(0.5)
            page_rect = args_of(screen_rect(PAGE))
            if not reference.exists():
                self.click(page_link(target))
                time.sleep(1.0)
                self.probe("grab", *page_rect, reference)
                return None
            return self.click(page_link(target), "match", reference, *page_rect, 0)
        finally:
            self.kill(proc)

    def page_links(self, runs):
        references = {target: self.work / f"page{target}.raw" for target in range(2, 6)}
        for target, reference in references.items():
            self.link_session(target, reference)
        return [self.link_session(2 + i % 4, references[2 + i % 4]) for i in range(runs)]

    def bare_session(self, which, lessons):
        """The bare player's lesson: a left click plays the movie, a right click stops it."""
        proc = self.launch(which, click=True)
        try:
            time.sleep(2.0)
            stopped = ["dark", *args_of(screen_rect(PROBE)), "0.9"]
            out = self.play_lessons(proc, lessons, lambda i: PROBE[:2],
                                    lambda: self.click(PROBE[:2], *stopped, button=3))
        finally:
            self.kill(proc)
        out["stop"] = out.pop("leave")
        return out


def page_link(target):
    """The centre of page 1's link to page target."""
    return (852 + 18 * (target - 1) + 8, 621 + 7)


def page_one_lessons():
    """Page 1's lessons, read from its catalogue: each label's centre and the lesson's code."""
    text = (SOURCE_DIR / "pages" / "Menu.cpp").read_text()
    columns = {"Left": 439, "Right": 713}
    rows = re.findall(r'Lesson\(\{[^}]*\.column = (Left|Right), \.top = (\d+),[^}]*\.code = "(\d+)"', text)
    if not rows:
        sys.exit("no lesson rows found in pages/Menu.cpp")
    return [((columns[c] + 40, int(top) + 7), code) for c, top, code in rows]


def proc_status(pid, key):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(key + ":"):
            return int(line.split()[1])
    return 0


def rss_kib(pid):
    return proc_status(pid, "VmRSS")


def hwm_kib(pid):
    return proc_status(pid, "VmHWM")


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def spread(values):
    return f"{statistics.median(values):.1f} ({min(values):.1f}–{max(values):.1f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=SOURCE_DIR / "build")
    parser.add_argument("--launches", type=int, default=9, help="launch rounds (the program and each bare player)")
    parser.add_argument("--lessons", type=int, default=50)
    parser.add_argument("--links", type=int, default=12, help="runs timing one page link each")
    parser.add_argument("--no-build", action="store_true", help="use the build as it is")
    args = parser.parse_args()

    if not args.no_build:
        targets = ["KelvoraPlayer", "bare_player", "screen_probe", "demo_disc"]
        built = subprocess.run(["cmake", "--build", str(args.build), "--target", *targets],
                               stdout=subprocess.DEVNULL)
        if built.returncode != 0:
            sys.exit(f"could not build {' '.join(targets)} in {args.build}; screen_probe needs libxtst-dev "
                     "(apt-get install libxtst-dev, then cmake again)")
    bench = Bench(args.build.resolve())
    players = ("program", *YARDSTICKS)
    try:
        bench.start_xvfb()
        # One untimed launch of each: the GStreamer registry and the disk cache are warm for all.
        for which in players:
            bench.launch_round(which)
        launch = {which: [] for which in players}
        cpu = {which: [] for which in players}
        for _ in range(args.launches):
            for which in players:
                ms, share = bench.launch_round(which)
                launch[which].append(ms)
                cpu[which].append(share * 100)
        sessions = {"program": bench.program_session(args.lessons)}
        sessions["program"]["link"] = bench.page_links(args.links)
        for which in YARDSTICKS:
            sessions[which] = bench.bare_session(which, args.lessons)
    finally:
        bench.stop()
    report(args, bench, launch, cpu, sessions)


# The yardsticks: the bare player with a QVideoWidget (OpenGL, llvmpipe under Xvfb), and with
# a QVideoSink painted by a raster widget, as the program paints.
YARDSTICKS = ("bare", "sink")


def report(args, bench, launch, cpu, sessions):
    mib = lambda kib: f"{kib / 1024.0:.0f}"
    median = statistics.median

    def paired(values, which):  # launch rounds alternate, so their ratio is taken pair by pair
        return f"{median(a / b for a, b in zip(values['program'], values[which])):.2f}"

    def of_medians(key, which):
        return f"{median(sessions['program'][key]) / median(sessions[which][key]):.2f}"

    def peak(key, which):
        return f"{sessions['program'][key] / sessions[which][key]:.2f}"

    prog = sessions["program"]
    lessons20 = min(20, args.lessons)
    rows = [
        ["launch → first frame (ms)", spread(launch["program"])]
        + [c for w in YARDSTICKS for c in (spread(launch[w]), paired(launch, w))],
        ["lesson click → first frame (ms)", spread(prog["lesson"])]
        + [c for w in YARDSTICKS for c in (spread(sessions[w]["lesson"]), of_medians("lesson", w))],
        ["back → page on screen (ms)", spread(prog["back"])]
        + [c for w in YARDSTICKS for c in (f"stop → black {spread(sessions[w]['stop'])}", "—")],
        ["page link → page on screen (ms)", spread(prog["link"])] + ["—"] * 2 * len(YARDSTICKS),
        ["CPU while playing (% of a core)", spread(cpu["program"])]
        + [c for w in YARDSTICKS for c in (spread(cpu[w]), paired(cpu, w))],
        [f"peak RSS over {lessons20} lessons (MiB)", mib(prog["hwm20"])]
        + [c for w in YARDSTICKS for c in (mib(sessions[w]["hwm20"]), peak("hwm20", w))],
        [f"peak RSS over {args.lessons} lessons (MiB)", mib(prog["hwm"])]
        + [c for w in YARDSTICKS for c in (mib(sessions[w]["hwm"]), peak("hwm", w))],
        [f"RSS after lesson 1 → {args.lessons} (MiB)", f"{mib(prog['rss'][0])} → {mib(prog['rss'][-1])}"]
        + [c for w in YARDSTICKS for c in (f"{mib(sessions[w]['rss'][0])} → {mib(sessions[w]['rss'][-1])}", "—")],
    ]
    print(f"{time.strftime('%Y-%m-%d %H:%M UTC', time.gmtime())}, {os.cpu_count()} cores, "
          f"{args.launches} launch rounds, {args.lessons} lessons, {args.links} page links; "
          "medians (min–max)")
    print("| What the user does | KelvoraPlayer | bare, QVideoWidget | ratio | bare, raster sink | ratio |")
    print("|---|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print("launches whose movie never started (tried again): "
          + ", ".join(f"{w} {n}" for w, n in bench.hangs.items()))
    back = sorted(prog["back"])
    print(f"back → page: worst {back[-1]:.1f} ms of {len(back)}")

if __name__ == "__main__":
    main()
