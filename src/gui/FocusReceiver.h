#pragma once

namespace game {

// Implemented by components that request the input focus: "OnGetFocus" reaches every component
// of the winning object that implements it. Each handler compares the granted priority with the
// one it asked for and ignores the message otherwise.
class FocusReceiver {
  public:
    virtual ~FocusReceiver() = default;
    virtual void OnGetFocus() = 0;
};

}  // namespace game
