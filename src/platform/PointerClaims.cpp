/*
 * Keeps the list of fingers that went down on the UI: Update offers new presses to the registered
 * claimants, and the queries and the filtered input work from that list until the next Update.
 */
#include "platform/PointerClaims.h"

#include <algorithm>

#include "platform/Input.h"

namespace engine {

void PointerClaims::AddClaimant(PointerClaimant& claimant) {
    // Removing first keeps a claimant listed once; adding it again moves it to the end of the
    // asking order.
    RemoveClaimant(claimant);
    claimants_.push_back(&claimant);
}

void PointerClaims::RemoveClaimant(PointerClaimant& claimant) {
    std::erase(claimants_, &claimant);
}

bool PointerClaims::ClaimedByUi(int finger) const {
    return std::find(claimed_.begin(), claimed_.end(), finger) != claimed_.end();
}

bool PointerClaims::ClaimedAt(Vec2 touchPosition, const Input& input) const {
    // The match is strict on both axes: a claimed touch at (10, 20) matches (10.9, 19.5) but not
    // (11, 20).
    for (int finger : claimed_)
        if (const Touch* t = input.FindTouch(finger))
            if (glm::all(glm::lessThan(glm::abs(t->position - touchPosition), Vec2(1.0f))))
                return true;
    return false;
}

void PointerClaims::Update(const Input& input) {
    // A finger lifted last frame is gone, or is down again as a new press.
    std::erase_if(claimed_, [&](int finger) {
        const Touch* t = input.FindTouch(finger);
        return !t || t->phase == TouchPhase::Began;
    });
    for (const Touch& t : input.touches()) {
        if (t.phase != TouchPhase::Began)
            continue;
        for (const PointerClaimant* c : claimants_)
            if (c->ClaimsPointer(t.fingerId, t.position)) {
                claimed_.push_back(t.fingerId);
                // The first claimant to accept ends the search, so the finger is listed once.
                break;
            }
    }
}

Input PointerClaims::Unclaimed(const Input& input) const {
    return input.WithoutTouches(claimed_);
}

}  // namespace engine
