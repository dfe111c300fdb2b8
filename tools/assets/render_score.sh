#!/bin/sh
# render_score.sh SCORE OUTPUT SOUNDFONT: plays an ABC score in 4/4 to a sound file. Comments in
# the score give "% bars: N", its length, and "% peak: DB". An .ogg is made to loop: what rings on
# after the last bar is mixed into the first.
set -eu
score=$1
output=$2
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

bars=$(sed -n 's/^% bars: *//p' "$score")
peak=$(sed -n 's/^% peak: *//p' "$score")
tempo=$(sed -n 's|^Q:1/4=||p' "$score")
samples=$(LC_ALL=C awk "BEGIN { printf \"%.0f\", $bars * 4 * 60 / $tempo * 44100 }")

abc2midi "$score" -o "$work/score.mid" >"$work/log"
if grep -E 'Error|Warning' "$work/log" >&2; then exit 1; fi
fluidsynth -niq -r 44100 -g 0.35 -O float -T wav -F "$work/played.wav" \
  -o synth.reverb.room-size=0.5 -o synth.reverb.level=0.6 "$3" "$work/score.mid" >/dev/null

case $output in
*.ogg)
  sox -V1 "$work/played.wav" "$work/full.wav" highpass 35 treble +2 gain -n -3 \
    compand 0.005,0.15 6:-70,-70,-22,-22,0,-10 -3 pad 0 1
  sox -V1 "$work/full.wav" "$work/body.wav" trim 0 "${samples}s"
  sox -V1 "$work/full.wav" "$work/tail.wav" trim "${samples}s"
  sox -R -V1 -m "$work/body.wav" "$work/tail.wav" -C 4 "$output" gain -n "$peak"
  ;;
*)
  sox -R -V1 "$work/played.wav" -b 16 -e signed-integer "$output" \
    trim 0 "${samples}s" fade h 0 -0 0.4 gain -n "$peak"
  ;;
esac
