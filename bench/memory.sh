#!/usr/bin/env bash
# Where the guide's peak resident memory goes, beside its floor: the resident
# size of each mapping (a library, the program, [heap], [anon], [stack]) read
# from /proc/PID/smaps just before the 5-s peak that bench/startup.sh reports,
# in its bare setting (private Xvfb, no session bus, no sound server; Down
# pressed at 1 s, the first choice with its sound). Medians of RUNS runs each,
# guide and floor taking turns; the mappings that differ by 8 KiB or more,
# largest difference first.
# Usage: bench/memory.sh [RUNS]        (default 5)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-5}
[ "$runs" -ge 1 ] || { echo "memory.sh: RUNS must be at least 1" >&2; exit 2; }
bash "$root/scripts/deps.sh" test
(cd "$root" && cmake --preset default >/dev/null && cmake --build --preset default --target guide floor_window xprobe >/dev/null)
probe=$root/build/bench/xprobe
declare -A programs=([guide]=$root/build/bin/guide [floor]=$root/build/bench/floor_window)

out=$(mktemp -d /tmp/guide-memory.XXXXXX)
work=$out
fail() { echo "memory.sh: $*" >&2; exit 1; }
source "$root/tests/support/x11.sh"
source "$root/bench/common.sh"
trap 'stop_xvfb; rm -rf "$out"' EXIT
trap 'exit 130' INT TERM HUP
use_private_display "$out"
use_bare_setting "$out"

for r in $(seq "$runs"); do
  for name in guide floor; do
    "$probe" start --key-at 1000 --hwm-at 5000 --idle-ms 0 -- "${programs[$name]}" >>"$out/$name.hwm" 2>>"$out/log" &
    started=$(date +%s%N)
    child=
    for _ in $(seq 200); do
      child=$(cat "/proc/$!/task/$!/children" 2>/dev/null || true)
      child=${child%% *}
      [ -n "$child" ] && break
      sleep 0.01
    done
    [ -n "$child" ] || fail "no program process under xprobe"
    # Resident memory only grows over these 5 s: just before the peak is read
    # is the peak.
    sleep "$(awk -v s="$started" -v n="$(date +%s%N)" 'BEGIN { printf "%.3f", 4.85 - (n - s) / 1e9 }')"
    cp "/proc/$child/smaps" "$out/$name.$r.smaps"
    wait $! || fail "xprobe failed: $(cat "$out/log")"
  done
done

# name and Rss (KiB) per mapping of one smaps file, summed per name
per_mapping() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / { n = $6; sub(/.*\//, "", n); if (n == "") n = "[anon]"; next }
       /^Rss:/ { rss[n] += $2 } END { for (n in rss) print n, rss[n] }' "$1"
}
for name in guide floor; do
  for f in "$out/$name".*.smaps; do per_mapping "$f" | sed "s/^/$name /"; done
done | awk -v runs="$runs" '
  { v[$1, $2, ++c[$1, $2]] = $3; names[$2] = 1 }
  function median(p, n,   i, j, t, a, k) {
    k = 0; for (i = 1; i <= runs; i++) a[++k] = ((p, n, i) in v) ? v[p, n, i] : 0
    for (i = 2; i <= k; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
  }
  END {
    for (n in names) { g = median("guide", n); f = median("floor", n); tg += g; tf += f
      if (g - f >= 8 || f - g >= 8) printf "%+8.0f %8.0f %8.0f  %s\n", g - f, g, f, n }
    printf "%+8.0f %8.0f %8.0f  (sum of the medians)\n", tg - tf, tg, tf > "/dev/stderr"
  }' 2>"$out/sum" | sort -k1,1gr >"$out/table"

echo "# bench/memory.sh $(date -u +%Y-%m-%d), bare setting, $runs runs each; peak RSS (VmHWM at 5 s): guide $(median 3 "$out/guide.hwm") MiB, floor $(median 3 "$out/floor.hwm") MiB"
echo
echo "| guide - floor KiB | guide KiB | floor KiB | mapping |"
echo "|---|---|---|---|"
awk '{ printf "| %s | %s | %s | %s |\n", $1, $2, $3, $4 }' "$out/table"
awk '{ printf "| %s | %s | %s | %s %s %s %s |\n", $1, $2, $3, $4, $5, $6, $7 }' "$out/sum"
