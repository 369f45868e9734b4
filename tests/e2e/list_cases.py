"""Prints module.Class.method of every test case in tests/e2e/test_*.py, one a line (for CMake)."""

import sys
import unittest
from pathlib import Path

here = Path(__file__).resolve().parent
sys.path.insert(0, str(here))
sys.dont_write_bytecode = True


def cases(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from cases(item)
        else:
            yield item.id()


suite = unittest.defaultTestLoader.discover(str(here), pattern="test_*.py", top_level_dir=str(here))
for case in sorted(cases(suite)):
    # A module that fails to import shows up as a case of unittest.loader: say so, loudly.
    if case.startswith("unittest.loader."):
        sys.exit(f"cannot load a test module: {case}")
    print(case)
