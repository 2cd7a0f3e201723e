#!/usr/bin/env bash
# The kill test: ends the game with SIGKILL at random moments while it starts and saves over and
# over, and checks after every kill that the player's files are whole (never torn, never lost,
# play time never going back) and that the next start leaves no temporary file behind.
# Not part of CI: a thousand kills take a few minutes.
#
#   scripts/kill-test.sh [KILLS] [GAME]      defaults: 1000 and build/src/pupteria
#
# Prints one line of counts and ends with status 1 when any file was torn or lost or a temporary
# outlived the next start.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kills="${1:-1000}"
game="${2:-$here/build/src/pupteria}"
[ -x "$game" ] || { echo "kill-test: no game at '$game' (build it, or name it)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
save="$work/save"
mkdir -p "$save"

# Every pause saves the game, and the preferences when they changed.
for _ in $(seq 1000); do printf 'pause\nresume\nframes 1\n'; done >"$work/saves.script"

cat >"$work/check.py" <<'EOF'
# Checks the save folder after a kill: prints the savegame's play time, or what is wrong.
import json, os, re, sys

folder, last = sys.argv[1], float(sys.argv[2])
problems = []

def play_time(name):
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        problems.append(name + " is missing")
        return None
    data = open(path, "rb").read()
    if data[:2] != b"\xff\xfe":
        problems.append(name + " has no byte-order mark (%d bytes)" % len(data))
        return None
    try:
        lines = data[2:].decode("utf-16-le").split("\n")
    except UnicodeDecodeError:
        problems.append(name + " is not UTF-16 text")
        return None
    numbers = re.compile(r"-?\d+")
    if (len(lines) != 8 or lines[0] != "8"
            or not all(numbers.fullmatch(f) for f in lines[1].split("|"))):
        problems.append(name + " is torn: %r" % lines)
        return None
    return float(lines[7])

now = play_time("savegame.txt")
before = play_time("savegame.txt.bak")
if now is not None and now + 1e-3 < last:
    problems.append("the play time went back from %g to %g" % (last, now))
if now is not None and before is not None and before > now + 1e-3:
    problems.append("the backup is newer than the savegame")
for name in ("preferences.json", "preferences.json.bak"):
    path = os.path.join(folder, name)
    if os.path.exists(path):
        try:
            json.load(open(path))
        except ValueError as e:
            problems.append(name + " is torn: %s" % e)
problems += ["kept aside as damaged: " + n for n in os.listdir(folder) if ".damaged-" in n]
if problems:
    print("; ".join(problems))
    sys.exit(1)
print(now)
EOF

run() { "$game" --headless --save-dir "$save" "$@"; }
temporaries() { find "$save" -maxdepth 1 -name '.*.tmp*' | wc -l; }

run --frames 10 >"$work/first.log" 2>&1 || { echo "kill-test: the first run failed:" >&2; cat "$work/first.log" >&2; exit 1; }
last="$(python3 "$work/check.py" "$save" 0)" || { echo "kill-test: the first run left: $last" >&2; exit 1; }

torn=0 leftTemporaries=0 outlived=0
for ((k = 1; k <= kills; ++k)); do
    # The game itself in the background, not a subshell around it: the kill must reach it.
    "$game" --headless --save-dir "$save" --script "$work/saves.script" >/dev/null 2>&1 &
    pid=$!
    ms=$((RANDOM % 1200))
    sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if result="$(python3 "$work/check.py" "$save" "$last")"; then
        last="$result"
    else
        torn=$((torn + 1))
        echo "kill $k: $result" >&2
        find "$save" -maxdepth 1 -name '*.damaged-*' -delete
    fi
    if [ "$(temporaries)" -gt 0 ]; then
        leftTemporaries=$((leftTemporaries + 1))
        run --frames 1 >/dev/null 2>&1 || true
        if [ "$(temporaries)" -gt 0 ]; then
            outlived=$((outlived + 1))
            echo "kill $k: temporaries outlived the next start: $(ls -A "$save" | tr "\n" " ")" >&2
        fi
    fi
done
echo "kills: $kills; torn or lost files: $torn; kills that left a temporary: $leftTemporaries;" \
    "temporaries after the next start: $outlived; play time at the end: ${last}s"
[ "$torn" -eq 0 ] && [ "$outlived" -eq 0 ]
