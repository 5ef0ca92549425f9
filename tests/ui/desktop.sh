# Sourced by the screen-reader tests: a throwaway home and an Xvfb of its
# own, on the session bus the test runs in. Sets scratch, xvfb and DISPLAY;
# stop_desktop ends the server and removes the home.
scratch=$(mktemp -d)
mkdir -m 700 "$scratch/config" "$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch"
export SDL_AUDIODRIVER=dummy QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_desktop() {
  exec 3<> "$scratch/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n1 "$scratch/display")
}

stop_desktop() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
