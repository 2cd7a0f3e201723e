#pragma once

#include <cstdint>

namespace game {

// The dog's wash condition during a visit: dirty needs the shower, wet the sponge (shampoo may
// be added first), scrub the towel. Drying returns it to dirty; dry is never entered.
enum class WashState : std::int32_t { dirty = 0, wet = 1, scrub = 2, dry = 3 };

}  // namespace game
