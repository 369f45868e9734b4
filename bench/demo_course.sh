#!/usr/bin/env bash
# Times the generation of the whole demo course (162 movies) into a fresh folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
echo "cores: $(nproc)"
/usr/bin/time -f "demo course: %e s elapsed, %U s user, %S s sys" bash "$root/tools/make_demo_course.sh" "$out/VIDEO"
echo "movies: $(find "$out/VIDEO" -name '*.mov' | wc -l), size: $(du -sh "$out/VIDEO" | cut -f1)"
