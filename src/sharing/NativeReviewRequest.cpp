/*
 * Answers a review request with a log line and nothing else.
 */
#include "sharing/NativeReviewRequest.h"

#include "platform/Log.h"

namespace game {

void NativeReviewRequest::RequestReview() {
    engine::Log::Info("A review request is not available on this device");
}

}  // namespace game
