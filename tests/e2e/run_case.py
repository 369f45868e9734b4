"""Runs test cases for ctest as `python3 -m unittest -v CASE ...` does, but ends with status 77
when every case named skipped itself as a whole (a machine without FUSE or pulseaudio), so that
ctest reports a skip, not a pass. A skipped subtest leaves its case passed: the rest of it ran.

    python3 run_case.py module.Class.test_name ...
"""

import sys
import unittest

# ctest's SKIP_RETURN_CODE for these tests (tests/e2e/CMakeLists.txt).
SKIPPED = 77


def main():
    cases = sys.argv[1:]
    if not cases:
        sys.exit("usage: run_case.py module.Class.test_name ...")
    result = unittest.main(module=None, argv=[sys.argv[0], "-v", *cases], exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    skipped = {test.id() for test, _ in result.skipped}
    sys.exit(SKIPPED if skipped.issuperset(cases) else 0)


if __name__ == "__main__":
    main()
