#!/bin/sh
# render_recipe.sh RECIPE WAV: mixes a sound effect. A recipe is a list of the commands below.
# Times are in seconds, levels in dB; whatever follows a command's own words are sox effects.
set -eu
recipe=$1
output=$2
layers=$(mktemp -d)
trap 'rm -r "$layers"' EXIT
count=0

# layer AT LEVEL EFFECTS...
layer() {
  at=$1 level=$2
  shift 2
  count=$((count + 1))
  sox -R -V1 -r 44100 -n -c 1 -e floating-point -b 32 "$layers/$count.wav" \
    "$@" gain -n -18 gain "$level" pad "$at"
}

# hit AT LENGTH LEVEL WAVE [PITCH] ...: struck, and dying away. A pitch of 200/50 falls.
hit() {
  at=$1 length=$2 level=$3
  shift 3
  # Three straight fades over each other make a natural decay.
  decay="fade t 0 $length $(share "$length" 0.99)"
  # shellcheck disable=SC2086
  layer "$at" "$level" synth "$length" "$@" fade t 0.002 $decay $decay $decay
}

# swell AT LENGTH LEVEL WAVE [PITCH] ...: rising, held, and falling.
swell() {
  at=$1 length=$2 level=$3
  shift 3
  layer "$at" "$level" synth "$length" "$@" \
    fade h "$(share "$length" 0.2)" "$length" "$(share "$length" 0.5)"
}

# bell AT LENGTH LEVEL HERTZ: a small bell, with its overtones.
bell() {
  hit "$1" "$2" "$3" sine "$4"
  hit "$1" "$(share "$2" 0.6)" "$(($3 - 9))" sine "$(share "$4" 2.01)"
  hit "$1" "$(share "$2" 0.25)" "$(($3 - 15))" sine "$(share "$4" 4.17)"
}

# clang AT LENGTH LEVEL HERTZ: struck metal, whose overtones are out of tune.
clang() {
  hit "$1" "$2" "$3" sine "$4"
  hit "$1" "$(share "$2" 0.8)" "$(($3 - 2))" sine "$(share "$4" 1.59)"
  hit "$1" "$(share "$2" 0.6)" "$(($3 - 4))" sine "$(share "$4" 2.76)"
  hit "$1" "$(share "$2" 0.4)" "$(($3 - 7))" sine "$(share "$4" 4.31)"
}

# blast AT LENGTH LEVEL HERTZ: a crack, a thump falling from HERTZ, a roar and a rumble.
blast() {
  hit "$1" 0.07 "$(($3 - 4))" whitenoise gain -6 highpass 900 lowpass 7000
  hit "$1" "$(share "$2" 0.5)" "$3" sine "$4/$(share "$4" 0.2)" gain -3 overdrive 8
  hit "$1" "$(share "$2" 0.6)" "$(($3 - 1))" pinknoise lowpass 2200 overdrive 14
  hit "$1" "$2" "$3" brownnoise highpass 45 lowpass 600 overdrive 10
}

# finish PEAK ...: mixes the layers down, to that peak.
finish() {
  peak=$1
  shift
  [ "$count" -gt 1 ] && combine=mix || combine=sequence
  sox -R -V1 --combine "$combine" "$layers"/*.wav -b 16 -e signed-integer "$output" gain -n -9 "$@" \
    highpass 30 gain -n "$peak" reverse silence 1 0 -66d fade t 0.004 reverse
}

share() { LC_ALL=C awk "BEGIN { print $1 * $2 }"; }

# shellcheck disable=SC1090
. "$recipe"
