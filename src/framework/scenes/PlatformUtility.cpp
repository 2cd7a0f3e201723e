/*
 * Answers which platform the game runs on and converts between platform codes, names and the
 * desktop group. The code is read from the device once and cached in an engine service, where
 * SetPlatform can replace it and announce the change. The conversion functions use only their
 * arguments and ignore the cached value.
 */
#include "framework/scenes/PlatformUtility.h"

#include <string>

#include "framework/EngineAccess.h"
#include "framework/EngineState.h"
#include "framework/Errors.h"
#include "framework/messaging/Messages.h"

namespace framework {

namespace {

// The running engine's cached platform code (`s_CachedPlatform`).
struct PlatformState final : engine::EngineService {
    // -1 means not read yet; the first platform() call fills it in.
    int cachedPlatform = -1;
};

}  // namespace

int PlatformUtility::platform() {
    PlatformState* state = CurrentState<PlatformState>();
    if (!state) {
        // With no state to cache in, the device is asked on every call.
        return GetPlatform();
    }
    if (state->cachedPlatform == -1) {
        state->cachedPlatform = GetPlatform();
    }
    return state->cachedPlatform;
}

void PlatformUtility::SetPlatform(int value) {
    PlatformState* state = CurrentState<PlatformState>();
    // Going through platform() fills an empty cache first, so `previous` is a real platform code
    // and not the -1 marker.
    const int previous = platform();
    if (!state || value == previous) {
        return;
    }
    // Stored before the message goes out, so a receiver that calls platform() already gets the new
    // value.
    state->cachedPlatform = value;
    PlatformChangedMessage message;
    message.platform = value;
    message.previous = previous;
    Message::Send(message);
}

// Editor and player codes of one system share a name. A code without a case throws, so a new
// platform needs an entry here before its name is requested.
std::string_view PlatformUtility::GetPlatformString(int value) {
    switch (value) {
        case PlatformCode::OSXEditor:
        case PlatformCode::OSXPlayer:
            return PlatformStrings::k_OSX;
        case PlatformCode::WindowsPlayer:
        case PlatformCode::WindowsEditor:
            return PlatformStrings::k_Windows;
        case PlatformCode::IPhonePlayer:
            return PlatformStrings::k_Ios;
        case PlatformCode::Android:
            return PlatformStrings::k_Android;
        case PlatformCode::LinuxPlayer:
        case PlatformCode::LinuxEditor:
            return PlatformStrings::k_Linux;
        case PlatformCode::WebGLPlayer:
            return PlatformStrings::k_WebGL;
        case PlatformCode::PS4:
            return PlatformStrings::k_Ps4;
        case PlatformCode::XboxOne:
            return PlatformStrings::k_XboxOne;
        case PlatformCode::tvOS:
            return PlatformStrings::k_TvOS;
        case PlatformCode::Switch:
            return PlatformStrings::k_NintendoSwitch;
        default:
            throw NotImplementedError("Code for platform '" + std::to_string(value) +
                                      "' is not implemented yet.");
    }
}

bool PlatformUtility::IsDesktop(int value) {
    switch (value) {
        case PlatformCode::OSXEditor:
        case PlatformCode::OSXPlayer:
        case PlatformCode::WindowsPlayer:
        case PlatformCode::WindowsEditor:
        case PlatformCode::LinuxPlayer:
        case PlatformCode::LinuxEditor:
            return true;
        default:
            return false;
    }
}

std::string_view PlatformUtility::GetPlatformGroupString(int value) {
    // The desktop test comes first, so editors and desktop players give the group name and not
    // their system's. Other codes keep their own name, and an unknown one throws as in
    // GetPlatformString.
    return IsDesktop(value) ? PlatformStrings::k_Desktop : GetPlatformString(value);
}

// The reverse of GetPlatformString, except that desktop names always give the player code:
// OSXEditor becomes k_OSX, which comes back as OSXPlayer. The match is exact, including case, and
// an unmatched name gives defaultValue instead of throwing.
int PlatformUtility::StringToPlatform(std::string_view value, int defaultValue) {
    if (value == PlatformStrings::k_TvOS)
        return PlatformCode::tvOS;
    if (value == PlatformStrings::k_Ps4)
        return PlatformCode::PS4;
    if (value == PlatformStrings::k_WebGL)
        return PlatformCode::WebGLPlayer;
    if (value == PlatformStrings::k_XboxOne)
        return PlatformCode::XboxOne;
    if (value == PlatformStrings::k_Ios)
        return PlatformCode::IPhonePlayer;
    if (value == PlatformStrings::k_NintendoSwitch)
        return PlatformCode::Switch;
    if (value == PlatformStrings::k_OSX)
        return PlatformCode::OSXPlayer;
    if (value == PlatformStrings::k_Windows)
        return PlatformCode::WindowsPlayer;
    if (value == PlatformStrings::k_Linux)
        return PlatformCode::LinuxPlayer;
    if (value == PlatformStrings::k_Android)
        return PlatformCode::Android;
    return defaultValue;
}

int PlatformUtility::GetPlatform() {
    if (const engine::Device* device = CurrentDevice()) {
        return static_cast<int>(device->platform());
    }
    // Without a device the answer is LinuxPlayer, so callers still get a code that has a name and
    // counts as desktop.
    return PlatformCode::LinuxPlayer;
}

}  // namespace framework
