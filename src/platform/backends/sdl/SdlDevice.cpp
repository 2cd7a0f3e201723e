#include "platform/backends/sdl/SdlDevice.h"

#include <SDL.h>

#include <string>

#include "platform/Log.h"
#include "platform/Trace.h"

namespace engine {

bool SdlDevice::OpenUrl(std::string_view url) {
    // The address was checked (http or https only) by the device services.
    Trace::Event("url", {{"url", url}});
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Cannot open '" + address + "' in the browser: " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
