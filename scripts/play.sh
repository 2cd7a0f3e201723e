#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: in a window when there is a display,
# otherwise a headless tour. Arguments are passed to the game. PUP_HEADLESS=1 asks for the tour;
# PUP_SKIP_BUILD=1 starts what was built before.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${PUP_SKIP_BUILD:-0}" != 1 ]; then
  "$here/scripts/setup-deps.sh"
  "$here/scripts/build.sh" -DPUP_BUILD_TESTS=OFF -DPUP_BUILD_BENCH=OFF
fi
game="${BUILD_DIR:-$here/build}/src/pupteria"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${PUP_HEADLESS:-0}" != 1 ]; then
  errors="$(mktemp)"
  # The game's errors go to the terminal as they come and are kept to see why it ended.
  set +e
  { "$game" "$@" 2>&1 1>&3 3>&- | tee "$errors" >&2; status=${PIPESTATUS[0]}; } 3>&1
  set -e
  # Only a display that cannot be opened (or a build without a window backend) falls back to the
  # tour; any other end, a bad argument included, is the game's answer.
  if [ $status -ne 2 ] || ! grep -q "No display found" "$errors"; then
    rm -f "$errors"
    exit $status
  fi
  rm -f "$errors"
fi
trace="${TMPDIR:-/tmp}/tour.trace.jsonl"
echo "No display found: running a headless tour; what happened is written to $trace."
exec "$game" --headless --script "$here/scripts/tour.script" --trace "$trace" "$@"
