# Sourced by the other scripts. `need PACKAGE=PROOF ...` installs those Debian packages whose proof
# is missing: a command, a pkg-config module (pc:NAME), or a file below a system folder (file:NAME).

have() {
  case $1 in
  pc:*) pkg-config --exists "${1#pc:}" 2>/dev/null ;;
  file:*) [ -n "$(find /usr/share/fonts /usr/share/sounds /usr/share/soundfonts /usr/lib/llvm-* \
    /usr/lib/*-linux-gnu -name "${1#file:}" -print -quit 2>/dev/null)" ] ;;
  *) command -v "$1" >/dev/null ;;
  esac
}

need() {
  local pair missing=() as_root=()
  for pair in "$@"; do have "${pair#*=}" || missing+=("${pair%%=*}"); done
  [ ${#missing[@]} -gt 0 ] || return 0

  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  if ! have apt-get || ! have "${as_root[0]:-true}"; then
    echo "Please install what Debian calls: ${missing[*]}" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
