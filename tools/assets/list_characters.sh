#!/bin/sh
# list_characters.sh LIST OUTPUT: all of ASCII, and every other character in the files named in
# LIST, on one line. OUTPUT is left alone when it would not change.
set -eu
export LC_ALL=C.UTF-8
{
  awk 'BEGIN { for (code = 32; code < 127; code++) printf "%c", code }'
  tr '\n' '\0' <"$1" | xargs -0 grep -ohP '[^\x00-\x7F]' | sort -u | tr -d '\n'
  echo
} >"$2.new"
if cmp -s "$2.new" "$2"; then rm "$2.new"; else mv "$2.new" "$2"; fi
