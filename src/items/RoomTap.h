#pragma once

namespace engine {
class SceneObject;
struct TapGesture;
}  // namespace engine

namespace game {

// The object on `layerMask` under a tap in a room, or null: also null in the title, in the
// coming-soon room and while the HUD covers the room (help, the map), where taps are not the
// room's.
engine::SceneObject* RoomObjectUnderTap(const engine::TapGesture& tap, int layerMask);

}  // namespace game
