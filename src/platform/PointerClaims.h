#pragma once

#include <span>
#include <vector>

#include "platform/Math.h"

namespace engine {

class Input;

// Something drawn over the scene that takes the pointers pressed on it: the immediate-mode GUI's
// buttons, the canvas UI's elements.
class PointerClaimant {
  public:
    virtual ~PointerClaimant() = default;
    // Whether finger `finger` going down at `touchPosition` (touch space) lands on it.
    virtual bool ClaimsPointer(int finger, Vec2 touchPosition) const = 0;
};

// Pointers go to the UI first. A finger that goes down on the GUI or the canvas UI belongs to the
// UI until it is lifted (its last frame included): the gesture recognizers do not see it, and
// code that casts rays into the scene for a tap or a click asks ClaimedByUi first, so a tap on a
// button drawn over the puppy presses the button and nothing behind it.
class PointerClaims {
  public:
    void AddClaimant(PointerClaimant& claimant);
    void RemoveClaimant(PointerClaimant& claimant);

    // This finger went down on the UI and has not been lifted before this frame.
    bool ClaimedByUi(int finger) const;
    // Some finger claimed by the UI is at this touch-space point now.
    bool ClaimedAt(Vec2 touchPosition, const Input& input) const;
    std::span<const int> claimed() const { return claimed_; }

    // Engine side, once a frame after the input and the UI's own event handling: fingers lifted
    // before this frame are released, fingers that went down this frame are offered to the
    // claimants.
    void Update(const Input& input);
    // The input with the claimed fingers taken out (for the gesture recognizers).
    Input Unclaimed(const Input& input) const;

  private:
    std::vector<PointerClaimant*> claimants_;
    std::vector<int> claimed_;
};

}  // namespace engine
