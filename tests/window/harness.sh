# Sourced by the test: a private X server, a private copy of the game, and ways to watch it.

work=$(mktemp -d)
server='' game=''
mounted='' # A small disk of the test's own, while there is one.
trap 'kill -9 $game 2>/dev/null || true; kill $server 2>/dev/null || true; wait
  [ -z "$mounted" ] || umount "$mounted"; chmod -R u+w "$work"; rm -rf "$work"' EXIT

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

# start_server [WIDTHxHEIGHT]
start_server() {
  Xvfb -displayfd 3 -screen 0 "${1:-640x720}x24" -fbdir "$work" -noreset -nolisten tcp \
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

# It asks only while progress can't be saved.
has_ended_unasked() {
  ! find_box || fail "the game asked before it went"
  ! kill -0 "$game" 2>/dev/null
}

# quit_game COMPLAINTS
quit_game() {
  kill -TERM "$game"
  await "the game ends" has_ended_unasked
  wait "$game" || fail "the game exited with $?"
  game=''
  wait "$listener"
  expect_complaints "$1"
}

# The scripts that source this set `build` and `here`; these play the first stage, in place of which
# there is an empty field.
click_through_the_menu() {
  local x y
  while read -r x y; do
    xdotool mousemove --window "$window" "$x" "$y" click 1
  done <<<"$taps"
  is_saved NeedGuild 0 # As the first battle's cover lifts.
}

click_into_stage_1() {
  cp --remove-destination "$here/empty_field.txt" "$work/game/data/Config/map1.txt"
  new_player '{"LastAwardDay": 99999}'
  start_game
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ $((WIDTH * 16)) -eq $((HEIGHT * 9)) ] || fail "the window is ${WIDTH}x$HEIGHT"
  taps=$("$build/playtest" taps StartBtn,Stage1 --size "${WIDTH}x$HEIGHT")
  xdotool windowfocus "$window"
  await "the battle begins" click_through_the_menu
}

# drive_and_fire ARROW_KEY SAVED_KEY VALUE. The first Space closes the guide popup.
drive_and_fire() {
  xdotool keydown "$1" key space sleep 0.3 keyup "$1"
  is_saved "$2" "$3"
}

is_still() {
  local sum
  sum=$(screen_sum)
  sleep 0.5
  [ "$(screen_sum)" = "$sum" ]
}
shows() { [ "$(screen_sum)" = "$1" ]; }

# The box's name is of a kind that xdotool can't read. A window manager puts it in a frame.
find_box() {
  local id
  for id in $(xwininfo -root -tree | awk '$2 == "\"Redoubt\":" { print $1 }'); do
    if [ $((id)) -ne "${window:-0}" ] && xwininfo -id "$id" | grep -q IsViewable; then
      box=$((id))
      return 0
    fi
  done
  return 1
}

# quit_unsaved: the system ends the game, as at a logout, while progress can't be saved. It asks
# nothing, as nobody may be there to answer, and says on stderr what it could not keep.
quit_unsaved() {
  kill -TERM "$game"
  await "the game ends" has_ended_unasked
  local status=0
  wait "$game" || status=$?
  game=''
  wait "$listener"
  [ $status -eq 1 ] || fail "exited with $status"
  grep -q "quit with progress that can't be saved" "$work/stderr" || fail "did not say so"
}

start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  manager=$!
  # A window that comes sooner may never be shown.
  await "the window manager is up" has_a_window_manager
}
has_a_window_manager() { xdotool get_desktop >/dev/null 2>&1; }
stop_window_manager() {
  kill "$manager"
  wait "$manager" || true
}

# close_asked KEY STATUS [COMMAND...]: the player closes the window by the window manager's Alt+F4
# while progress can't be saved, and answers the box that asks whether to go without it, after the
# command.
close_asked() {
  xdotool windowfocus --sync "$window" key alt+F4
  await "the game asks before it goes" find_box
  "${@:3}"
  xdotool windowfocus "$box" key "$1"
  local status=0
  wait "$game" || status=$?
  game=''
  wait "$listener"
  [ $status -eq "$2" ] || fail "exited with $status"
}
