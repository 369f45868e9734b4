#!/usr/bin/env bash
# Resident memory of the real program under Xvfb while it plays a lesson again and again
# (lesson click, back button): a leak per player window shows as steady growth.
#   bash bench/program_memory.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
build=${1:-build}
rounds=${2:-12}
program="$build/disc/KelvoraPlayer.app/Contents/MacOS/KelvoraPlayer"
[[ -x $program && -f $build/disc/VIDEO/0102.mov ]] || { echo "build the program and its demo_disc first" >&2; exit 1; }

# -displayfd: Xvfb picks a free display itself and writes its number once it is ready.
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$number_file"' EXIT
for _ in $(seq 100); do
  [[ -s $number_file ]] && break
  kill -0 $xvfb 2>/dev/null || break
  sleep 0.1
done
[[ -s $number_file ]] || { echo "Xvfb did not start" >&2; exit 1; }
display=:$(head -n 1 "$number_file")
DISPLAY=$display "$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid $xvfb 2>/dev/null || true; rm -f "$number_file"' EXIT
sleep 3
# The player window is centred at (12, 34) on 1024 x 768; page 1 opens at the same place.
back() { DISPLAY=$display xdotool mousemove $((12 + 788 + 93)) $((34 + 676 + 11)) click 1; }
lesson_0102() { DISPLAY=$display xdotool mousemove $((12 + 439 + 50)) $((34 + 96 + 7)) click 1; }
back
sleep 1
for i in $(seq 1 "$rounds"); do
  lesson_0102
  sleep 1.2
  back
  sleep 0.8
  printf 'round %2d: %s\n' "$i" "$(grep VmRSS /proc/$pid/status)"
done
