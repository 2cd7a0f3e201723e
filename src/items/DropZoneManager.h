#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/Minigames.h"
#include "items/DropZoneInfo.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class Transform;
}

namespace game {

// The registry of the drop zones of every room, filled once per run as the rooms' scenes first
// load, and the choice of where a room item lands. One per engine; it lives on the persistent
// game-logic object.
class DropZoneManager : public engine::Component {
    ENGINE_COMPONENT(DropZoneManager)
  public:
    // The markers are removed once they are registered.
    bool hideZones = true;

    template <class V>
    void Fields(V& v) {
        v("hideZones", hideZones);
    }

    // Per minigame, its zones by index; an index no marker took is empty.
    std::array<std::vector<std::optional<DropZoneInfo>>, kNumMinigames> dropzones;
    // Per minigame, the sum of its zones' weights.
    std::array<float, kNumMinigames> randMax{};

    static DropZoneManager* instance();

    // A zone index already taken keeps its first registration. When the scene that took it is
    // loaded again its markers come back with the same indices; that is expected and passes
    // quietly. Two markers of one load, or of two scenes, on one index are an authoring fault.
    void AddDropZone(int _index, Minigames _room, const engine::Transform& _transform);
    // A random point on a zone of the room, the zone chosen by its floor area.
    engine::Vec3 GetDropPosition(Minigames _room);
    // `_index` < 0: as above; otherwise a point on that zone, the index clamped to the room's
    // zones. A room without zones, or an index that falls on a gap in the numbering, gives the
    // room's fallback point: where the dog stands (logged once per room).
    engine::Vec3 GetDropPosition(Minigames _room, int _index);

    // Through the engine's registry; the world origin (with an error) when there is none.
    static engine::Vec3 DropPosition(Minigames room, int index);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Where a registered zone came from: the marker's scene and the frame the scene's markers
    // started in (all markers of one load start in the same frame).
    struct Origin {
        int scene = -1;
        std::int64_t frame = 0;
    };

    engine::Vec3 FallbackPoint(Minigames room);
    std::array<bool, kNumMinigames> fallbackReported_{};
    std::array<std::vector<Origin>, kNumMinigames> origins_;
};

}  // namespace game
