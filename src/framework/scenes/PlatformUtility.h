#pragma once

// Platform codes and their names. Codes are the platform's own numbering
// (engine::RuntimePlatform); this build runs as the Linux player, 13.

#include <string_view>

namespace framework {

struct PlatformStrings {
    static constexpr std::string_view k_OSX = "osx";
    static constexpr std::string_view k_Windows = "windows";
    static constexpr std::string_view k_Ios = "ios";
    static constexpr std::string_view k_Android = "android";
    static constexpr std::string_view k_Linux = "linux";
    static constexpr std::string_view k_WebGL = "webgl";
    static constexpr std::string_view k_Ps4 = "ps4";
    static constexpr std::string_view k_XboxOne = "xboxone";
    static constexpr std::string_view k_TvOS = "tvos";
    static constexpr std::string_view k_NintendoSwitch = "switch";
    // The group name of the desktop codes 0, 1, 2, 7, 13 and 16.
    static constexpr std::string_view k_Desktop = "desktop";
};

// Platform codes named by the framework.
namespace PlatformCode {
constexpr int OSXEditor = 0;
constexpr int OSXPlayer = 1;
constexpr int WindowsPlayer = 2;
constexpr int WindowsEditor = 7;
constexpr int IPhonePlayer = 8;
constexpr int Android = 11;
constexpr int LinuxPlayer = 13;
constexpr int LinuxEditor = 16;
constexpr int WebGLPlayer = 17;
constexpr int PS4 = 25;
constexpr int XboxOne = 27;
constexpr int tvOS = 31;
constexpr int Switch = 32;
}  // namespace PlatformCode

class PlatformUtility {
  public:
    // The cached platform code, read from the platform on first use (the running engine's cache;
    // without an engine the platform's value).
    static int platform();
    // When `value` differs from the cached code: store it and send PlatformChangedMessage
    // (platform = new, previous = old).
    static void SetPlatform(int value);

    static std::string_view platformString() { return GetPlatformString(platform()); }
    static std::string_view platformGroupString() { return GetPlatformGroupString(platform()); }

    // The name of a code; an unlisted code raises NotImplementedError
    // "Code for platform '{0}' is not implemented yet.".
    static std::string_view GetPlatformString(int value);
    // "desktop" for the desktop codes, else the platform name.
    static std::string_view GetPlatformGroupString(int value);
    static bool IsDesktop(int value);
    // The inverse of the name table for the exact lower-case names ("osx" -> 1, "windows" -> 2,
    // "linux" -> 13, ...); anything else gives `defaultValue`.
    static int StringToPlatform(std::string_view value, int defaultValue);
    // The platform's value, without the cache (the running engine's device; 13 without one).
    static int GetPlatform();
};

}  // namespace framework
