#!/usr/bin/env bash
# Start-up benchmark: time from exec to the first paint of the guide's main
# window, beside the floor of a bare Qt window with the same controls, in
# interleaved rounds on one private Xvfb. Needs a built tree (build/).
# Usage: bench/startup.sh [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-5}
tool_src=$root/../shared/tools/firstpaint
tool=$root/build/bench/firstpaint
if [ ! -x "$tool/firstpaint" ]; then
  rm -rf "$tool"; cp -r "$tool_src" "$tool"; make -s -C "$tool" >/dev/null
fi
script=$(mktemp)
trap 'rm -f "$script"' EXIT
# A pixel of the left margin, in window blue (16, 32, 96), painted with the
# whole first frame in both programs.
cat >"$script" <<EOS
set -e
for r in \$(seq $rounds); do
  echo "# round \$r: guide"
  "$tool/firstpaint" --runs 5 --warmup 1 --at 3,300 --rgb 102060 -- "$root/build/bin/guide" | grep -E '^(median|run)'
  echo "# round \$r: bare window"
  "$tool/firstpaint" --runs 5 --warmup 1 --at 3,300 --rgb 102060 -- "$root/build/bench/bare_window" | grep -E '^(median|run)'
done
EOS
PULSE_SERVER=unix:/nonexistent QT_QPA_PLATFORM=xcb "$tool/firstpaint-xvfb" --run bash "$script"
