#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit and whole-game tests
# of the regular build, then the same tests and the fuzz smoke runs in a clang build with
# AddressSanitizer and UndefinedBehaviorSanitizer. PUP_SKIP_SANITIZE=1 skips the second build.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup-deps.sh"
jobs="$(nproc 2>/dev/null || echo 2)"

echo "== build"
BUILD_DIR="${BUILD_DIR:-$here/build}" "$here/scripts/build.sh"
echo "== tests"
ctest --test-dir "${BUILD_DIR:-$here/build}" --output-on-failure -j "$jobs" --timeout 600

if [ "${PUP_SKIP_SANITIZE:-0}" != 1 ]; then
  echo "== tests and fuzz smoke runs under AddressSanitizer and UndefinedBehaviorSanitizer (clang)"
  san="$here/build-san"
  CC=clang CXX=clang++ BUILD_DIR="$san" BUILD_TYPE=RelWithDebInfo "$here/scripts/build.sh" \
    -DPUP_SANITIZE=ON -DPUP_BUILD_FUZZ=ON -DPUP_BUILD_BENCH=OFF -DPUP_BUILD_SDL=OFF
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$san" --output-on-failure -j "$jobs" --timeout 900
fi
