"""Starts the program on a demo disc under Xvfb and saves a screenshot.

  python3 tests/e2e/screenshot.py OUT.png [--screen 1024x768] [--wait S] [--click X,Y ...]
                                  [--build DIR] [--codes CODE ...]

Waits for the player window, then S seconds, then clicks each X,Y (screen pixels) in order,
S seconds after each, and saves the whole screen to OUT.png. The disc holds the whole demo
course unless --codes names a subset; movies are cached in DIR/e2e/movies.
"""

import argparse
import os
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=Path)
    parser.add_argument("--screen", default="1024x768", help="WxH of the Xvfb screen")
    parser.add_argument("--wait", type=float, default=2.0, help="seconds to wait before each shot or click")
    parser.add_argument("--click", action="append", default=[], metavar="X,Y", help="click here (repeatable)")
    parser.add_argument("--build", type=Path, help="build directory (default: build/ of the repository)")
    parser.add_argument("--codes", nargs="*", help="lesson codes on the disc (default: all)")
    args = parser.parse_args()

    if args.build:
        os.environ["KELVORA_BUILD_DIR"] = str(args.build.resolve())
        os.environ.pop("KELVORA_EXECUTABLE", None)
        os.environ.pop("KELVORA_E2E_CACHE", None)
    import kelvora_e2e as e2e
    from catalogue import LESSON_CODES

    width, height = (int(v) for v in args.screen.lower().split("x"))
    clicks = [tuple(int(v) for v in c.split(",")) for c in args.click]
    if not e2e.executable().exists():
        sys.exit(f"no program at {e2e.executable()}: build it first")
    codes = ["_0", *(args.codes if args.codes is not None else LESSON_CODES)]

    with e2e.Disc(codes=codes) as disc, e2e.Session(disc, screen=(width, height), name="screenshot") as s:
        try:
            s.wait_window(e2e.PLAYER_TITLE)
        except AssertionError as error:
            # A message box instead of the player (small screen, missing movie) is worth a shot too.
            print(f"note: {error}", file=sys.stderr)
        time.sleep(args.wait)
        for x, y in clicks:
            s.click(x, y)
            time.sleep(args.wait)
        shot = s.screenshot("last")
        args.out.parent.mkdir(parents=True, exist_ok=True)
        args.out.write_bytes(shot.read_bytes())
        status = None if s.running() else s.program.returncode
    print(f"saved {args.out}" + ("" if status is None else f" (the program had ended with status {status})"))


if __name__ == "__main__":
    main()
