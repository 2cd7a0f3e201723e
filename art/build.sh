#!/bin/sh
# Regenerates everything below assets/ that is made from art/: the puppy, the rooms and their
# decorations, the toys and costume pieces, the sounds and music, and the pictures. Needs
# Blender (background mode), fluidsynth with the General MIDI soundfont, sox, fonts-comfortaa
# and /usr/bin/python3 with numpy and Pillow; building and testing the game need none of them.
#
#   art/build.sh                  everything (several minutes)
#   art/build.sh dog rooms items audio pictures parents   only these parts, in this order
set -eu
here=$(cd "$(dirname "$0")" && pwd)
parts=${*:-dog rooms items audio pictures parents}
for part in $parts; do
    echo "== $part"
    case $part in
        dog) blender -b --factory-startup --python "$here/dog/build_puppy.py" ;;
        rooms) "$here/rooms/build.sh" ;;
        items) "$here/items/build.sh" ;;
        audio) /usr/bin/python3 "$here/audio/build.py" ;;
        pictures) /usr/bin/python3 "$here/pictures/make_pictures.py" ;;
        parents) /usr/bin/python3 "$here/parents/make_parents_pictures.py" ;;
        *) echo "unknown part '$part' (dog, rooms, items, audio, pictures, parents)" >&2; exit 2 ;;
    esac
done
