#pragma once

#include <string_view>

namespace game {

// Something on a scene object that shows a text (a UI label). GetLocaText writes its localized
// text to the first one on its object.
class TextTarget {
  public:
    virtual ~TextTarget() = default;
    virtual void SetText(std::string_view text) = 0;
};

}  // namespace game
