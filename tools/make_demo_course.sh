#!/usr/bin/env bash
# Fills a VIDEO folder with demo movies for the disc:
#   tools/make_demo_course.sh OUTDIR [CODE...]
# Writes "_0.mov" (the presentation) and one movie per lesson code; without codes, every
# lesson of the course's catalogue tools/lesson_codes.txt (which the unit tests keep equal to
# the page tables). Each movie is H.264 + AAC in a QuickTime container, showing its code and
# its lesson's text from the catalogue over a moving background with a tone: a lesson lasts
# a few seconds, the presentation long enough to be seen playing. Files that exist and are
# newer than this script are kept, so a second run costs nothing. Prints its progress; makes
# KELVORA_JOBS movies at a time (default: one per core).
set -euo pipefail

script=$(readlink -f "${BASH_SOURCE[0]}")
here=$(dirname "$script")
catalogue=$here/lesson_codes.txt
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
lesson_seconds=4
presentation_seconds=30

# One movie: __one OUTDIR CODE (run in parallel by the main mode below).
if [[ "${1:-}" == "__one" ]]; then
  out=$2 code=$3
  file="$out/$code.mov"
  if [[ -f "$file" && "$file" -nt "$script" ]]; then
    exit 0
  fi
  if [[ "$code" == "_0" ]]; then
    label="Presentazione" size=72 number=0 seconds=$presentation_seconds title=""
  else
    label="$code" size=170 number=$((10#$code)) seconds=$lesson_seconds
    # The lesson's text as its label shows it; none for a code outside the catalogue.
    title=$(awk -F'\t' -v code="$code" '$1 == code { print substr($0, index($0, "\t") + 1); exit }' "$catalogue")
  fi
  # Vary hue and pitch with the code so neighbouring lessons look and sound different.
  hue=$(((number * 37) % 360))
  freq=$((330 + (number * 7) % 550))
  tmp="$out/.$code.$$.mov"
  # The title goes through a file: ffmpeg's filter syntax would take its quotes and colons.
  titlefile=$(mktemp)
  trap 'rm -f "$tmp" "$titlefile"' EXIT
  printf '%s' "$title" >"$titlefile"
  title_filter=""
  if [[ -n "$title" ]]; then
    # About 0.6 em a character: the longest lesson text still fits the 640 pixels.
    title_size=$((1000 / ${#title}))
    ((title_size > 30)) && title_size=30
    title_filter="drawtext=fontfile=$font:textfile=$titlefile:expansion=none:fontsize=$title_size:fontcolor=white:borderw=3:bordercolor=black:x=(w-text_w)/2:y=h*0.72,"
  fi
  ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i "testsrc2=size=640x480:rate=25:duration=$seconds" \
    -f lavfi -i "sine=frequency=$freq:sample_rate=44100:duration=$seconds" \
    -filter_complex "[0:v]hue=h=$hue+t*60:s=0.8,\
drawtext=fontfile=$font:text='$label':fontsize=$size:fontcolor=white:borderw=6:bordercolor=black:x=(w-text_w)/2:y=(h-text_h)/2-30,\
${title_filter}\
drawtext=fontfile=$font:text='%{pts\:hms}':fontsize=28:fontcolor=white:borderw=3:bordercolor=black:x=20+t*100*$lesson_seconds/$seconds:y=h-50[v]" \
    -map "[v]" -map 1:a \
    -c:v libx264 -preset ultrafast -tune fastdecode -crf 30 -pix_fmt yuv420p -g 25 \
    -c:a aac -b:a 64k -ac 2 \
    -movflags +faststart -f mov "$tmp"
  mv -f "$tmp" "$file"
  exit 0
fi

if [[ $# -lt 1 ]]; then
  echo "usage: $0 OUTDIR [CODE...]" >&2
  exit 2
fi
out=$1
shift
if [[ $# -gt 0 ]]; then
  codes=("$@")
else
  mapfile -t codes < <(awk -F'\t' '!/^#/ && NF >= 2 { print $1 }' "$catalogue")
fi
command -v ffmpeg >/dev/null || {
  echo "make_demo_course: ffmpeg not found" >&2
  exit 1
}
[[ -r "$font" ]] || {
  echo "make_demo_course: font $font not found (package fonts-dejavu-core)" >&2
  exit 1
}
for code in "${codes[@]}"; do
  [[ "$code" == "_0" || "$code" =~ ^[0-9]{4}$ ]] || {
    echo "make_demo_course: not a lesson code: '$code'" >&2
    exit 2
  }
done
mkdir -p "$out"
# Every code once, the presentation first; the movies are made in parallel while this
# process reports how many of them are there (a second run finds them all at once).
mapfile -t todo < <(printf '%s\n' _0 "${codes[@]}" | awk '!seen[$0]++')
say() { printf 'make_demo_course: %s\n' "$*" >&2; }
jobs=${KELVORA_JOBS:-$(nproc)}
say "making ${#todo[@]} demo movies in $out, $jobs at a time"
printf '%s\n' "${todo[@]}" | xargs -P "$jobs" -I{} bash "$script" __one "$out" {} &
maker=$!
made() {
  local n=0 code
  for code in "${todo[@]}"; do
    [[ -f "$out/$code.mov" && "$out/$code.mov" -nt "$script" ]] && n=$((n + 1))
  done
  echo "$n"
}
last=-1
while kill -0 "$maker" 2>/dev/null; do
  n=$(made)
  if ((n != last)); then
    if [[ -t 2 ]]; then printf '\rmake_demo_course: %d of %d movies' "$n" "${#todo[@]}" >&2; else say "$n of ${#todo[@]} movies"; fi
    last=$n
  fi
  sleep 1
done
status=0
wait "$maker" || status=$?
[[ -t 2 ]] && printf '\n' >&2
if ((status != 0)); then
  say "failed (status $status)"
  exit "$status"
fi
say "$(made) of ${#todo[@]} movies ready"
