#!/usr/bin/env bash
# The real game in a real window on a virtual X display: a new player switches the full screen on and off, clicks
# through the tutorial's first screens and picks the right thumb, closes the window, and on the next start the game
# goes on from the step it had reached.
# Usage: close_and_reopen.sh TIDEGULP PLAYTEST. Exits 77 (skipped) where there is no virtual display to be had.
set -uo pipefail
game=$1
playtest=$2

for tool in Xvfb xauth xdotool python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "Skipped: $tool is not installed (./run test installs it)."
    exit 77
  fi
done

work=$(mktemp -d)
xvfb=
game_pid=
cleanup() {
  [ -z "$game_pid" ] || kill -KILL "$game_pid" 2>/dev/null
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null
  [ -z "$xvfb" ] || wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -20 "$log"; }
  done
  exit 1
}

# A display number that nobody uses, and a cookie of our own. Another server may take a free number first: then the
# next one is tried.
export XAUTHORITY=$work/Xauthority
touch "$XAUTHORITY"
display=
tries=0
for n in $(seq 90 190); do
  [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ] || continue
  [ "$tries" -lt 20 ] || break
  tries=$((tries + 1))
  xauth -q add ":$n" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" || fail "xauth"
  # -noreset: else the server starts itself over whenever its last client goes, as the game does between its two
  # starts, and the second start could come while it does so.
  Xvfb ":$n" -screen 0 720x1080x24 -nolisten tcp -noreset -auth "$XAUTHORITY" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  # The socket may be that of a server which took the number first while ours is still on its way out: the display is
  # ours only if its lock names our server.
  if kill -0 "$xvfb" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ] &&
    [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$xvfb" ]; then
    display=$n
    break
  fi
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=
done
if [ -z "$display" ]; then
  echo "Skipped: Xvfb opened no display here:"
  cat "$work/xvfb.log" 2>/dev/null
  exit 77
fi
export DISPLAY=:$display
unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

mkdir "$work/data"
# Starts the game and waits, at most 30 s, for its window to be mapped.
start() {
  "$game" --data-dir "$work/data" --size 540x960 >"$work/game$1.log" 2>&1 &
  game_pid=$!
  window=
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game quit before its window showed"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window in 30 s"
}
# Whether the game has sent the event that many times in all: each is written to the data folder's analytics file as it
# is sent.
has_sent() {
  local seen
  seen=$(grep -c "\"event\":\"$1\"" "$work/data/analytics.jsonl" 2>/dev/null)
  [ "${seen:-0}" -ge "$2" ]
}
# Waits, at most 60 s, until it has.
wait_for_event() {
  for _ in $(seq 600); do
    has_sent "$1" "$2" && return
    kill -0 "$game_pid" 2>/dev/null || fail "the game quit before it sent $1"
    sleep 0.1
  done
  fail "the game did not send $1 within 60 s"
}
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1 || fail "click at $1 $2"
  sleep "${3:-1}"
}
# Asks the window to close, as its close button does, and waits at most 20 s for the game to quit.
close() {
  python3 - "$window" <<'PY' || fail "could not ask the window to close"
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class Event(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_char * 96)]
d = x.XOpenDisplay(None)
if not d:
    sys.exit(1)
window = int(sys.argv[1])
e = Event(type=33, display=d, window=window, message_type=x.XInternAtom(d, b"WM_PROTOCOLS", 0), format=32)
e.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSendEvent(d, window, 0, 0, ctypes.byref(e))
x.XFlush(d)
x.XCloseDisplay(d)
PY
  for _ in $(seq 200); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit within 20 s of its window being closed"
  wait "$game_pid"
  local status=$?
  game_pid=
  [ "$status" = 0 ] || fail "the game quit with status $status"
}

# Clicks at the spot, a second apart, until the game has sent the event, as a player taps on until something happens;
# at most 60 times.
click_until() {
  for _ in $(seq 60); do
    has_sent "$3" 1 && return
    click "$1" "$2" 1
  done
  has_sent "$3" 1 || fail "the game did not send $3 within 60 clicks"
}

# Waits, at most 10 s, for the window to take the size.
wait_for_size() {
  for _ in $(seq 100); do
    xdotool getwindowgeometry "$window" 2>/dev/null | grep -q "Geometry: $1\$" && return
    sleep 0.1
  done
  fail "the window is not $1 but $(xdotool getwindowgeometry "$window" | grep Geometry)"
}

start 1
wait_for_event tutorial_start 1  # past the splash screen
# F11 fills the display and gives the window back, though no window manager stretches it here.
xdotool key --window "$window" F11 || fail "F11"
wait_for_size 720x1080
xdotool key --window "$window" F11 || fail "F11"
wait_for_size 540x960
# The tutorial's first screens each take a tap anywhere, and the right thumb's button is one such spot until the
# choice of thumbs comes up: the clicks there go through the lines at whatever pace the game draws them.
click_until 362 590 tutorial_joystick_choose  # the right thumb
click_until 270 735 tutorial_joystick_select  # confirm
close

start 2
wait_for_event game_start 2  # the splash screen counts the second start as it hands over
close

timeout 60 "$playtest" --data-dir "$work/data" - >"$work/check.log" 2>&1 <<'PLAY' || fail "the save did not keep the progress"
expect /tutorialStep 3
expect /isRightJoystick true
expect /playTime/loginAmount 2
until scene Tutorial
until RightJoystick
PLAY
echo "The progress made in the window outlived closing it."
