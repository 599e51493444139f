#!/usr/bin/env bash
# Start-up, memory, idle and choice benchmark of the guide beside its floor
# (bench/floor_window: a plain Qt window doing the same visible work), in
# interleaved rounds on a private Xvfb, in two settings:
#   bare     no session bus, no accessibility, no sound server, no desktop;
#   desktop  a private session bus (dbus-run-session) with at-spi-bus-launcher
#            running, QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1,
#            XDG_CURRENT_DESKTOP=GNOME, and a private PulseAudio server with a
#            null sink, so that the first choice's sound really plays.
# Each round runs each program RUNS times, the two taking turns: RUNS-1 short
# runs (exec to first paint) and one long run (Down pressed at 1 s, the first choice with its
# sound; VmHWM read at 5 s; CPU use over the next 3 s). Then, per setting, two
# tours of every roster and topic step through real key presses, guide and
# floor, and of the same steps in bench/null_window, where Down only refills
# one rectangle: the measuring method's own floor.
# Builds what it needs in build/ (the default preset) and prints one table.
# Usage: bench/startup.sh [ROUNDS] [RUNS]        (default 6 rounds x 5 runs)
#        BENCH_KEEP=FOLDER bench/startup.sh ...   also keeps the raw figures
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench=$root/build/bench
guide=$root/build/bin/guide
floor=$bench/floor_window
null=$bench/null_window
probe=$bench/xprobe
fail() { echo "startup.sh: $*" >&2; exit 1; }
source "$root/bench/common.sh"
source "$root/tests/support/pulse.sh"

# One setting, inside its own environment: bench/startup.sh --setting NAME OUT ROUNDS RUNS
if [ "${1:-}" = --setting ]; then
  setting=$2 out=$3 rounds=$4 runs=$5
  declare -A programs=([guide]=$guide [floor]=$floor)
  if [ "$setting" = desktop ]; then
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    trap 'kill ${pulse_pid:-} "$launcher" 2>/dev/null || true; wait 2>/dev/null || true' EXIT
    start_null_pulse "$out/pulse" bench
    for _ in $(seq 50); do
      dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
      sleep 0.1
    done
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 \
      || fail "the accessibility bus did not start"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CURRENT_DESKTOP=GNOME
  else
    use_bare_setting "$out"
  fi
  for r in $(seq "$rounds"); do
    # Run by run, guide and floor take turns, and which goes first alternates.
    if [ $((r % 2)) -eq 1 ]; then order="guide floor"; else order="floor guide"; fi
    for _ in $(seq $((runs - 1))); do
      for name in $order; do
        "$probe" start -- "${programs[$name]}" >>"$out/$setting.$name.short" 2>>"$out/$setting.log"
      done
    done
    for name in $order; do
      "$probe" start --key-at 1000 --hwm-at 5000 --idle-ms 3000 -- "${programs[$name]}" \
        >>"$out/$setting.$name.long" 2>>"$out/$setting.log"
    done
    echo "# $setting: round $r of $rounds done" >&2
  done
  programs[null]=$null
  for name in guide floor null; do
    "$probe" choices --tours 2 -- "${programs[$name]}" >"$out/$setting.$name.choices" 2>>"$out/$setting.log"
  done
  exit 0
fi

rounds=${1:-6}
runs=${2:-5}
[ "$runs" -ge 1 ] || { echo "startup.sh: RUNS must be at least 1" >&2; exit 2; }
bash "$root/scripts/deps.sh" test
(cd "$root" && cmake --preset default >/dev/null && cmake --build --preset default --target guide floor_window null_window xprobe >/dev/null)

out=$(mktemp -d /tmp/guide-bench.XXXXXX)
work=$out
source "$root/tests/support/x11.sh"
cleanup() {
  stop_xvfb
  # BENCH_KEEP=FOLDER keeps every run's raw figures.
  if [ -n "${BENCH_KEEP:-}" ]; then mkdir -p "$BENCH_KEEP" && cp "$out"/*.short "$out"/*.long "$out"/*.choices "$out"/*.log "$BENCH_KEEP"/ 2>/dev/null || true; fi
  rm -rf "$out"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
use_private_display "$out"

self=$root/bench/startup.sh
env -u DBUS_SESSION_BUS_ADDRESS bash "$self" --setting bare "$out" "$rounds" "$runs"
dbus-run-session -- bash "$self" --setting desktop "$out" "$rounds" "$runs"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.3f\n", a / b }'; }

echo "# bench/startup.sh $(date -u +%Y-%m-%d), $(nproc) cores, $rounds rounds x $runs runs, $(uname -m)"
echo
echo "| setting | program | map ms | first paint ms | CPU ms to first paint | peak RSS MiB (5 s) | idle % of one core |"
echo "|---|---|---|---|---|---|---|"
for setting in bare desktop; do
  declare -A fig=()
  for name in guide floor; do
    files=("$out/$setting.$name.short" "$out/$setting.$name.long")
    fig[$name.map]=$(median 1 "${files[@]}")
    fig[$name.paint]=$(median 2 "${files[@]}")
    fig[$name.cpu]=$(median 5 "${files[@]}")
    fig[$name.rss]=$(median 3 "$out/$setting.$name.long")
    fig[$name.idle]=$(awk -v v="$(median 4 "$out/$setting.$name.long")" 'BEGIN { if (v == "-") print "-"; else printf "%.2f\n", v }')
    echo "| $setting | $name | ${fig[$name.map]} | ${fig[$name.paint]} | ${fig[$name.cpu]} | ${fig[$name.rss]} | ${fig[$name.idle]} |"
  done
  echo "| $setting | guide / floor | $(ratio "${fig[guide.map]}" "${fig[floor.map]}") | $(ratio "${fig[guide.paint]}" "${fig[floor.paint]}") | $(ratio "${fig[guide.cpu]}" "${fig[floor.cpu]}") | $(ratio "${fig[guide.rss]}" "${fig[floor.rss]}") | |"
  unset fig
done
echo
echo "| setting | choice (key press to repainted page) | steps | guide median ms | floor median ms | ratio | guide p99 ms | floor p99 ms | guide max ms | null window median ms |"
echo "|---|---|---|---|---|---|---|---|---|---|"
# field F (name=value) of the summary line of KIND in FILE
summary() { awk -v k="$2" -v f="$3" '$1 == "#" && $2 == k { split($f, kv, "="); print kv[2] }' "$1"; }
for setting in bare desktop; do
  g=$out/$setting.guide.choices f=$out/$setting.floor.choices z=$out/$setting.null.choices
  for kind in roster topic all; do
    label="$kind step"; [ "$kind" = all ] && label="every step"
    echo "| $setting | $label | $(summary "$g" $kind 3) | $(summary "$g" $kind 4) | $(summary "$f" $kind 4) |" \
         "$(ratio "$(summary "$g" $kind 4)" "$(summary "$f" $kind 4)") | $(summary "$g" $kind 5) | $(summary "$f" $kind 5) | $(summary "$g" $kind 6) | $(summary "$z" $kind 4) |"
  done
done
for setting in bare desktop; do
  for name in guide floor null; do
    grep -h '^# failures' "$out/$setting.$name.choices" | sed "s/^# /# $setting, $name: /"
  done
done
