#!/bin/sh
# Regenerates every room and decoration model, the wallpapers, layout.json and the room set
# templates below assets/. Needs Blender 3.4 and /usr/bin/python3 with numpy and Pillow.
#
#   art/rooms/build.sh            everything
#   art/rooms/build.sh NAME...    only these models (rooms or decorations)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
assets="$here/../../assets"
textures=$(mktemp -d)
trap 'rm -rf "$textures"' EXIT

cd "$here"
/usr/bin/python3 textures.py "$textures"
/usr/bin/python3 layout.py "$assets"
mkdir -p "$assets/models/rooms" "$assets/models/deco"
for w in std dots stripes clouds; do
    cp "$textures/wallpaper_$w.png" "$assets/models/deco/wallpaper_$w.png"
done

rooms="living_room bathroom bedroom garden garden_winter photo_studio disco trampoline trampoline_frame dog_selection"
decos=$(/usr/bin/python3 -c 'import deco_names; print(" ".join(deco_names.NAMES))')
names=${*:-$rooms $decos}
jobs=${JOBS:-$(nproc)}

for name in $names; do
    case " $rooms " in
        *" $name "*) out="$assets/models/rooms/$name.glb" ;;
        *) out="$assets/models/deco/$name.glb" ;;
    esac
    echo "$name $out"
done | xargs -P "$jobs" -L 1 sh -c '
    ROOMS_TEXTURE_DIR="$0" blender -b --factory-startup --python-exit-code 1 \
        --python make.py -- "$1" "$2" > "$0/$1.log" 2>&1 || { cat "$0/$1.log"; exit 255; }
    /usr/bin/python3 canonical.py "$2" && echo "made $1"' "$textures"

/usr/bin/python3 check.py "$assets"
