/*
 * Keeps, for each room, a list of floor patches indexed by zone number and turns it into landing
 * points for room items. Registration fills three things that must stay in step: the zones, the
 * origins at the same indices, and the room's weight sum. The draw without an index uses that sum
 * to favour larger patches, while the indexed one goes straight to a patch. Both end in a random
 * point of the chosen zone, or in the fallback point when there is none to use.
 */
#include "items/DropZoneManager.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/World.h"

namespace game {

using engine::Log;

namespace {

// The controller names the puppy's object "dog"; it stands at the active minigame's dog spot.
constexpr std::string_view kDogObject = "dog";

bool IsRoom(Minigames room) {
    const int index = static_cast<int>(room);
    return index >= 0 && index < kNumMinigames;
}

std::size_t Slot(Minigames room) {
    return static_cast<std::size_t>(room);
}

}  // namespace

DropZoneManager* DropZoneManager::instance() {
    return engine::SingleInstance<DropZoneManager>::Find();
}

void DropZoneManager::Awake() {
    if (!engine::SingleInstance<DropZoneManager>::Of(engine::Engine::Current()).Claim(*this))
        world().Destroy(*this);
}

void DropZoneManager::OnDestroy() {
    engine::SingleInstance<DropZoneManager>::Of(engine::Engine::Current()).Release(*this);
}

void DropZoneManager::AddDropZone(int _index, Minigames _room,
                                  const engine::Transform& _transform) {
    if (_index < 0) {
        Log::Error("AddDropZone: _index < 0");
        return;
    }
    if (!IsRoom(_room)) {
        Log::Error("AddDropZone: the marker's minigame " + std::to_string(static_cast<int>(_room)) +
                   " has no zones");
        return;
    }
    auto& zones = dropzones[Slot(_room)];
    auto& origins = origins_[Slot(_room)];
    const auto index = static_cast<std::size_t>(_index);
    const Origin here{_transform.object().scene(), world().frame()};
    // This test comes before anything is written, so a marker that is turned away cannot add its
    // area to the sum a second time.
    if (index < zones.size() && zones[index]) {
        const Origin& first = origins[index];
        if (first.scene == here.scene && first.frame != here.frame)
            return;  // its scene loaded again
        Log::Error("AddDropZone: _index allready used (" + std::string(MinigameName(_room)) +
                   " zone " + std::to_string(_index) + ", marker " + _transform.object().name() +
                   ")");
        return;
    }
    const DropZoneInfo zone = DropZoneInfo::FromMarker(_transform, _room);
    randMax[Slot(_room)] += zone.weight;
    // Markers may register in any order: if index 2 comes first, the list grows to three entries
    // and 0 and 1 stay empty until their own markers arrive.
    if (zones.size() <= index) {
        zones.resize(index + 1);
        origins.resize(index + 1);
    }
    zones[index] = zone;
    origins[index] = here;
}

// The dog is looked up on each call, so the point follows it. Without such an object the world
// origin is returned.
engine::Vec3 DropZoneManager::FallbackPoint(Minigames room) {
    if (IsRoom(room) && !fallbackReported_[Slot(room)]) {
        fallbackReported_[Slot(room)] = true;
        Log::Error("GetDropPosition: no DropZone found! (" + std::string(MinigameName(room)) +
                   ": the items land where the dog stands)");
    }
    const engine::SceneObject* dog = world().Find(kDogObject);
    return dog ? dog->transform().position() : engine::Vec3{0, 0, 0};
}

engine::Vec3 DropZoneManager::GetDropPosition(Minigames _room) {
    if (!IsRoom(_room))
        return FallbackPoint(_room);
    engine::Random& random = engine::Engine::Current().random();
    // With weights 20 and 80 the draw lies between 0 and 100. A draw of 35 leaves 15 after the
    // first zone and -65 after the second, so the second is taken.
    float r = random.Range(0.0f, randMax[Slot(_room)]);
    for (const std::optional<DropZoneInfo>& zone : dropzones[Slot(_room)]) {
        if (!zone || zone->weight <= 0)
            continue;
        r -= zone->weight;
        // The small margin lets a draw at the very top of the range still pick the last zone when
        // rounding leaves a tiny remainder.
        if (r < 0.00001f)
            return zone->RandomPoint(random);
    }
    return FallbackPoint(_room);
}

engine::Vec3 DropZoneManager::GetDropPosition(Minigames _room, int _index) {
    if (_index < 0 || !IsRoom(_room))
        return GetDropPosition(_room);
    const auto& zones = dropzones[Slot(_room)];
    if (zones.empty())
        return FallbackPoint(_room);
    // With three zones an index of 7 becomes 2. The empty check above keeps size() - 1 from
    // wrapping around.
    const std::size_t index = std::min(static_cast<std::size_t>(_index), zones.size() - 1);
    if (!zones[index])
        return FallbackPoint(_room);
    return zones[index]->RandomPoint(engine::Engine::Current().random());
}

engine::Vec3 DropZoneManager::DropPosition(Minigames room, int index) {
    DropZoneManager* manager = instance();
    if (!manager) {
        Log::Error("GetDropPosition: DropZoneManager not initialized!");
        return {0, 0, 0};
    }
    return manager->GetDropPosition(room, index);
}

}  // namespace game
