#pragma once

#include <optional>

#include "platform/EngineService.h"
#include "platform/render/Physics.h"

namespace game {

// What the pick rays of one engine last found.
struct ClickPicks final : engine::EngineService {
    std::optional<engine::RaycastHit> lastHit;
};

}  // namespace game
