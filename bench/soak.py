#!/usr/bin/env python3
"""Soak: the real program under Xvfb plays a lesson and goes back, cycle after cycle, and its
resident memory, open file descriptors and threads are read at the start and every 100 cycles.
Not a test: a leak per cycle shows as steady growth between the later readings.

    python3 bench/soak.py [--build BUILD_DIR] [--cycles 1000] [--exit]

With --exit the program ends by its "ESCI" button after the last cycle and must end with 0:
in a sanitizer build (tools/kelvora.sh sanitize) its leak check then covers every cycle, and any
report it printed on the way fails the soak. The sanitizer run's options
(tools/sanitizer-options.txt) are set for any the caller has not set: without their leak
suppressions the system libraries' own leaks would end "ESCI" with status 1.

Uses the end-to-end helpers (a temporary disc with the presentation and lesson 0101, Xvfb
started with -displayfd); clicks are spaced beyond the double-click interval, as a person's.
"""

import argparse
import os
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))

LESSON_0101 = (439 + 30, 70 + 7)


def reading(pid):
    status = Path(f"/proc/{pid}/status").read_text()
    fields = dict(line.split(":", 1) for line in status.splitlines() if ":" in line)
    return {
        "rss_mb": int(fields["VmRSS"].split()[0]) / 1024,
        "fds": len(os.listdir(f"/proc/{pid}/fd")),
        "threads": int(fields["Threads"]),
    }


def set_sanitizer_options():
    for line in (ROOT / "tools" / "sanitizer-options.txt").read_text().splitlines():
        if line and not line.startswith("#"):
            name, value = line.split("=", 1)
            os.environ.setdefault(name, value.replace("@root@", str(ROOT)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(ROOT / "build"), help="the build directory (default build/)")
    parser.add_argument("--cycles", type=int, default=1000)
    parser.add_argument("--exit", action="store_true", help='end by "ESCI" and require status 0')
    args = parser.parse_args()
    build = Path(args.build).resolve()
    os.environ.setdefault("KELVORA_BUILD_DIR", str(build))
    os.environ.setdefault("KELVORA_E2E_OUT", str(build / "bench" / "soak"))
    set_sanitizer_options()  # they mean nothing to a build without the sanitizers
    import kelvora_e2e as e2e  # after the environment names the build

    e2e.CLICK_SPACING = 0.45  # just beyond the 400 ms double-click interval

    with e2e.Disc(codes=["_0", "0101"]) as disc, e2e.Session(disc, name="soak") as s:
        _, page = e2e.open_page_one(s)
        pid = s.program.pid
        readings = [(0, reading(pid))]
        print(f"cycle {0:5d}: {readings[-1][1]}", flush=True)
        started = time.monotonic()
        for cycle in range(1, args.cycles + 1):
            s.click_in(page, *LESSON_0101)
            player = e2e.wait_until(
                lambda: next((w for w in s.program_windows() if w != page), None), 60, "the player window"
            )
            e2e.wait_until(lambda: page not in s.program_windows(), 60, "the page to hide")
            s.click_in(player, *e2e.BACK_BUTTON)
            e2e.wait_until(lambda: s.program_windows() == [page], 60, "the page alone again")
            if cycle % 100 == 0 or cycle == args.cycles:
                readings.append((cycle, reading(pid)))
                rate = cycle / (time.monotonic() - started)
                print(f"cycle {cycle:5d}: {readings[-1][1]}  ({rate:.2f} cycles/s)", flush=True)
        if not s.running():
            sys.exit(f"the program ended with status {s.program.returncode}")
        if args.exit:
            s.click_in(page, *e2e.EXIT_BUTTON)
            status = s.wait_exit(timeout=120)  # a sanitizer build's leak check takes its time
            if status != 0:
                sys.exit(f'"ESCI" ended the program with status {status}')
            print('ended by "ESCI" with status 0')
    first, after_100, last = readings[0][1], dict(readings).get(100), readings[-1][1]
    print(f"start: {first}")
    if after_100:
        growth = (last["rss_mb"] - after_100["rss_mb"]) / after_100["rss_mb"] * 100
        print(f"after 100: {after_100}")
        print(f"end ({readings[-1][0]}): {last}; RSS {growth:+.1f} % since cycle 100")


if __name__ == "__main__":
    main()
