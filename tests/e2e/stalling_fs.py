"""A read-only pass-through file system whose reads of some files stall, as a drive does that
retries a scratch on the disc: every read of such a file past its first bytes waits until the
file named by --release exists (then it is served), or until the mount goes away.

  stalling_fs.py SOURCE MOUNTPOINT --stall NAME [--stall NAME ...] --after BYTES --release FILE
                 [--stalled FOLDER]

--stalled: where an empty file of the same name tells that a read of NAME waits, so that a test
knows its reader is stuck rather than guessing how long that takes.

Runs in the foreground until unmounted; ends at once, with its reason on stderr, when it cannot
mount. Needs Debian's python3-fusepy (fusepy).
"""

import argparse
import errno
import os
import sys
import threading
import time
from pathlib import Path

from fusepy import FUSE, FuseOSError, Operations


class Stalling(Operations):
    def __init__(self, source, stall, after, release, stalled):
        self.source = source
        self.stall = {"/" + name for name in stall}
        self.after = after
        self.release_flag = release
        self.stalled = stalled
        self.lock = threading.Lock()

    def _path(self, path):
        return os.path.join(self.source, path.lstrip("/"))

    def getattr(self, path, fh=None):
        try:
            st = os.lstat(self._path(path))
        except OSError as e:
            raise FuseOSError(e.errno) from None
        keys = ("st_atime", "st_ctime", "st_gid", "st_mode", "st_mtime", "st_nlink", "st_size", "st_uid")
        return {k: getattr(st, k) for k in keys}

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self._path(path))

    def open(self, path, flags):
        if flags & (os.O_WRONLY | os.O_RDWR):
            raise FuseOSError(errno.EROFS)
        return os.open(self._path(path), os.O_RDONLY)

    def read(self, path, size, offset, fh):
        if path in self.stall and offset + size > self.after:
            if self.stalled and not os.path.exists(self.release_flag):
                Path(self.stalled, path.lstrip("/")).touch()
            while not os.path.exists(self.release_flag):
                time.sleep(0.05)
        return os.pread(fh, size, offset)

    def release(self, path, fh):
        os.close(fh)
        return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("source")
    parser.add_argument("mountpoint")
    parser.add_argument("--stall", action="append", required=True)
    parser.add_argument("--after", type=int, default=65536)
    parser.add_argument("--release", required=True)
    parser.add_argument("--stalled")
    args = parser.parse_args()
    try:
        FUSE(Stalling(args.source, args.stall, args.after, args.release, args.stalled), args.mountpoint,
             foreground=True, ro=True, nothreads=False)
    except RuntimeError as e:
        # fusepy's word for a mount that failed; libfuse has said why just above.
        sys.exit(f"stalling_fs: cannot mount {args.mountpoint} (status {e})")


if __name__ == "__main__":
    main()
