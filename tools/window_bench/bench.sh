#!/usr/bin/env bash
# tools/window_bench/bench.sh GAME_FOLDER [SIZE...]: the game's cost in a real window under Xvfb.
# For each size (540x960 and 1080x1920 by default) it starts the game afresh and measures the start
# screen, a battle of stage 42 and that battle paused: the share of one core that the process used,
# from its CPU ticks in /proc, and the intervals between the loop's turns and between the pictures
# that reached the window. GAME_FOLDER holds `redoubt` and its `data`. ROUNDS (3) repeats it all;
# SECONDS_EACH (8) is the length of one measurement. With SHOTS=DIR, the screen at the end of each
# measurement is left there, as an XWD file.
set -euo pipefail
game_folder=$(realpath "$1")
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(540x960 1080x1920)
rounds=${ROUNDS:-3}
span=${SECONDS_EACH:-8}
here=$(dirname "$(realpath "$0")")

work=$(mktemp -d)
server='' game=''
trap 'kill $game 2>/dev/null || true; kill $server 2>/dev/null || true; wait; rm -rf "$work"' EXIT

c++ -std=c++20 -O2 -shared -fPIC $(pkg-config --cflags sdl2) "$here/frame_clock.cpp" \
  -o "$work/frame_clock.so" -ldl

Xvfb -displayfd 3 -screen 0 1200x2000x24 -fbdir "$work" -noreset -nolisten tcp \
  3>"$work/display" 2>/dev/null &
server=$!
until grep -qs . "$work/display"; do sleep 0.05; done
export DISPLAY=:$(<"$work/display")
unset LC_ALL LC_MESSAGES LANGUAGE WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
export LANG=C SDL_AUDIODRIVER=no-such-device

now_us() { echo $(($(date +%s%N) / 1000)); }
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }

# start PREFERENCES WIDTH HEIGHT: a new player, and the window at that size in the corner.
start() {
  export XDG_DATA_HOME=$work/home XDG_CONFIG_HOME=$work/home
  rm -rf "$XDG_DATA_HOME"
  mkdir -p "$XDG_DATA_HOME/redoubt"
  printf %s "$1" >"$XDG_DATA_HOME/redoubt/preferences.json"
  FRAME_CLOCK_FILE=$work/clock LD_PRELOAD=$work/frame_clock.so "$game_folder/redoubt" \
    2>"$work/stderr" &
  game=$!
  window=''
  until [ -n "$window" ]; do
    sleep 0.1
    window=$(xdotool search --onlyvisible --name '^Redoubt$' 2>/dev/null | head -n 1)
  done
  xdotool windowmove "$window" 0 0 windowsize "$window" "$2" "$3"
  sleep 5 # The logo, and the first appearances.
}

stop() {
  kill -TERM "$game"
  wait "$game" || true
  game=''
}

# measure NAME: CPU share and frame intervals over the next few seconds.
marks=()
measure() {
  local from_ticks from to_ticks
  from_ticks=$(ticks)
  from=$(now_us)
  sleep "$span"
  to_ticks=$(ticks)
  marks+=("$1 $from $(now_us) $((to_ticks - from_ticks))")
  [ -z "${SHOTS:-}" ] || cp "$work/Xvfb_screen0" "$SHOTS/$size-$1-$round.xwd"
}

# report SIZE: one line per measurement, from the marks and the clock file.
report() {
  local mark
  for mark in "${marks[@]}"; do
    awk -v mark="$mark" -v size="$1" -v hz="$(getconf CLK_TCK)" '
      BEGIN { split(mark, m, " "); name = m[1]; from = m[2]; to = m[3]; used = m[4] }
      $2 >= from && $2 <= to { times[$1, ++count[$1]] = $2 }
      function p99(kind,   n, i, j, k, d, gaps, sorted) {
        n = count[kind] - 1
        if (n < 2) return "-"
        for (i = 1; i <= n; ++i) gaps[i] = times[kind, i + 1] - times[kind, i]
        # insertion sort: a few hundred values
        for (i = 2; i <= n; ++i) { d = gaps[i]; for (j = i - 1; j >= 1 && gaps[j] > d; --j) gaps[j + 1] = gaps[j]; gaps[j + 1] = d }
        k = int(n * 0.99 + 0.999); if (k > n) k = n
        return sprintf("%.1f", gaps[k] / 1000)
      }
      END {
        seconds = (to - from) / 1e6
        printf "%s %-8s cpu=%.1f%% turns/s=%.1f turn_p99_ms=%s shows/s=%.1f show_p99_ms=%s\n",
          size, name, 100 * used / hz / seconds, count["turn"] / seconds, p99("turn"),
          count["show"] / seconds, p99("show")
      }' "$work/clock"
  done
  marks=()
}

for ((round = 1; round <= rounds; ++round)); do
  for size in "${sizes[@]}"; do
    width=${size%x*} height=${size#*x}
    start '{"LastAwardDay": 99999}' "$width" "$height"
    measure start
    stop
    report "$size"

    start '{"LastAwardDay": 99999, "IsInGame": 1, "InGameLayer": 42, "NeedGuild": 0}' \
      "$width" "$height"
    # The continue prompt's "Yes".
    xdotool mousemove --window "$window" $((width * 683 / 1000)) $((height * 613 / 1000)) click 1
    sleep 3
    measure battle
    xdotool windowfocus --sync "$window" key p
    sleep 1
    measure paused
    stop
    report "$size"
  done
done
