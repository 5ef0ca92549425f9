#!/usr/bin/env bash
# The real game under Xvfb on its own session bus, driven through AT-SPI as a
# screen reader drives it. Run inside dbus-run-session.
set -eu
game=$1
here=$(dirname "$0")
scratch=$(mktemp -d)
mkdir -m 700 "$scratch/config" "$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch"
export SDL_AUDIODRIVER=dummy QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec 3<> "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$scratch/display")
"$game" >"$scratch/game.log" 2>&1 &
pid=$!
cleanup() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true  # it saves as it ends
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
/usr/bin/python3 "$here/atspi_check.py"
