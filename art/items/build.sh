#!/bin/sh
# Regenerates the toy and costume models below assets/models/items/. Needs Blender 3.4 and
# /usr/bin/python3 with numpy.
#
#   art/items/build.sh            every model
#   art/items/build.sh NAME...    only these (toy_bone, costume_hat_party, ...)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../assets/models/items"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
mkdir -p "$out"
blender -b --factory-startup --python-exit-code 1 --python "$here/build_items.py" -- "$out" "$@" \
    > "$log" 2>&1 || { cat "$log"; exit 1; }
grep '^made ' "$log"
for f in "$out"/*.glb; do
    /usr/bin/python3 "$here/../rooms/canonical.py" "$f"
done
/usr/bin/python3 "$here/check.py" "$here/../.."
