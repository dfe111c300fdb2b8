# Writes the sprite index: for each SVG in LIST, what its root element says of its size, pivot,
# frames and nine-slice border.

# The numbers of an attribute, joined by commas.
function(read_numbers root attribute fallback result)
  set(numbers ${fallback})
  if(root MATCHES "${attribute}=\"([^\"]*)\"")
    string(STRIP "${CMAKE_MATCH_1}" numbers)
    string(REGEX REPLACE "[ ,]+" ", " numbers "${numbers}")
  endif()
  set(${result} "${numbers}" PARENT_SCOPE)
endfunction()

file(STRINGS ${LIST} svgs)
set(entries)
foreach(svg IN LISTS svgs)
  file(READ ${ASSETS}/${svg} head LIMIT 2048)
  string(REGEX MATCH "<svg[^>]*>" root "${head}")
  read_numbers("${root}" viewBox "" box)
  read_numbers("${root}" data-frames 1 frames)
  read_numbers("${root}" data-border "0, 0, 0, 0" border)
  if(box STREQUAL "")
    message(FATAL_ERROR "${svg}: the root element has no viewBox")
  endif()
  string(REGEX REPLACE "^Sprites/(.*)\\.svg$" "\\1" name ${svg})
  list(APPEND entries "\"${name}\": {\"box\": [${box}], \"frames\": ${frames}, \"border\": [${border}]}")
endforeach()
list(JOIN entries ",\n" entries)
file(WRITE ${OUTPUT} "{\n${entries}\n}\n")
