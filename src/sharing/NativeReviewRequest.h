#pragma once

#include "platform/Component.h"

namespace game {

// Asks the store for a review. No store offers that here, so it only says so in the log.
class NativeReviewRequest : public engine::Component {
    ENGINE_COMPONENT(NativeReviewRequest)
  public:
    void RequestReview();
};

}  // namespace game
