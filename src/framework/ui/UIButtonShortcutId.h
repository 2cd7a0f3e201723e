#pragma once

// What fires a button shortcut (a key, a pad button): a data asset whose kind a game supplies.

#include "platform/DataAsset.h"

namespace framework {

class UIButtonShortcutId : public engine::DataAsset {
    ENGINE_DATA_ASSET(UIButtonShortcutId)
  public:
    // True in the frame in which the shortcut's input fires.
    virtual bool IsTriggered() const = 0;
};

}  // namespace framework
