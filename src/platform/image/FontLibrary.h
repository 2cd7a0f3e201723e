#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/EngineService.h"
#include "platform/image/Font.h"

namespace engine {

class Engine;

// Fonts by name and pixel size for labels, shared by the GUI's text measuring and the window
// backend's text drawing. A name is a file stem ("DejaVuSans", or "DejaVuSans.ttf") looked up as
// NAME.ttf in the search folders in order: the data folder's "fonts", then the system's font
// folder. A name with a "/" is a font file below the data folder ("fonts/Title.ttf"). A name that
// is not found falls back to the default font, with one warning per name and size.
class FontLibrary final : public EngineService {
  public:
    static constexpr std::string_view kDefaultFont = "DejaVuSans";

    explicit FontLibrary(Engine& engine);
    explicit FontLibrary(std::vector<std::filesystem::path> searchFolders,
                         std::filesystem::path dataFolder = {});

    // Null (logged once per name and size) when neither the font nor the default can be opened.
    FontPtr Get(std::string_view name, int pixelSize);
    // The text's size in that font; 0 x 0 without a font.
    TextSize Measure(std::string_view name, int pixelSize, std::string_view utf8);

    void AddSearchFolder(std::filesystem::path folder);
    const std::vector<std::filesystem::path>& searchFolders() const { return folders_; }

  private:
    std::filesystem::path FindFile(std::string_view name) const;

    std::vector<std::filesystem::path> folders_;
    std::filesystem::path dataFolder_;
    std::map<std::pair<std::string, int>, FontPtr, std::less<>> fonts_;  // failures kept as null
};

// Where the system keeps the default font.
std::filesystem::path SystemFontFolder();

}  // namespace engine
