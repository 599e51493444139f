# Shell helpers shared by bench/startup.sh and bench/memory.sh.

# Qt on the private Xvfb (tests/support/x11.sh's start_xvfb), with a runtime
# folder of its own under FOLDER.
use_private_display() {
  start_xvfb
  export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$1/run
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
}

# The bare setting: no session bus, no accessibility, no sound server, no
# desktop. An unset bus address would make libdbus start a bus through X11
# autolaunch, so it names a socket in FOLDER that is never there.
use_bare_setting() {
  unset XDG_CURRENT_DESKTOP QT_LINUX_ACCESSIBILITY_ALWAYS_ON
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$1/no-session-bus PULSE_SERVER=unix:/nonexistent
}

# Median of column C of the given files, to two decimals; "-" entries are
# skipped, and no entries at all give "-".
median() {
  local c=$1; shift
  { cat "$@" 2>/dev/null || true; } | awk -v c="$c" '$c != "-" { print $c }' | sort -g |
    awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) printf "%.2f\n", v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
