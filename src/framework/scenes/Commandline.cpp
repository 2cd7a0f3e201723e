/*
 * Looks up named parameters in a list kept per engine and converts their text to the type asked
 * for, falling back to the caller's default when the name is absent or the text does not parse as
 * a whole. The typed getters take an index from GetParam and then read the same list through
 * Params(). SetParamForTests is what fills that list; the loading functions have empty bodies.
 * Separately, a component reads the command-line file into its own text, which the getters do not
 * consult.
 */
#include "framework/scenes/Commandline.h"

#include <charconv>
#include <cstdlib>

#include "framework/EngineAccess.h"
#include "framework/EngineState.h"
#include "framework/scenes/UnicodeUtility.h"
#include "framework/text/TextUtility.h"
#include "platform/Files.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace framework {

namespace {

struct CommandlineParams final : engine::EngineService {
    std::vector<std::pair<std::string, std::string>> params;
};

const std::vector<std::pair<std::string, std::string>>& Params() {
    // A static empty list lets the function return a reference even without a state, so callers
    // need no null check.
    static const std::vector<std::pair<std::string, std::string>> kNone;
    const CommandlineParams* state = FindCurrentState<CommandlineParams>();
    return state ? state->params : kNone;
}

}  // namespace

std::string Commandline::commandlinePath() {
    const engine::Device* device = CurrentDevice();
    const std::filesystem::path folder = device ? device->streamingAssetsPath() : "streaming";
    return (folder / "commandline.txt").string();
}

// Compares without case, so "-randomseed" finds "-RandomSeed"; the first match wins.
int Commandline::GetParam(std::string_view parameterName) {
    const auto& params = Params();
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (text::EqualsIgnoreCase(params[i].first, parameterName)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Commandline::Exists(std::string_view parameterName) {
    return GetParam(parameterName) >= 0;
}

std::string Commandline::GetString(std::string_view parameterName, std::string_view defaultValue) {
    const int index = GetParam(parameterName);
    return index < 0 ? std::string(defaultValue) : Params()[static_cast<std::size_t>(index)].second;
}

bool Commandline::GetBool(std::string_view parameterName, bool defaultValue) {
    const int index = GetParam(parameterName);
    if (index < 0) {
        return defaultValue;
    }
    const std::string_view value = text::Trim(Params()[static_cast<std::size_t>(index)].second);
    if (text::EqualsIgnoreCase(value, "true")) {
        return true;
    }
    if (text::EqualsIgnoreCase(value, "false")) {
        return false;
    }
    int number = 0;
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops at the first character it cannot use, so the end check turns "12abc" into
    // the default, while " 7 " is trimmed and gives true.
    if (ec == std::errc() && p == value.data() + value.size() && !value.empty()) {
        return number != 0;
    }
    return defaultValue;
}

int Commandline::GetInt(std::string_view parameterName, int defaultValue) {
    const int index = GetParam(parameterName);
    if (index < 0) {
        return defaultValue;
    }
    const std::string_view value = text::Trim(Params()[static_cast<std::size_t>(index)].second);
    int number = 0;
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // A number too large for int sets ec and gives the default, not a clipped value; so does "+5",
    // as from_chars takes no plus sign.
    return (ec == std::errc() && p == value.data() + value.size() && !value.empty()) ? number
                                                                                     : defaultValue;
}

float Commandline::GetFloat(std::string_view parameterName, float defaultValue) {
    const int index = GetParam(parameterName);
    if (index < 0) {
        return defaultValue;
    }
    // strtof needs a terminated string, which a trimmed view does not promise, hence the copy.
    const std::string value(text::Trim(Params()[static_cast<std::size_t>(index)].second));
    char* end = nullptr;
    const float number = std::strtof(value.c_str(), &end);
    // "1.5x" leaves end at the x, short of the full length, and gives the default.
    return (!value.empty() && end == value.c_str() + value.size()) ? number : defaultValue;
}

void Commandline::AddParam(std::string_view, std::string_view) {}
void Commandline::LoadFromFile(std::string_view) {}
void Commandline::LoadFromText(std::string_view) {}
void Commandline::LoadAsync() {}

void Commandline::SetParamForTests(std::string_view parameterName, std::string_view value) {
    CommandlineParams* state = CurrentState<CommandlineParams>();
    if (!state) {
        return;
    }
    // Overwriting a name that is already there keeps it in the list once, whatever its case.
    const int index = GetParam(parameterName);
    if (index >= 0) {
        state->params[static_cast<std::size_t>(index)].second = std::string(value);
    } else {
        state->params.emplace_back(std::string(parameterName), std::string(value));
    }
}

CommandlineWebRequest& CommandlineWebRequest::Create() {
    engine::SceneObject& object = CurrentWorld().CreateObject(std::string(k_ObjectName));
    object.SetKeepOnLoad(true);
    return object.AddComponent<CommandlineWebRequest>();
}

void CommandlineWebRequest::Start() {
    const std::string path = Commandline::commandlinePath();
    if (engine::files::Exists(path)) {
        if (engine::ReadResult file = engine::files::ReadAll(path)) {
            m_Text = UnicodeUtility::GetString(file.data);
        }
    }
    // Set even when the file is missing or unreadable, so that a caller waiting on done() gets on;
    // the text is then empty.
    m_Done = true;
}

}  // namespace framework
