#!/usr/bin/env bash
# End-to-end checks of the built guide on a private Xvfb, with no window
# manager: usage e2e.sh CASE BIN_DIR [REPAINT_TOOL]
set -euo pipefail
case_name=$1
bin=$(cd "$2" && pwd)
repaint=${3:-}

# Cases that read the window as a screen reader does run on a session bus of
# their own, so that they never reach the desktop's.
case $case_name in
keyboard|no-sound-server|looping-sound|huge-picture|screen-reader)
  if [ -z "${GUIDE_E2E_OWN_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session missing" >&2; exit 1; }
    GUIDE_E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
  fi
  ;;
esac
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -CONT "$p" 2>/dev/null || true; kill "$p" 2>/dev/null || true; done
  stop_xvfb
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/../support/x11.sh"
source "$(dirname "$0")/../support/pulse.sh"

start_xvfb
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
# No sound server unless a case starts one: choices are silent.
export PULSE_SERVER="unix:$work/no-such-socket"

main_title='^Brawlmere 2  Character Guide$'

# Copies the program to a folder of its own, so a case can take files away.
copy_program() {
  mkdir -p "$work/prog"
  cp -r "$bin"/. "$work/prog/"
  prog="$work/prog/guide"
}
prog="$bin/guide"

start_guide() {
  (cd / && exec "$prog" >"$work/guide.log" 2>&1) &
  guide_pid=$!
  pids+=("$guide_pid")
}

geometry() {  # prints "X Y W H" of a window
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

press() {  # press KEY in window ID
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.1
  xdotool key "$2"
  last_keys=$2
  sleep 0.3
}

# The accessibility bus on this case's session bus, and the guide on it.
start_atspi() {
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
  pids+=($!)
  sleep 1
}

# observe page REGEX | no-page REGEX | focus NAME: waits until the window
# shows it, read through AT-SPI.
observe() {
  /usr/bin/python3 "$(dirname "$0")/observe.py" "$@" || fail "after ${last_keys:-start-up}"
}

# A private PulseAudio with a null sink "guide"; sets PULSE_SERVER and
# pulse_pid.
start_sound_server() {
  start_null_pulse "$work/pulse" guide
  pids+=("$pulse_pid")
}

# Steps through the lists with KEYS and fails unless each step repaints the
# window (above the credits strip) within the bound. The bound is generous
# for a busy machine: a window held up by the sound server takes 30 s or
# never answers.
repaint_bound_ms=500
steps_repaint() {
  local win=$1; shift
  [ -x "$repaint" ] || fail "no repaint tool"
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  sleep 0.1
  "$repaint" "$win" 390 "$repaint_bound_ms" "$@" >"$work/repaint.txt" \
    || fail "a step did not repaint within $repaint_bound_ms ms: $(tr '\n' ' ' <"$work/repaint.txt")"
  echo "repaint ms: $(tr '\n' ' ' <"$work/repaint.txt")"
}

case $case_name in
starts)
  start_guide
  win=$(wait_window "$main_title")
  read -r x y w h <<<"$(geometry "$win")"
  [ "$w $h" = "258 417" ] || fail "client area $w x $h"
  [ "$x $y" = "$(( (1024 - 258) / 2 )) $(( (768 - 417) / 2 ))" ] || fail "not centred: $x,$y"
  no_window '^guide$'
  press "$win" Escape
  expect_exit || fail "exit status"
  ;;
scale-2)
  # A screen of twice the density that is smaller than the window: 1024 x 768
  # at a scale of 2 is 512 x 384 in the window's own pixels.
  export QT_SCALE_FACTOR=2
  start_guide
  win=$(wait_window "$main_title")
  read -r x y w h <<<"$(geometry "$win")"
  [ "$w $h" = "516 834" ] || fail "window $w x $h at a scale of 2"
  [ "$x $y" = "$(( (1024 - 516) / 2 )) 0" ] || fail "top-left corner at $x,$y, not on the screen's top edge"
  press "$win" Down               # pictures and their twins load without a message
  no_window '^guide$' 0.3
  press "$win" Escape
  expect_exit || fail "exit status"
  ;;
keyboard)
  start_atspi
  start_guide
  win=$(wait_window "$main_title")
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  observe focus Characters
  # Stepping past the end of the roster stays on its last entry.
  for _ in $(seq 30); do xdotool windowfocus "$win"; xdotool key Down; done
  last_keys="30 x Down"
  observe page 'Every weapon can be thrown by RUN \+ > \+ A or J \+ > \+ A'
  no_window '^guide$' 0.2
  press "$win" Tab
  observe focus Attacks
  press "$win" Down
  observe page '\n\nThrowing: > \+ A$'   # Dirk, the first item of Weapons
  press "$win" Tab
  observe focus Characters
  press "$win" Escape
  expect_exit || fail "exit status"
  ;;
no-pictures)
  copy_program
  rm -rf "$work/prog/pics"
  start_guide
  box=$(wait_window '^guide$')
  no_window "$main_title" 0.2   # the About message comes before the main window
  press "$box" Return
  win=$(wait_window "$main_title")
  no_window '^guide$' 0.3
  press "$win" Down
  box=$(wait_window '^guide$')
  press "$box" Return
  no_window '^guide$' 0.3
  press "$win" Escape
  expect_exit || fail "exit status"
  ;;
no-sound-file)
  copy_program
  rm "$work/prog/audio/sel1.wav"
  start_guide
  win=$(wait_window "$main_title")
  no_window '^guide$' 0.3       # no sound at start-up
  press "$win" Down
  box=$(wait_window '^guide$')
  press "$box" Return
  no_window '^guide$' 0.3
  press "$win" Tab
  press "$win" Down               # topic choices still have their sound
  no_window '^guide$' 0.3
  press "$win" Escape
  expect_exit || fail "exit status"
  ;;
no-sound-server)
  # Silent choices: every page still comes, and no message.
  start_atspi
  start_guide
  win=$(wait_window "$main_title")
  press "$win" Down
  press "$win" Down
  observe page '^HERO\n'           # Aldrek's overview
  press "$win" Tab
  press "$win" Down
  press "$win" Down
  observe page '^Costs: \(20mp\)\nInput method: D \+ > \+ J\n'   # his Gaze Beam
  no_window '^guide$' 0.2
  press "$win" Escape
  expect_exit || fail "exit status"
  ;;
info-window)
  start_guide
  win=$(wait_window "$main_title")
  read -r x y w h <<<"$(geometry "$win")"
  xdotool mousemove $((x + 8 + 120)) $((y + 192 + 8)) click 1
  info=$(wait_window '^Info$')
  read -r ix iy iw ih <<<"$(geometry "$info")"
  [ "$iw $ih" = "199 168" ] || fail "Info client area $iw x $ih"
  [ "$ix $iy" = "$(( x + (258 - 199) / 2 )) $(( y + (417 - 168) / 2 ))" ] || fail "Info not centred over the main window: $ix,$iy"
  press "$info" Escape            # Esc in the Info window does nothing
  wait_window '^Info$' >/dev/null
  kill -0 "$guide_pid" || fail "Esc in the Info window ended the guide"
  xdotool mousemove $((ix + 56 + 60)) $((iy + 136 + 12)) click 1
  no_window '^Info$' 0.3
  xdotool mousemove $((x + 8 + 120)) $((y + 192 + 8)) click 1
  info=$(wait_window '^Info$')
  [ "$(geometry "$info" | cut -d' ' -f1-2)" = "$ix $iy" ] || fail "Info moved on its second showing"
  press "$win" Escape
  expect_exit || fail "exit status"
  ;;
sound-server)
  # A private PulseAudio with a null sink; its monitor is recorded while the
  # user makes a roster choice and then a topic choice.
  start_sound_server
  parec -d guide.monitor --raw --format=s16le --rate=8000 --channels=1 --latency-msec=10 >"$work/monitor.raw" &
  recorder=$!
  pids+=("$recorder")
  sleep 1.5                       # a new server's monitor takes a moment to deliver
  start_guide
  win=$(wait_window "$main_title")
  sleep 0.5
  press "$win" Down               # a roster choice: sel1
  sleep 0.5
  press "$win" Tab
  press "$win" Down               # a topic choice: sel2
  sleep 0.6
  no_window '^guide$' 0.1
  press "$win" Escape
  expect_exit || fail "exit status"
  sleep 0.3
  kill -INT "$recorder"; wait "$recorder" 2>/dev/null || true   # parec writes out what it holds
  # Two sounds, the roster's first and longer (sel1 130 ms, sel2 60 ms).
  /usr/bin/python3 - "$work/monitor.raw" <<'PY' || fail "the choices were not heard as expected"
import struct, sys
data = open(sys.argv[1], "rb").read()
samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])
rate, loud = 8000, 300
bursts, start, quiet = [], None, 0
for i, s in enumerate(samples):
    if abs(s) > loud:
        if start is None:
            start = i
        quiet = 0
    elif start is not None:
        quiet += 1
        if quiet > rate // 50:           # 20 ms of silence ends a burst
            bursts.append((i - quiet - start) * 1000 // rate)
            start, quiet = None, 0
print("bursts (ms):", bursts)
sys.exit(0 if len(bursts) == 2 and bursts[0] > bursts[1] > 20 else 1)
PY
  ;;
server-stopped-before)
  # A sound server that takes connections but never answers them.
  start_sound_server
  kill -STOP "$pulse_pid"
  start_guide
  win=$(wait_window "$main_title")
  sleep 1                         # the audio module loads and starts to connect
  steps_repaint "$win" Down Down Tab Down Down
  no_window '^guide$' 0.3
  press "$win" Escape
  expect_exit || fail "exit status"
  ;;
server-stopped-while-running)
  start_sound_server
  start_guide
  win=$(wait_window "$main_title")
  sleep 0.5
  press "$win" Down               # heard: the connection is up
  sleep 0.5
  kill -STOP "$pulse_pid"
  steps_repaint "$win" Down Down Tab Down Down
  no_window '^guide$' 0.3
  press "$win" Escape
  expect_exit || fail "exit status"
  ;;
looping-sound)
  # A 72-byte WAV whose LIST chunk holds a sub-chunk of size 0xFFFFFFF8,
  # which sends libsndfile 1.2.0's own parser round in circles.
  copy_program
  /usr/bin/python3 - "$work/prog/audio/sel1.wav" <<'PY'
import struct, sys
body = (b"WAVE" + b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, 44100, 88200, 2, 16)
        + b"LIST" + struct.pack("<I", 12) + b"INFO" + b"XXXX" + struct.pack("<I", 0xFFFFFFF8)
        + b"data" + struct.pack("<I", 8) + bytes(8))
open(sys.argv[1], "wb").write(b"RIFF" + struct.pack("<I", len(body)) + body)
PY
  [ "$(stat -c %s "$work/prog/audio/sel1.wav")" = 72 ] || fail "the fixture is not 72 bytes"
  start_atspi
  start_guide
  win=$(wait_window "$main_title")
  sleep 0.5
  press "$win" Down               # the first roster choice: "Couldn't find sel1.wav"
  box=$(wait_window '^guide$')
  press "$box" Return
  no_window '^guide$' 0.3
  press "$win" Down               # and the next, each with its message, then its page
  box=$(wait_window '^guide$')
  press "$box" Return
  observe page '^HERO\n'           # Aldrek's overview
  # The window still answers: a topic step repaints (sel2 is sound, so no box).
  steps_repaint "$win" Tab Down
  no_window '^guide$' 0.3
  press "$win" Escape
  expect_exit || fail "exit status"
  ;;
huge-picture)
  # A 1 KB run-length bitmap that declares 8192 x 8192 pixels in place of the
  # portrait the first roster step loads: the step gives the message, and the
  # guide's peak memory stays within 64 MiB of what the real portrait costs.
  copy_program
  portrait="$work/prog/pics/portrets/Game Modes.bmp"
  peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
  start_atspi                     # the message is read as a screen reader reads it
  start_guide
  win=$(wait_window "$main_title")
  press "$win" Down
  no_window '^guide$' 0.3
  usual=$(peak_kib "$guide_pid")
  press "$win" Escape
  expect_exit || fail "exit status"

  /usr/bin/python3 - "$portrait" <<'PY'
import struct, sys
palette = b"\x00\x00\x00\x00\xff\xff\xff\x00"
stream = b"\xff\x01" * 480 + b"\x00\x01"
offset = 14 + 40 + len(palette)
info = struct.pack("<IiiHHIIiiII", 40, 8192, 8192, 1, 8, 1, len(stream), 2835, 2835, 2, 0)
head = b"BM" + struct.pack("<IHHI", offset + len(stream), 0, 0, offset)
open(sys.argv[1], "wb").write(head + info + palette + stream)
PY
  [ "$(stat -c %s "$portrait")" -le 1024 ] || fail "the hostile portrait is not 1 KB"
  start_guide
  win=$(wait_window "$main_title")
  press "$win" Down
  box=$(wait_window '^guide$')
  /usr/bin/python3 "$(dirname "$0")/observe.py" shows "Couldn't find Game Modes.bmp" || fail "not the portrait's message"
  hostile=$(peak_kib "$guide_pid")
  echo "peak RSS: $usual KiB with the portrait, $hostile KiB with a 1 KB file declaring 8192 x 8192"
  [ $((hostile - usual)) -le $((64 * 1024)) ] || fail "the file cost $(( (hostile - usual) / 1024 )) MiB"
  press "$box" Return
  no_window '^guide$' 0.3
  kill -0 "$guide_pid" || fail "the guide ended"
  press "$win" Escape
  expect_exit || fail "exit status"
  ;;
screen-reader)
  start_atspi
  start_guide
  /usr/bin/python3 "$(dirname "$0")/a11y.py" || fail "what a screen reader hears"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
