#pragma once

#include "platform/Backends.h"

namespace engine {

// The desktop's services for a windowed game: addresses open in the user's browser.
class SdlDevice final : public DeviceBackend {
  public:
    bool OpenUrl(std::string_view url) override;
};

}  // namespace engine
