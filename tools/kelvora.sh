#!/usr/bin/env bash
# Developer entry point on Debian 12:
#   bash tools/kelvora.sh run    install packages, build, make the demo disc, start the program
#   bash tools/kelvora.sh test   install packages, build, run every test (ctest's status is ours)
#   bash tools/kelvora.sh sanitize   the same with AddressSanitizer and UBSan in its own build
#                                    directory: unit and Qt tests and a few end-to-end cases
#   bash tools/kelvora.sh format     install packages, check that every C++ source is formatted
# Environment: KELVORA_BUILD_DIR (default build/ in the repository), KELVORA_JOBS (default nproc),
# KELVORA_SANITIZE_BUILD_DIR (default build-sanitize/ in the repository), KELVORA_STRICT=1
# (as CI runs: any compiler warning fails the build).
set -euo pipefail

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)
build=${KELVORA_BUILD_DIR:-$root/build}
jobs=${KELVORA_JOBS:-$(nproc)}

# libxkbcommon-dev only so that Qt's Gui package finds the XKB it looks for (nothing links it).
# gstreamer1.0-alsa holds alsasink, the sound output where there is no sound server.
packages=(
  cmake g++ pkg-config qt6-base-dev qt6-multimedia-dev libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev libxcb1-dev
  libxkbcommon-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav gstreamer1.0-alsa
  ffmpeg xvfb xauth xdotool x11-utils googletest libgtest-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core clang-format python3
  fuse3 python3-fusepy pulseaudio pulseaudio-utils
)

say() { printf 'kelvora: %s\n' "$*" >&2; }

# CI builds treat every warning as an error; a developer's build only shows them.
strict=OFF
if [[ "${KELVORA_STRICT:-}" == 1 ]]; then
  strict=ON
fi

install_packages() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [[ ${#missing[@]} -eq 0 ]]; then
    return
  fi
  local sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || {
      say "not root and no sudo: install these first: ${missing[*]}"
      exit 1
    }
    sudo=(sudo)
  fi
  say "installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" </dev/null
}

configure_and_build() {
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR="$strict"
  cmake --build "$build" -j "$jobs"
}

program="$build/disc/KelvoraPlayer.app/Contents/MacOS/KelvoraPlayer"

cmd_run() {
  install_packages
  if [[ -f "$build/CMakeCache.txt" && -x "$program" ]]; then
    say "rebuilding what changed in $build"
  else
    say "building into $build (the first time: a few minutes)"
  fi
  configure_and_build
  # The generator reports its progress; the first time takes about half a minute on 8 cores.
  say "making the demo course's movies in $build/disc/VIDEO"
  KELVORA_JOBS=$jobs cmake --build "$build" --target demo_disc
  if [[ ! -x "$program" ]]; then
    say "the build made no program at $program"
    exit 1
  fi
  if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    say "built $program and its disc, but there is no display (DISPLAY is not set): nothing to show it on"
    exit 1
  fi
  say "starting $program"
  exec "$program"
}

cmd_test() {
  install_packages
  configure_and_build
  # The e2e tests make their own discs and movies (cached in the build tree) under Xvfb.
  local status=0
  (cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 600) || status=$?
  exit "$status"
}

# The end-to-end cases the sanitizer run takes: start-up, a lesson and back, the credits
# window, the exits (each end runs the leak check), a disc outside UTF-8, a double-click, a
# burst read in one batch, a lesson file with no movie, a sound server lost mid-lesson, a sound
# server that stops answering between lessons and during one (the end with a sound output's
# open, or a retired player's teardown, still stuck), and movie after movie left as it opens on
# the kept player (about a minute). Not the stalled-disc cases: the leak check at the end cannot
# stop a thread stuck in a FUSE read, so that program never ends (without the leak check it ends
# in the same 466 ms as the plain build with three stuck players).
sanitize_e2e=(
  presentation_plays_in_centred_player_window
  lesson_plays_and_stays_marked_on_its_page
  redazione_opens_the_credits_window
  exit_button_ends_with_status_zero
  no_movie_decoders_shows_the_quicktime_message_and_fails
  a_disc_under_a_folder_name_that_is_not_utf8_starts_and_plays
  a_slow_double_click_on_the_back_button_does_nothing_on_the_page_it_shows
  a_burst_read_in_one_batch_acts_as_read_in_time
  a_lesson_file_that_holds_no_movie_leaves_the_menu_free
  a_sound_server_that_dies_costs_only_the_sound
  a_sound_server_that_stops_answering_holds_no_lesson
  a_sound_server_that_stops_answering_during_a_lesson_holds_no_later_lesson
  movie_after_movie_left_as_it_opens_plays_on_the_kept_player_until_esci
)

cmd_sanitize() {
  install_packages
  local dir=${KELVORA_SANITIZE_BUILD_DIR:-$root/build-sanitize}
  # Every finding fatal, the system libraries' leaks forgiven: tools/sanitizer-options.txt says why.
  local name value
  while IFS='=' read -r name value; do
    [[ -z $name || $name == '#'* ]] || export "$name=${value//@root@/$root}"
  done <"$root/tools/sanitizer-options.txt"
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORA_SANITIZE=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="$strict"
  cmake --build "$dir" -j "$jobs"
  local cases
  cases=$(IFS='|'; echo "${sanitize_e2e[*]}")
  local status=0
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 900 -R "^(unit|qt)\\.|^e2e\\.($cases)\$") || status=$?
  exit "$status"
}

# Every C++ source against .clang-format; names each file that differs and fails.
cmd_format() {
  install_packages
  local files
  mapfile -t files < <(cd "$root" && find framework common pages shell tests tools bench resources \
    -name '*.cpp' -o -name '*.h' | sort)
  if (cd "$root" && clang-format --dry-run --Werror "${files[@]}"); then
    say "all ${#files[@]} C++ sources are formatted"
  else
    say "unformatted sources above: run clang-format -i on them"
    exit 1
  fi
}

case "${1:-}" in
  run) cmd_run ;;
  test) cmd_test ;;
  sanitize) cmd_sanitize ;;
  format) cmd_format ;;
  *)
    echo "usage: $0 run|test|sanitize|format" >&2
    exit 2
    ;;
esac
