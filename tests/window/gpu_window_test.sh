#!/usr/bin/env bash
# gpu_window_test.sh BUILD_FOLDER: the game on the graphics card, as on a desktop that has one; here
# that is Mesa's OpenGL on the processor. It paints what our painter paints, shows it in the window,
# and plays without a word on stderr.
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/harness.sh"

unset LC_ALL LC_MESSAGES LANGUAGE WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
# SDL's own setting, which the game takes as it is, even for OpenGL on the processor.
export LANG=C SDL_AUDIODRIVER=no-such-device SDL_RENDER_DRIVER=opengl

# The start screen and the menus, a battle, bosses, the light of blasts, which adds to what lies
# under it, and the battle's panels, the pause panel among them.
its_pictures_are_ours() {
  local scripts=(menus outpost bosses_1_to_3 boss_defeat field_blasts battle_popups)
  "$build/gpu_pictures" "$work/pictures" "${scripts[@]}" >"$work/compared" 2>"$work/stderr" ||
    fail "pictures differ:"$'\n'"$(grep -v '^same' "$work/compared")"
  expect_complaints 0
  local name
  for name in menu_start outpost_home boss1_fire panel_pause field_blasts; do
    grep -q "^same $name:" "$work/compared" || fail "$name was not compared"
  done
}

draws_with_opengl() { grep -q '_dri\.so$' "/proc/$game/maps"; }

# paused_screen FILE: the first stage, paused, as the X server shows it.
paused_screen() {
  click_into_stage_1
  xdotool key space sleep 0.3 key p # The first closes the guide popup.
  await "the battle stands still" is_still
  cp "$work/Xvfb_screen0" "$1"
}

it_plays_on_the_card() {
  paused_screen "$work/card.xwd"
  draws_with_opengl || fail "the game does not draw with OpenGL"
  xdotool key p
  await "the stage is won" drive_and_fire Up unlockedLevel_normal 1
  quit_game 0
}

# What the window shows, not only what the card paints: the same screen as with our painter, below
# the arrows over the open exit, which move until the pause.
its_window_shows_what_our_painter_shows() {
  SDL_RENDER_DRIVER=software
  paused_screen "$work/ours.xwd"
  quit_game 0
  SDL_RENDER_DRIVER=opengl
  local top=$((Y + HEIGHT * 3 / 10))
  "$build/gpu_pictures" --same-screens "$work/card.xwd" "$work/ours.xwd" \
    "$X" "$top" "$WIDTH" $((Y + HEIGHT - top)) || fail "the window shows another picture"
}

new_player
install_game "$build"
start_server 540x1100 # A window of 540 x 960.
for check in its_pictures_are_ours it_plays_on_the_card its_window_shows_what_our_painter_shows; do
  echo "${check//_/ }"
  $check
done
