#!/bin/sh
# index_sounds.sh LIST INDEX: writes the length in seconds of every sound file named in LIST.
set -eu
{
  printf '{'
  separator=''
  while IFS= read -r sound; do
    [ -n "$sound" ] || continue
    printf '%s\n"%s": %s' "$separator" "${sound##*/}" "$(soxi -D "$sound")"
    separator=','
  done <"$1"
  printf '\n}\n'
} >"$2"
