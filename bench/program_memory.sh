#!/usr/bin/env bash
# Resident memory of the real program under Xvfb while it plays a lesson again and again
# (lesson click, back button): a leak per player window shows as steady growth.
#   bash bench/program_memory.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
build=${1:-build}
rounds=${2:-12}
program="$build/disc/KelvoraPlayer.app/Contents/MacOS/KelvoraPlayer"
[[ -x $program && -f $build/disc/VIDEO/0102.mov ]] || { echo "build the program and its demo_disc first" >&2; exit 1; }

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid $xvfb 2>/dev/null || true' EXIT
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
