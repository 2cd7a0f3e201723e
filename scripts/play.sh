#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: in a window when there is a display,
# otherwise a headless tour. Arguments are passed to the game.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup-deps.sh"
"$here/scripts/build.sh" -DPUP_BUILD_TESTS=OFF -DPUP_BUILD_BENCH=OFF
game="${BUILD_DIR:-$here/build}/src/pupteria"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && "$game" --help >/dev/null 2>&1 && [ "${PUP_HEADLESS:-0}" != 1 ]; then
  status=0
  "$game" "$@" || status=$?
  # A build without a window backend says so and exits 2: fall back to the tour.
  [ $status -ne 2 ] && exit $status
fi
echo "No display found: running a headless tour (see tour.trace.jsonl for what happened)."
exec "$game" --headless --script "$here/scripts/tour.script" --trace "${TMPDIR:-/tmp}/tour.trace.jsonl" "$@"
