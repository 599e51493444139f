# A private PulseAudio server with one null sink, shared by the end-to-end
# checks and the start-up benchmark. The sourcing script defines fail.

# start_null_pulse FOLDER SINK: the server with its home, runtime folder and
# socket in FOLDER and a null sink named SINK, logging to FOLDER.log. Exports
# PULSE_SERVER, sets pulse_pid, and fails unless the server answers within
# 5 s.
start_null_pulse() {
  local dir=$1 sink=$2
  mkdir -p "$dir/run"
  (export HOME=$dir XDG_CONFIG_HOME=$dir/config XDG_RUNTIME_DIR=$dir PULSE_RUNTIME_PATH=$dir/run
   exec pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --realtime=no --high-priority=no \
     --use-pid-file=no --log-level=error -L "module-null-sink sink_name=$sink" \
     -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/native") >"$dir.log" 2>&1 &
  pulse_pid=$!
  export PULSE_SERVER=unix:$dir/native
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 || fail "pulseaudio did not start: $(cat "$dir.log")"
}
