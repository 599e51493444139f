# Shell helpers shared by the end-to-end and install checks and the
# benchmarks: a private Xvfb, and waiting for the guide's windows on it and
# for its end. The sourcing script defines fail, work (its scratch folder),
# pids (what its cleanup kills) and guide_pid, and calls stop_xvfb from its
# cleanup.

xvfb_pid=

# Starts the server and exports DISPLAY. An X server resets itself whenever
# its last client goes; a client that connects during the reset is turned
# away, and the checks' short-lived xdotool calls make such moments often
# enough for the guide to meet one at its start. -noreset keeps the server
# up throughout.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
       3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 400); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# Stops the server, if it runs, and waits until it is gone.
stop_xvfb() {
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}

# Waits for a visible window whose name matches the pattern; prints its id.
wait_window() {
  local pattern=$1 id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$guide_pid" 2>/dev/null || fail "the guide exited while waiting for '$pattern': $(cat "$work/guide.log")"
    sleep 0.05
  done
  fail "no window '$pattern'"
}

# Fails when a window whose name matches shows within the given seconds.
no_window() {
  local pattern=$1
  sleep "${2:-0.5}"
  [ -z "$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null || true)" ] \
    || fail "unexpected window '$pattern': $(cat "$work/guide.log")"
}

# Waits up to 5 s for the guide to end; returns its exit status.
expect_exit() {
  for _ in $(seq 100); do
    kill -0 "$guide_pid" 2>/dev/null || { wait "$guide_pid"; return $?; }
    sleep 0.05
  done
  fail "the guide did not end"
}
