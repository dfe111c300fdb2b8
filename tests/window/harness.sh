# Sourced by the test: a private X server, a private copy of the game, and ways to watch it.

work=$(mktemp -d)
server='' game=''
trap 'kill -9 $game 2>/dev/null || true; kill $server 2>/dev/null || true; wait; chmod -R u+w "$work"; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*"
  tail -v "$work/stderr" "$saved" 2>/dev/null || true
  exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds. Only a broken game meets the limit.
await() {
  local limit=$((SECONDS + 120))
  until "${@:2}"; do
    [ -z "$game" ] || kill -0 "$game" 2>/dev/null || fail "the game ended before $1"
    [ $SECONDS -lt $limit ] || fail "waited in vain until $1"
    sleep 0.05
  done
}

start_server() {
  Xvfb -displayfd 3 -screen 0 640x720x24 -fbdir "$work" -noreset -nolisten tcp \
    3>"$work/display" 2>/dev/null &
  server=$!
  await "the X server is up" grep -qs . "$work/display"
  DISPLAY=:$(<"$work/display")
  export DISPLAY
}

# install_game BUILD_FOLDER: the data are links, so a test can replace one file.
install_game() {
  mkdir "$work/game"
  cp "$1/redoubt" "$work/game"
  cp -rs "$1/data" "$work/game"
  mkfifo "$work/pipe"
}

# new_player [SAVED_TEXT]
new_player() {
  XDG_DATA_HOME=$(mktemp -d -p "$work")
  XDG_CONFIG_HOME=$(mktemp -d -p "$work")
  export XDG_DATA_HOME XDG_CONFIG_HOME
  saved=$XDG_DATA_HOME/redoubt/preferences.json
  [ $# -gt 0 ] || return 0
  mkdir "${saved%/*}"
  printf %s "$1" >"$saved"
}

is_saved() { grep -qsE "\"$1\": $2,?\$" "$saved"; }
find_window() { window=$(xdotool search --onlyvisible --name '^Redoubt$' 2>/dev/null); }
has_no_window() { ! find_window; }
screen_sum() { cksum <"$work/Xvfb_screen0"; }
screen_differs_from() { [ "$(screen_sum)" != "$1" ]; }

# start_game [WRAPPER...]. Its complaints go through a pipe, which no limit on files affects.
start_game() {
  await "the last window has gone" has_no_window
  cat "$work/pipe" >"$work/stderr" &
  listener=$!
  "$@" "$work/game/redoubt" 2>"$work/pipe" &
  game=$!
  await "the window opens" find_window
}

await_moving_picture() {
  for _ in 1 2 3 4 5; do await "the picture moves" screen_differs_from "$(screen_sum)"; done
}

expect_complaints() {
  [ "$(wc -l <"$work/stderr")" -eq "$1" ] || fail "expected $1 line(s) on stderr"
}

# quit_game COMPLAINTS
quit_game() {
  kill -TERM "$game"
  wait "$game" || fail "the game exited with $?"
  game=''
  wait "$listener"
  expect_complaints "$1"
}
