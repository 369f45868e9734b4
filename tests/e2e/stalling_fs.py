"""A read-only pass-through file system whose reads of one file stall, as a drive does that
retries a scratch on the disc: every read of that file past its first bytes waits until the
file named by --release exists (then it is served), or until the mount goes away.

  stalling_fs.py SOURCE MOUNTPOINT --stall NAME --after BYTES --release FILE

Runs in the foreground until unmounted. Needs Debian's python3-fusepy (fusepy).
"""

import argparse
import errno
import os
import threading
import time

from fusepy import FUSE, FuseOSError, Operations


class Stalling(Operations):
    def __init__(self, source, stall, after, release):
        self.source = source
        self.stall = "/" + stall
        self.after = after
        self.release_flag = release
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
        if path == self.stall and offset + size > self.after:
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
    parser.add_argument("--stall", required=True)
    parser.add_argument("--after", type=int, default=65536)
    parser.add_argument("--release", required=True)
    args = parser.parse_args()
    FUSE(Stalling(args.source, args.stall, args.after, args.release), args.mountpoint, foreground=True,
         ro=True, nothreads=False)


if __name__ == "__main__":
    main()
