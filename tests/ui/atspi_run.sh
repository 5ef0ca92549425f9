#!/usr/bin/env bash
# The real game under Xvfb on its own session bus, driven through AT-SPI as a
# screen reader drives it. Run inside dbus-run-session.
set -eu
game=$1
here=$(dirname "$0")
. "$here/desktop.sh"
start_desktop
"$game" >"$scratch/game.log" 2>&1 &
pid=$!
cleanup() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true  # it saves as it ends
  stop_desktop
}
trap cleanup EXIT
/usr/bin/python3 "$here/atspi_check.py"
