#!/bin/sh
# render_sprite.sh SVG PNG: one pixel to a unit, unless the picture gives a data-resolution.
set -eu
resolution=$(sed -n 's/.*data-resolution="\([0-9.]*\)".*/\1/p' "$1" | head -n 1)
rsvg-convert --zoom "${resolution:-1}" --output "$2" "$1"
