#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (unit, whole-game, fuzz smoke
# runs), then a sanitizer build of the tests. PUP_SKIP_SANITIZE=1 skips the sanitizer pass.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup-deps.sh"
jobs="$(nproc 2>/dev/null || echo 2)"

echo "== build"
BUILD_DIR="${BUILD_DIR:-$here/build}" "$here/scripts/build.sh"
echo "== tests"
ctest --test-dir "${BUILD_DIR:-$here/build}" --output-on-failure -j "$jobs" --timeout 600

echo "== fuzz smoke runs (clang, libFuzzer)"
fuzz="$here/build-fuzz"
CC=clang CXX=clang++ cmake -S "$here" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPUP_BUILD_FUZZ=ON -DPUP_BUILD_TESTS=OFF -DPUP_BUILD_BENCH=OFF -DPUP_BUILD_SDL=OFF >/dev/null
cmake --build "$fuzz" -j "$jobs" --target fuzz_all
ctest --test-dir "$fuzz" --output-on-failure -j "$jobs" --timeout 300

if [ "${PUP_SKIP_SANITIZE:-0}" != 1 ]; then
  echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  BUILD_DIR="$here/build-asan" BUILD_TYPE=Debug "$here/scripts/build.sh" -DPUP_SANITIZE=ON \
    -DPUP_BUILD_BENCH=OFF -DPUP_BUILD_FUZZ=OFF
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$here/build-asan" --output-on-failure -j "$jobs" --timeout 900
fi
