#!/usr/bin/env bash
# Every file the painting step wrote (its stamp lists them) is an output the
# Ninja build knows of, so that a deleted picture is painted again by the next
# build. Usage: declared_pictures.sh NINJA BUILD_DIR BIN_DIR_IN_BUILD STAMP
set -euo pipefail
ninja=$1 build=$2 bin=$3 stamp=$4
targets=$("$ninja" -C "$build" -t targets all)
files=0 missing=0
while IFS= read -r file; do
  [ -n "$file" ] || continue
  files=$((files + 1))
  if ! grep -qxF "$bin/$file: CUSTOM_COMMAND" <<<"$targets"; then
    echo "not an output of the build: $bin/$file"
    missing=$((missing + 1))
  fi
done <"$stamp"
[ "$files" -gt 0 ] || { echo "the stamp lists no files"; exit 1; }
[ "$missing" -eq 0 ] || exit 1
echo "$files picture files, each an output of the build"
