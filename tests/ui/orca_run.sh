#!/usr/bin/env bash
# The game under Xvfb on its own session bus with Orca, Debian's screen
# reader, speaking through a speech-dispatcher that makes no sound: what
# Orca says is in its debug log. Run inside dbus-run-session.
set -eu
game=$1
here=$(dirname "$0")
. "$here/desktop.sh"
# Speech to nowhere: a module that runs `true`, audio to ALSA's null device.
mkdir -p "$scratch/config/speech-dispatcher/modules"
cat > "$scratch/config/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule silent
AudioOutputMethod "alsa"
CONF
cat > "$scratch/config/speech-dispatcher/modules/silent.conf" <<'CONF'
GenericExecuteSynth "true"
AddVoice "en" "MALE1" "en"
AddVoice "de" "MALE1" "de"
CONF
printf 'pcm.!default { type null }\n' > "$scratch/.asoundrc"
# A desktop in another language (TAVVY_DESKTOP_LOCALE=de_DE): its locale made
# here, so the machine needs none installed; the game, Orca and AT-SPI's
# role names all follow it, money written with its decimal mark.
if [ -n "${TAVVY_DESKTOP_LOCALE:-}" ]; then
  mkdir "$scratch/locale"
  localedef -i "$TAVVY_DESKTOP_LOCALE" -f UTF-8 "$scratch/locale/$TAVVY_DESKTOP_LOCALE.UTF-8"
  export LOCPATH="$scratch/locale" LANG="$TAVVY_DESKTOP_LOCALE.UTF-8" LANGUAGE="${TAVVY_DESKTOP_LOCALE%%_*}"
  unset LC_ALL
fi
start_desktop
"$game" >"$scratch/game.log" 2>&1 &
pid=$!
orca=
cleanup() {
  [ -n "$orca" ] && kill "$orca" 2>/dev/null || true
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true  # it saves as it ends
  # Orca spawned it; it outlives Orca.
  speechd="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
  [ -s "$speechd" ] && kill "$(cat "$speechd")" 2>/dev/null || true
  [ -n "${ORCA_KEEP_LOG:-}" ] && cp "$scratch/orca.log" "$ORCA_KEEP_LOG"
  stop_desktop
}
trap cleanup EXIT
/usr/bin/python3 "$here/orca_check.py" "$scratch/orca.log" "$pid" &
check=$!
# Orca once the game is on the bus, as a player who starts it after the game.
sleep 2
# Debian's Orca as it is, but its debug log written line by line, so the
# test reads what is said as it is said rather than when a buffer fills.
/usr/bin/python3 - "$scratch/orca.log" >"$scratch/orca.out" 2>&1 <<'PY' &
import builtins, runpy, sys
log, real = sys.argv[1], builtins.open
def line_buffered(file, mode='r', *args, **kwargs):
    if file == log and not args and not kwargs:
        return real(file, mode, 1)
    return real(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ['/usr/bin/orca', '--replace', '--debug-file=' + log]
runpy.run_path('/usr/bin/orca', run_name='__main__')
PY
orca=$!
status=0
wait "$check" || status=$?
[ "$status" -eq 0 ] || { ps -o stat,pcpu,wchan:20,cmd -p "$pid" || true; tail -20 "$scratch/game.log"; }
exit "$status"
