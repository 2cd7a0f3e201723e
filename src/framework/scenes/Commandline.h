#pragma once

// The framework's command-line parameter source. In this build the source is empty:
// no text is parsed, `Exists` is false and every getter returns its default, so that the
// framework parameters ("-SaveManagerEnabled", "-MenuSoundEnabled", "-RumbleEnabled",
// "-RandomSeed", "-Language") all stay at their defaults.
//
// Tests may put values in with SetParamForTests; nothing else writes the store. The store
// belongs to the running engine.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace framework {

class Commandline {
  public:
    // True from start-up.
    static bool isLoaded() { return true; }
    // The streaming-assets folder of the running engine joined with "commandline.txt".
    static std::string commandlinePath();

    static bool Exists(std::string_view parameterName);
    // "true"/"false" (any case) or an integer (non-zero is true); otherwise the default.
    static bool GetBool(std::string_view parameterName, bool defaultValue);
    static int GetInt(std::string_view parameterName, int defaultValue);
    static float GetFloat(std::string_view parameterName, float defaultValue);
    static std::string GetString(std::string_view parameterName, std::string_view defaultValue);
    // The index of the parameter in the store, or -1.
    static int GetParam(std::string_view parameterName);

    // These do nothing in this build.
    static void AddParam(std::string_view parameterName, std::string_view value);
    static void LoadFromFile(std::string_view path);
    static void LoadFromText(std::string_view text);
    static void LoadAsync();

    // Tests only (in the running engine).
    static void SetParamForTests(std::string_view parameterName, std::string_view value);
};

// Reads "commandline.txt" from the streaming assets when the file exists and decodes it with
// UnicodeUtility::GetString; the text is not used further. Lives on an object named
// "Zzz_CommandlineWebRequest" kept across scene loads. (Web fetching of paths with "://" is not
// needed in this build: the streaming assets are a local folder.)
class CommandlineWebRequest : public engine::Component {
    ENGINE_COMPONENT(CommandlineWebRequest)
  public:
    static constexpr std::string_view k_ObjectName = "Zzz_CommandlineWebRequest";
    // Creates the reader object.
    static CommandlineWebRequest& Create();

    bool done() const { return m_Done; }
    const std::string& text() const { return m_Text; }

  protected:
    void Start() override;

  private:
    bool m_Done = false;
    std::string m_Text;
};

}  // namespace framework
