#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit, whole-game and window
# tests of a g++ build, then the same tests and the fuzz smoke runs in a clang build with
# AddressSanitizer and UndefinedBehaviorSanitizer. PUP_SKIP_SANITIZE=1 skips the second build.
# Both builds use light optimisation: they exist to run tests, and compile time is what counts.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup-deps.sh"
jobs="$(nproc 2>/dev/null || echo 2)"
test_build="${BUILD_DIR:-$here/build-test}"

echo "== build (g++)"
BUILD_DIR="$test_build" BUILD_TYPE=Release "$here/scripts/build.sh" -DPUP_WERROR=ON \
  -DCMAKE_CXX_FLAGS_RELEASE=-O1 -DCMAKE_C_FLAGS_RELEASE=-O1
echo "== tests"
ctest --test-dir "$test_build" --output-on-failure -j "$jobs" --timeout 600

if [ "${PUP_SKIP_SANITIZE:-0}" != 1 ]; then
  echo "== tests and fuzz smoke runs under AddressSanitizer and UndefinedBehaviorSanitizer (clang)"
  san="$here/build-san"
  CC=clang CXX=clang++ BUILD_DIR="$san" BUILD_TYPE=Debug "$here/scripts/build.sh" \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -gline-tables-only" "-DCMAKE_C_FLAGS_DEBUG=-O0 -gline-tables-only" \
    -DPUP_WERROR=ON -DPUP_SANITIZE=ON -DPUP_BUILD_FUZZ=ON -DPUP_BUILD_BENCH=OFF -DPUP_BUILD_SDL=OFF
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$san" --output-on-failure -j "$jobs" --timeout 900
fi
