# The asset build: turns the sources in assets/ into the data folder beside the executables.

set(REDOUBT_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(REDOUBT_DATA ${PROJECT_BINARY_DIR}/data)
set(tools ${CMAKE_CURRENT_LIST_DIR})
set(work ${PROJECT_BINARY_DIR}/asset_work)
set(outputs)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(HB_SUBSET hb-subset REQUIRED)
find_file(REDOUBT_FONT NotoSansCJK-Bold.ttc REQUIRED
  PATHS /usr/share/fonts PATH_SUFFIXES opentype/noto noto-cjk google-noto-sans-cjk-fonts)
find_file(REDOUBT_SOUNDFONT TimGM6mb.sf2 REQUIRED PATHS /usr/share PATH_SUFFIXES sounds/sf2 soundfonts)

# Adds a rule that makes one file of the data folder.
macro(asset_rule output)
  add_custom_command(OUTPUT ${REDOUBT_DATA}/${output} ${ARGN} VERBATIM)
  list(APPEND outputs ${REDOUBT_DATA}/${output})
endmacro()

# Writes a list of names, one to a line. The file changes only when the list does.
function(write_list path)
  list(JOIN ARGN "\n" lines)
  file(CONFIGURE OUTPUT ${path} CONTENT "${lines}\n" @ONLY)
endfunction()

# Tables, templates and scenes are used as they are.
file(GLOB_RECURSE texts CONFIGURE_DEPENDS RELATIVE ${REDOUBT_ASSETS}
  ${REDOUBT_ASSETS}/*.txt ${REDOUBT_ASSETS}/*.json)
foreach(text IN LISTS texts)
  asset_rule(${text} COMMAND cp ${REDOUBT_ASSETS}/${text} ${REDOUBT_DATA}/${text}
    DEPENDS ${REDOUBT_ASSETS}/${text})
endforeach()

# Sprites. A file whose name begins with "_" holds parts for the others in its folder.
file(GLOB_RECURSE svgs CONFIGURE_DEPENDS RELATIVE ${REDOUBT_ASSETS} ${REDOUBT_ASSETS}/*.svg)
set(parts ${svgs})
list(FILTER parts INCLUDE REGEX "/_[^/]*$")
list(FILTER svgs EXCLUDE REGEX "/_[^/]*$")
list(TRANSFORM parts PREPEND ${REDOUBT_ASSETS}/)
foreach(svg IN LISTS svgs)
  string(REGEX REPLACE "svg$" "png" png ${svg})
  get_filename_component(folder ${svg} DIRECTORY)
  set(near_parts ${parts})
  list(FILTER near_parts INCLUDE REGEX "/${folder}/")
  asset_rule(${png}
    COMMAND sh ${tools}/render_sprite.sh ${REDOUBT_ASSETS}/${svg} ${REDOUBT_DATA}/${png}
    DEPENDS ${REDOUBT_ASSETS}/${svg} ${near_parts} ${tools}/render_sprite.sh)
endforeach()
write_list(${work}/sprites.txt ${svgs})
list(TRANSFORM svgs PREPEND ${REDOUBT_ASSETS}/)
asset_rule(Sprites/index.json
  COMMAND ${CMAKE_COMMAND} -DASSETS=${REDOUBT_ASSETS} -DLIST=${work}/sprites.txt
    -DOUTPUT=${REDOUBT_DATA}/Sprites/index.json -P ${tools}/index_sprites.cmake
  DEPENDS ${svgs} ${work}/sprites.txt ${tools}/index_sprites.cmake)

# Sounds: recipes and short scores become WAV files, the scores in Music/ looping Ogg files.
file(GLOB_RECURSE scores CONFIGURE_DEPENDS ${REDOUBT_ASSETS}/*.sfx ${REDOUBT_ASSETS}/*.abc)
set(sounds)
foreach(score IN LISTS scores)
  get_filename_component(name ${score} NAME_WE)
  if(score MATCHES "\\.sfx$")
    set(sound Audio/${name}.wav)
    set(script ${tools}/render_recipe.sh)
  elseif(score MATCHES "/Music/[^/]*$")
    set(sound Audio/${name}.ogg)
    set(script ${tools}/render_score.sh)
  else()
    set(sound Audio/${name}.wav)
    set(script ${tools}/render_score.sh)
  endif()
  asset_rule(${sound} COMMAND sh ${script} ${score} ${REDOUBT_DATA}/${sound} ${REDOUBT_SOUNDFONT}
    DEPENDS ${score} ${script})
  list(APPEND sounds ${REDOUBT_DATA}/${sound})
endforeach()
write_list(${work}/sounds.txt ${sounds})
asset_rule(Audio/index.json
  COMMAND sh ${tools}/index_sounds.sh ${work}/sounds.txt ${REDOUBT_DATA}/Audio/index.json
  DEPENDS ${sounds} ${work}/sounds.txt ${tools}/index_sounds.sh)

# The font, cut down to the characters that the texts and the game's code hold.
file(GLOB_RECURSE worded CONFIGURE_DEPENDS src/game/ui/*.cpp src/game/ui/*.h)
list(TRANSFORM texts PREPEND ${REDOUBT_ASSETS}/)
write_list(${work}/worded.txt ${texts} ${worded})
add_custom_command(OUTPUT ${work}/characters.txt
  COMMAND sh ${tools}/list_characters.sh ${work}/worded.txt ${work}/characters.txt
  DEPENDS ${texts} ${worded} ${work}/worded.txt ${tools}/list_characters.sh VERBATIM)
set(face 0)
foreach(name IN ITEMS japanese korean simplified traditional)  # Their order in the collection.
  asset_rule(Fonts/${name}.otf
    COMMAND ${HB_SUBSET} --font-file=${REDOUBT_FONT} --face-index=${face} --layout-features=kern
      --text-file=${work}/characters.txt --output-file=${REDOUBT_DATA}/Fonts/${name}.otf
    DEPENDS ${work}/characters.txt ${REDOUBT_FONT})
  math(EXPR face "${face} + 1")
endforeach()

# What a deleted source left behind must not be found by the game.
file(GLOB_RECURSE stale ${REDOUBT_DATA}/*)
list(REMOVE_ITEM stale ${outputs})
if(stale)
  file(REMOVE ${stale})
endif()

add_custom_target(assets ALL DEPENDS ${outputs})
