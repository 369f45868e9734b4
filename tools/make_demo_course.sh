#!/usr/bin/env bash
# Fills a VIDEO folder with demo movies for the disc:
#   tools/make_demo_course.sh OUTDIR [CODE...]
# Writes "_0.mov" (the presentation) and one movie per lesson code; without codes, every
# code of tools/lesson_codes.txt (unit test PageTablesTest keeps that list equal to the codes
# the page tables play). Each movie is a few seconds of H.264 + AAC in a QuickTime
# container, showing its code over a moving background with a tone. Files that exist and
# are newer than this script are kept, so a second run costs nothing.
set -euo pipefail

script=$(readlink -f "${BASH_SOURCE[0]}")
here=$(dirname "$script")
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
seconds=4

# One movie: __one OUTDIR CODE (run in parallel by the main mode below).
if [[ "${1:-}" == "__one" ]]; then
  out=$2 code=$3
  file="$out/$code.mov"
  if [[ -f "$file" && "$file" -nt "$script" ]]; then
    exit 0
  fi
  if [[ "$code" == "_0" ]]; then
    label="Presentazione" size=72 number=0
  else
    label="$code" size=170 number=$((10#$code))
  fi
  # Vary hue and pitch with the code so neighbouring lessons look and sound different.
  hue=$(((number * 37) % 360))
  freq=$((330 + (number * 7) % 550))
  tmp="$out/.$code.$$.mov"
  trap 'rm -f "$tmp"' EXIT
  ffmpeg -nostdin -hide_banner -loglevel error -y \
    -f lavfi -i "testsrc2=size=640x480:rate=25:duration=$seconds" \
    -f lavfi -i "sine=frequency=$freq:sample_rate=44100:duration=$seconds" \
    -filter_complex "[0:v]hue=h=$hue+t*60:s=0.8,\
drawtext=fontfile=$font:text='$label':fontsize=$size:fontcolor=white:borderw=6:bordercolor=black:x=(w-text_w)/2:y=(h-text_h)/2,\
drawtext=fontfile=$font:text='%{pts\:hms}':fontsize=28:fontcolor=white:borderw=3:bordercolor=black:x=20+t*100:y=h-50[v]" \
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
  mapfile -t codes <"$here/lesson_codes.txt"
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
printf '%s\n' _0 "${codes[@]}" | awk '!seen[$0]++' | xargs -P "$(nproc)" -I{} bash "$script" __one "$out" {}
