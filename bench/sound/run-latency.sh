#!/usr/bin/env bash
# Plays the selection sounds through the audio module on a private PulseAudio
# server with a null sink, records the sink's monitor with parec and reports
# the delay from each play() to its first audible sample.
# Usage: bench/sound/run-latency.sh [plays] [build folder]   (default 10, build)
set -euo pipefail
plays=${1:-10}
build=$(cd "${2:-$(dirname "$0")/../../build}" && pwd)
bench=$build/bench/sound_latency
[ -x "$bench" ] || { echo "build sound_latency first: cmake --build build --target sound_latency" >&2; exit 1; }

tmp=$(mktemp -d /tmp/guide-pulse.XXXXXX)
# The server's state, cookie and socket all stay in the temporary folder.
export HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp PULSE_RUNTIME_PATH=$tmp/run
mkdir -p "$PULSE_RUNTIME_PATH"
pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --realtime=no --high-priority=no \
  --use-pid-file=no --log-level=error \
  -L 'module-null-sink sink_name=guide' \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$tmp/native" 2>"$tmp/pulse.log" &
server=$!
cleanup() { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$tmp"; }
trap cleanup EXIT
export PULSE_SERVER=unix:$tmp/native

for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "pulseaudio did not start:" >&2; cat "$tmp/pulse.log" >&2; exit 1; }

"$bench" "$plays" < <(parec -d guide.monitor --raw --format=s16le --rate=44100 --channels=1 \
                           --latency-msec=5 2>"$tmp/parec.log")
