#!/usr/bin/env bash
# gpu_window_test.sh BUILD_FOLDER: the game on the graphics card, as on a desktop that has one; here
# that is Mesa's OpenGL on the processor. It paints what our painter paints, and plays without a
# word on stderr.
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

it_plays_on_the_card() {
  click_into_stage_1
  draws_with_opengl || fail "the game does not draw with OpenGL"
  xdotool key space sleep 0.3 key p # The first closes the guide popup.
  await "the battle stands still" is_still
  xdotool key p
  await "the stage is won" drive_and_fire Up unlockedLevel_normal 1
  quit_game 0
}

new_player
install_game "$build"
start_server 540x1100 # A window of 540 x 960.
for check in its_pictures_are_ours it_plays_on_the_card; do
  echo "${check//_/ }"
  $check
done
