#!/usr/bin/env bash
# Installs the Debian packages the guide needs, only those that are missing.
# Usage: deps.sh build   (what building and running the guide needs)
#        deps.sh package (that, plus what building its Debian package needs)
#        deps.sh test    (all that, plus what the test suite and benchmarks drive)
set -euo pipefail

build_pkgs=(g++ cmake ninja-build pkg-config qt6-base-dev libpulse-dev qt6-svg-dev
            libsndfile1-dev libgl-dev fonts-liberation)
package_pkgs=(build-essential dpkg-dev debhelper lintian)
test_pkgs=(libgtest-dev xvfb xauth xdotool x11-utils pulseaudio pulseaudio-utils
           at-spi2-core python3-pyatspi dbus-daemon
           libx11-dev libxdamage-dev libxfixes-dev libxres-dev libxtst-dev make gcc
           desktop-file-utils appstream qt6-wayland weston man-db
           clang libclang-rt-14-dev)

want=("${build_pkgs[@]}")
case ${1:-build} in
  package) want+=("${package_pkgs[@]}") ;;
  test) want+=("${package_pkgs[@]}" "${test_pkgs[@]}") ;;
esac

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q -o DPkg::Lock::Timeout=600
"${sudo[@]}" apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
