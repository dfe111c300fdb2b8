#!/usr/bin/env bash
# real_window_test.sh BUILD_FOLDER: plays the real game in a real window, by mouse and keys.
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/harness.sh"

unset LC_ALL LC_MESSAGES LANGUAGE WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
export LANG=C SDL_AUDIODRIVER=no-such-device

# refuses_to_start WORDS COMMAND...
refuses_to_start() {
  local status=0
  timeout 120 "${@:2}" 2>"$work/stderr" || status=$?
  [ $status -eq 1 ] || fail "exited with $status"
  expect_complaints 1
  grep -q "$1" "$work/stderr" || fail "did not say '$1'"
}

without_a_display_or_data_it_says_why() {
  new_player
  # Naming the driver keeps it off the console of a machine that has one.
  refuses_to_start "no display" env -u DISPLAY SDL_VIDEODRIVER=x11 "$work/game/redoubt"
  cp "$build/redoubt" "$work"
  refuses_to_start "data is missing" "$work/redoubt"
}

the_first_start_saves_the_system_language() {
  local pair
  for pair in ko_KR=5 zh_TW=2 pt_BR=3; do
    new_player
    start_game env "LANG=${pair%=*}.UTF-8"
    await "$pair is saved" is_saved language "${pair#*=}"
    quit_game 0

    start_game env LANG=de_DE.UTF-8
    await_moving_picture
    quit_game 0
    is_saved language "${pair#*=}" || fail "the second start did not keep $pair"
  done
}

keys_drive_the_tank_into_the_exit() {
  click_into_stage_1
  await "the stage is won" drive_and_fire Up unlockedLevel_normal 1
  quit_game 0
}

# The start screen comes after the logo, so a try may open something else, which the back key
# closes. Each panel pops in before it is pressed.
open_the_rating_prompt() {
  xdotool key Escape mousemove --window "$window" "$1" "$2" click 1 sleep 0.5 \
    mousemove --window "$window" "$3" "$4" click 1 sleep 0.5
  is_saved ShowFeedBackCount '[1-9][0-9]*'
}

# Beneath the rating prompt's "No" lies the settings' "Français": a double click on "No" closes the
# prompt, and its second click goes nowhere. A click there a moment later is no double click.
a_double_click_closes_the_rating_prompt_and_no_more() {
  new_player '{"LastAwardDay": 99999, "language": 6}'
  start_game
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local sx sy rx ry nx ny
  { read -r sx sy && read -r rx ry && read -r nx ny; } < <("$build/playtest" taps \
    SettingsBtn,RateBtn,No --size "${WIDTH}x$HEIGHT")
  xdotool windowfocus "$window"
  await "the rating prompt opens" open_the_rating_prompt "$sx" "$sy" "$rx" "$ry"
  xdotool mousemove --window "$window" "$nx" "$ny" click --repeat 2 --delay 120 1 sleep 1
  is_saved language 6 || fail "the double click changed the language"
  xdotool click 1
  await "a later click chooses French" is_saved language 7
  quit_game 0
}

# Nothing but the player's own shell can bring on the revive screen, which uses up the one offer.
keys_turn_the_tank_and_shell_the_base() {
  click_into_stage_1
  await "the base falls" drive_and_fire Down saveAdCount 0
  quit_game 0
}

# A paused battle paints nothing anew, yet shows itself again once the desktop has lost it.
a_paused_battle_comes_back_when_uncovered() {
  click_into_stage_1
  xdotool key space sleep 0.3 key p # The first closes the guide popup.
  await "the battle stands still" is_still
  local paused
  paused=$(screen_sum)
  xdotool windowunmap --sync "$window"
  await "the window is gone" screen_differs_from "$paused"
  xdotool windowmap --sync "$window"
  await "the paused battle shows again" shows "$paused"
  quit_game 0
}

garbage_preferences_are_set_aside() {
  new_player '{"money": 77garbage'
  start_game
  await "a new game is saved" is_saved language 3
  await_moving_picture
  quit_game 1
  grep -q 77garbage "${saved%/*}/preferences.damaged-1.json" || fail "the garbage is gone"
}

# runs_without_saving QUIT [WRAPPER...]: no language is saved, so the game has something to write
# at once, and again as it quits. It plays on, and goes without what it can't save only when asked
# to, which it says.
runs_without_saving() {
  start_game "${@:2}"
  await "the game complains" grep -q "can't save" "$work/stderr"
  await_moving_picture
  $1
  expect_complaints 2
  grep -q "quit with progress that can't be saved" "$work/stderr" || fail "did not say so"
  [ "$(cat "${saved%/*}"/*)" = '{"money": 77}' ] || fail "the saved game was touched"
}
close_without_saving() { close_asked Escape 1; }

an_unwritable_folder_costs_nothing() {
  new_player '{"money": 77}'
  chmod a-w "${saved%/*}"
  local as_mortal=()
  [ "$(id -u)" -ne 0 ] || as_mortal=(setpriv --bounding-set=-dac_override --inh-caps=-dac_override)
  start_window_manager
  runs_without_saving close_without_saving "${as_mortal[@]}"
  stop_window_manager
}

# A damaged file that can't be set aside holds back saving, which is told and tried again, until
# the folder can be written.
a_damaged_file_is_set_aside_once_it_can_be() {
  new_player '{"money": 77garbage'
  chmod a-w "${saved%/*}"
  local as_mortal=()
  [ "$(id -u)" -ne 0 ] || as_mortal=(setpriv --bounding-set=-dac_override --inh-caps=-dac_override)
  start_game "${as_mortal[@]}"
  await "the game complains" grep -q "can't save" "$work/stderr"
  await_moving_picture
  [ "$(ls -A "${saved%/*}")" = preferences.json ] || fail "something was written beside it"
  chmod u+w "${saved%/*}"
  quit_game 2
  grep -q 77garbage "${saved%/*}/preferences.damaged-1.json" || fail "the garbage is gone"
  is_saved language 3 || fail "nothing was saved once it could be"
}

# refuses_in_a_box LINES COMMAND...: the player is shown why the game won't start, in a box that
# closes by a key, and it says so on stderr too.
refuses_in_a_box() {
  "${@:2}" "$work/game/redoubt" 2>"$work/refusal" &
  local refusing=$! status=0 line
  await "the message shows" find_box
  eval "$(xdotool getwindowgeometry --shell "$box")"
  [ $((WIDTH * 16)) -ne $((HEIGHT * 9)) ] || fail "the game opened instead of saying why not"
  [ "$X" -ge 0 ] && [ $((X + WIDTH)) -le 640 ] || fail "the message is wider than the screen"
  xdotool windowfocus "$box" key Return
  wait $refusing || status=$?
  [ $status -eq 1 ] || fail "exited with $status"
  while read -r line; do
    grep -qF "$line" "$work/refusal" || fail "did not say '$line'"
  done <<<"$1"
}

# Nothing is written over a saved game that can't be read; the superuser is made mortal to find one.
an_unreadable_saved_game_is_left_alone() {
  local as_mortal=()
  [ "$(id -u)" -ne 0 ] ||
    as_mortal=(setpriv --bounding-set=-dac_override,-dac_read_search
      --inh-caps=-dac_override,-dac_read_search)
  local which closed
  # The file itself, or the folder that holds it, may be closed to the player.
  for which in file folder; do
    new_player '{"money": 77}'
    closed=$saved
    [ $which = file ] || closed=${saved%/*}
    chmod 0 "$closed"
    refuses_in_a_box "$saved"$'\n'"Permission denied" "${as_mortal[@]}"
    chmod u+rwx "$closed"
    [ "$(ls -A "${saved%/*}")" = preferences.json ] || fail "something was written beside it"
    [ "$(cat "$saved")" = '{"money": 77}' ] || fail "the saved game was touched"
  done

  new_player
  mkdir -p "$saved"
  refuses_in_a_box "$saved"$'\n'"Is a directory"
  [ "$(ls -A "${saved%/*}")" = preferences.json ] || fail "something was written beside it"
}

# A pipe or a device in place of a saved file would keep the game waiting before its window opens,
# and holding the folder's lock, were it read as a file.
what_is_no_file_is_left_alone() {
  local name kind path before
  for name in preferences.json preferences.backup.json; do
    for kind in "named pipe" device; do
      new_player '{"money": 77}'
      path=${saved%/*}/$name
      rm -f "$path"
      if [ "$kind" = device ]; then ln -s /dev/zero "$path"; else mkfifo "$path"; fi
      before=$(ls -lA "${saved%/*}")
      refuses_in_a_box "$path"$'\n'"It is a $kind, not a file"
      [ "$(ls -lA "${saved%/*}")" = "$before" ] || fail "something was written beside it"
      rm "$path"
      start_game
      await_moving_picture
      quit_game 0
    done
  done
}

a_second_copy_leaves_the_first_alone() {
  new_player '{"money": 77, "LastAwardDay": 99999}'
  start_game
  await_moving_picture
  refuses_in_a_box "already running"
  await_moving_picture
  quit_game 0
  is_saved money 77 || fail "the first copy lost its progress"
}

# On a small disk of its own that is full, where the superuser can make one; else on a limit.
a_full_disk_costs_nothing() {
  new_player '{"money": 77}'
  if [ "$(id -u)" -ne 0 ]; then
    runs_without_saving quit_unsaved bash -c 'trap "" XFSZ; ulimit -f 0; exec "$0"'
    return
  fi
  mount -t tmpfs -o size=64k tmpfs "$XDG_DATA_HOME"
  mounted=$XDG_DATA_HOME
  mkdir "${saved%/*}"
  printf %s '{"money": 77}' >"$saved"
  dd if=/dev/zero of="$XDG_DATA_HOME/filler" bs=4k 2>/dev/null || true
  runs_without_saving quit_unsaved

  # Room is made while the game asks, and it saves what it had.
  start_window_manager
  start_game
  await "the game complains" grep -q "No space left" "$work/stderr"
  close_asked Return 0 rm "$XDG_DATA_HOME/filler"
  expect_complaints 1
  is_saved language 3 || fail "it did not save once there was room"
  stop_window_manager
  umount "$mounted"
  mounted=''
}

is_sized() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "${WIDTH}x$HEIGHT" = "$1" ]
}
fills_the_screen() { is_sized 640x720; }
has_a_frame() { is_sized 360x640; } # 9:16, as large as fits, with room for a title bar.

# On a desktop, where a window manager puts windows on the screen.
f11_and_alt_enter_fill_the_screen_and_it_holds() {
  start_window_manager
  new_player
  start_game
  await "the window opens framed" has_a_frame
  xdotool key --window "$window" F11
  await "the window fills the screen" fills_the_screen
  quit_game 0

  start_game
  await "the window fills the screen again" fills_the_screen
  xdotool key --window "$window" alt+Return
  await "the window has its frame back" has_a_frame
  quit_game 0

  start_game
  await_moving_picture
  has_a_frame || fail "the window did not keep its frame"
  quit_game 0
  stop_window_manager
}

# As the desktop's menu starts it: by the entry that `cmake --install` leaves, from anywhere.
the_menu_entry_starts_the_installed_game() {
  local prefix="$work/a prefix" size
  # scripts/play builds the game alone, and that must make all that the install takes.
  local steps
  steps=$(ninja -C "$build" -t commands redoubt)
  [[ $steps == */desktop/icons/* ]] || fail "the game is built without its icons"
  cmake --install "$build" --prefix "$prefix" >/dev/null
  local entry=$prefix/share/applications/redoubt.desktop
  desktop-file-validate "$entry" || fail "the menu entry is not valid"
  grep -qx Icon=redoubt "$entry" || fail "the menu entry names another icon"
  for size in 32 48 64 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x$size/apps/redoubt.png" ] || fail "no icon of $size"
  done
  local program
  program=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
  [ "$program" = "$prefix/bin/redoubt" ] || fail "the menu entry starts '$program'"

  new_player
  await "the last window has gone" has_no_window
  cat "$work/pipe" >"$work/stderr" &
  listener=$!
  (cd / && exec "$program") 2>"$work/pipe" &
  game=$!
  await "the window opens" find_window
  await_moving_picture
  quit_game 0
}

new_player
install_game "$build"
start_server
for check in without_a_display_or_data_it_says_why the_first_start_saves_the_system_language \
  a_double_click_closes_the_rating_prompt_and_no_more \
  keys_drive_the_tank_into_the_exit keys_turn_the_tank_and_shell_the_base \
  a_paused_battle_comes_back_when_uncovered garbage_preferences_are_set_aside \
  an_unwritable_folder_costs_nothing a_full_disk_costs_nothing \
  a_damaged_file_is_set_aside_once_it_can_be \
  an_unreadable_saved_game_is_left_alone what_is_no_file_is_left_alone \
  a_second_copy_leaves_the_first_alone \
  f11_and_alt_enter_fill_the_screen_and_it_holds the_menu_entry_starts_the_installed_game; do
  echo "${check//_/ }"
  $check
done
