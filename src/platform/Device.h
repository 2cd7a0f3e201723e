#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace engine {

// The device's language, as the operating system reports it.
enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Turkish,
};

std::string_view SystemLanguageName(SystemLanguage language);
// "de", "de_DE.UTF-8", "zh-TW", "jp", "cn" ... -> the language; Unknown when not recognised.
SystemLanguage SystemLanguageFromCode(std::string_view code);

// Platform codes of the runtime; this build runs as the Linux player.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    Switch = 32,
};

struct DeviceConfig {
    std::filesystem::path dataDir;            // the assets folder
    std::filesystem::path persistentDataDir;  // the save folder; created when missing
    SystemLanguage language = SystemLanguage::English;
};

// Facts about the device and the application's folders.
class Device {
  public:
    Device() = default;
    explicit Device(DeviceConfig config);

    const std::filesystem::path& dataPath() const { return config_.dataDir; }
    const std::filesystem::path& persistentDataPath() const { return config_.persistentDataDir; }
    std::filesystem::path streamingAssetsPath() const { return config_.dataDir / "streaming"; }
    std::filesystem::path resourcesPath() const { return config_.dataDir / "resources"; }

    SystemLanguage systemLanguage() const { return config_.language; }
    void SetSystemLanguage(SystemLanguage language) { config_.language = language; }
    RuntimePlatform platform() const { return RuntimePlatform::LinuxPlayer; }

    // A text resource by name without extension: "xml/lang_en" -> resources/xml/lang_en.xml
    // (also .txt, .json and .bytes are tried, in that order).
    ReadResult LoadTextResource(std::string_view name) const;

  private:
    DeviceConfig config_;
};

}  // namespace engine
