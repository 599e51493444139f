#!/usr/bin/env bash
# Checks of the installed guide: usage install.sh CASE BUILD_DIR
#   layout      cmake --install into a fresh prefix gives the program folder,
#               the links, and a desktop entry and metainfo that validate
#   launcher    the installed launcher, started from /, on a private Xvfb
#   no-display  no display to open: one line on stderr, status 1
#   wayland     the installed launcher under a headless Weston
#   deb         scripts/make-deb builds a package that lintian accepts
set -euo pipefail
case_name=$1
build=$(cd "$2" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  stop_xvfb
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
source "$source_dir/tests/support/x11.sh"

id=org.example.BrawlmereGuide
pkg=brawlmere2-guide
main_title='Brawlmere 2  Character Guide'
prefix=$work/prefix
launcher=$prefix/bin/$pkg

install_guide() {
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "install: $(cat "$work/install.log")"
}

entry_key() {  # the value of KEY in the installed desktop entry
  sed -n "s/^$1=//p" "$prefix/share/applications/$id.desktop"
}

png_size() {  # prints "W H" of a PNG file
  python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); assert d[:8]==b"\x89PNG\r\n\x1a\n"; print(*struct.unpack(">II", d[16:24]))' "$1"
}

start_launcher() {
  (cd / && exec "$launcher" >"$work/guide.log" 2>&1) &
  guide_pid=$!
  pids+=("$guide_pid")
}

no_message_box() { no_window '^guide$' "${1:-0.4}"; }

unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export PULSE_SERVER="unix:$work/no-such-socket"   # choices are silent

case $case_name in
layout)
  install_guide
  dir=$prefix/lib/$pkg
  [ -x "$dir/guide" ] && [ -f "$dir/libguide_audio.so" ] || fail "no program or audio module in $dir"
  for link in "$dir/pics:../../share/$pkg/pics" "$dir/audio:../../share/$pkg/audio" \
              "$launcher:../lib/$pkg/guide"; do
    [ "$(readlink "${link%%:*}")" = "${link#*:}" ] || fail "${link%%:*} -> $(readlink "${link%%:*}"), not ${link#*:}"
  done
  [ -f "$dir/pics/portrets/About.bmp" ] && [ -f "$dir/audio/sel1.wav" ] && [ -f "$dir/audio/sel2.wav" ] \
    || fail "the pictures or sounds are not reached through the program folder"
  # Every picture the build painted is installed.
  (cd "$build/bin/pics" && find . -type f | sort) >"$work/built"
  (cd "$prefix/share/$pkg/pics" && find . -type f | sort) >"$work/installed"
  diff -u "$work/built" "$work/installed" >&2 || fail "the installed pictures differ from the built ones"
  out=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  out=$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) || fail "appstreamcli: $out"
  [ "$(entry_key Name)" = "Brawlmere 2 Character Guide" ] || fail "Name is '$(entry_key Name)'"
  [ "$(entry_key Icon)" = "$id" ] && [ "$(entry_key Exec)" = "$pkg" ] || fail "Icon or Exec"
  for size in 16 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [ "$(png_size "$icon")" = "$size $size" ] || fail "$icon is not $size x $size"
  done
  grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
  # The screenshot the metainfo names is installed, at the size it states.
  meta=$prefix/share/metainfo/$id.metainfo.xml
  shot=$prefix/share/$pkg/screenshots/$(sed -n 's|.*<image[^>]*>.*/\([^/<]*\)</image>.*|\1|p' "$meta")
  [ -f "$shot" ] || fail "the metainfo's screenshot is not installed ($shot)"
  w=$(sed -n 's|.*<image[^>]*width="\([0-9]*\)".*|\1|p' "$meta")
  h=$(sed -n 's|.*<image[^>]*height="\([0-9]*\)".*|\1|p' "$meta")
  [ "$(png_size "$shot")" = "$w $h" ] || fail "the screenshot is $(png_size "$shot"), the metainfo says $w $h"
  grep -q "<binary>$pkg</binary>" "$meta" || fail "the metainfo does not name the launcher"
  [ -f "$prefix/share/man/man6/$pkg.6" ] || fail "no manual page"
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/$pkg.6" 2>&1 >/dev/null) || true
  [ -z "$out" ] || fail "man: $out"
  ;;
launcher)
  install_guide
  start_xvfb
  start_launcher
  win=$(wait_window "^$main_title\$")
  no_message_box
  class=$(xprop -id "$win" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\(.*\)", "\(.*\)"$/\1 \2/p')
  wanted=$(entry_key StartupWMClass)
  [ "$class" = "$wanted $wanted" ] || fail "WM_CLASS is '$class', the entry says StartupWMClass=$wanted"
  # Pictures and sounds through the links: a few roster and topic choices.
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  for key in Down Down Down Tab Down Down Tab Down; do xdotool key "$key"; sleep 0.15; done
  no_message_box 0.5
  xdotool key Escape
  expect_exit || fail "exit status $?"
  ;;
no-display)
  install_guide
  # Neither variable set; an X display that is not there; a Wayland socket
  # that is not there.
  mkdir -m 700 "$work/runtime"
  for display in none ":$((4000 + RANDOM % 1000))" wayland; do
    rc=0
    case $display in
    none) (cd / && exec env -u DISPLAY -u WAYLAND_DISPLAY "$launcher") >"$work/out" 2>"$work/err" || rc=$? ;;
    wayland) (cd / && exec env -u DISPLAY XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=no-such-socket \
                "$launcher") >"$work/out" 2>"$work/err" || rc=$? ;;
    *) (cd / && exec env -u WAYLAND_DISPLAY DISPLAY="$display" "$launcher") >"$work/out" 2>"$work/err" || rc=$? ;;
    esac
    [ "$rc" = 1 ] || fail "status $rc with display '$display' (stderr: $(cat "$work/err"))"
    [ ! -s "$work/out" ] || fail "stdout: $(cat "$work/out")"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "stderr is not one line: $(cat "$work/err")"
    grep -q '^guide: cannot open a display: .' "$work/err" || fail "stderr: $(cat "$work/err")"
  done
  ;;
wayland)
  install_guide
  unset DISPLAY
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  weston --backend=headless-backend.so --socket=guide-wl --idle-time=0 >"$work/weston.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/guide-wl" ] && break; sleep 0.05; done
  [ -S "$XDG_RUNTIME_DIR/guide-wl" ] || fail "weston did not start: $(cat "$work/weston.log")"
  export WAYLAND_DISPLAY=guide-wl WAYLAND_DEBUG=client
  start_launcher
  # The protocol log shows the window as the compositor gets it: its title,
  # its app id, and a buffer committed after the compositor's configure.
  for _ in $(seq 200); do
    grep -q 'wl_surface@[0-9]*\.attach' "$work/guide.log" && break
    kill -0 "$guide_pid" 2>/dev/null || fail "the guide exited: $(grep -v '^\[' "$work/guide.log" | head)"
    sleep 0.05
  done
  sleep 0.5
  kill -0 "$guide_pid" 2>/dev/null || fail "the guide exited: $(grep -v '^\[' "$work/guide.log" | head)"
  grep -q "xdg_toplevel@[0-9]*\.set_title(\"$main_title\")" "$work/guide.log" || fail "no main window"
  grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$id\")" "$work/guide.log" || fail "app id: $(grep -o 'set_app_id([^)]*)' "$work/guide.log")"
  grep -q 'xdg_surface@[0-9]*\.ack_configure' "$work/guide.log" || fail "the window was never configured"
  grep -q 'wl_surface@[0-9]*\.attach' "$work/guide.log" || fail "the window never showed"
  ! grep -q 'set_title("guide")' "$work/guide.log" || fail "a message box came up"
  kill "$guide_pid"
  ;;
deb)
  # A copy of the tree, so that the package build is this test's alone.
  mkdir "$work/src"
  tar -C "$source_dir" --exclude=./.git --exclude=./build --exclude='./build-*' -cf - . | tar -C "$work/src" -xf -
  deb=$(bash "$work/src/scripts/make-deb" | tail -n1)
  [ -f "$deb" ] || fail "make-deb printed '$deb'"
  dpkg-deb -c "$deb" >"$work/contents"
  for path in ./usr/games/$pkg ./usr/lib/$pkg/guide ./usr/lib/$pkg/libguide_audio.so \
              ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
              ./usr/share/doc/$pkg/copyright ./usr/share/doc/$pkg/changelog.gz \
              ./usr/share/man/man6/$pkg.6.gz ./usr/share/$pkg/pics/portrets/About.bmp; do
    grep -q " $path\( \|$\)" "$work/contents" || fail "the package lacks $path"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  for want in libqt6widgets6 libpulse0 libsndfile1 fonts-liberation; do
    [[ $depends == *"$want"* ]] || fail "Depends lacks $want: $depends"
  done
  [ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
  mkdir "$work/unpacked" && dpkg-deb -x "$deb" "$work/unpacked"
  for elf in "$work/unpacked/usr/lib/$pkg/guide" "$work/unpacked/usr/lib/$pkg/libguide_audio.so"; do
    ! readelf -S "$elf" | grep -q '\.debug_info' || fail "$elf is not stripped"
  done
  lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || fail "lintian: $(cat "$work/lintian")"
  ! grep -q '^[EW]:' "$work/lintian" || fail "lintian: $(cat "$work/lintian")"
  cat "$work/lintian"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
