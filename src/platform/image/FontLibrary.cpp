/*
 * Resolves font names to files and keeps the opened fonts in a map keyed by name and pixel size.
 * Get is the way in: it consults the map, then FindFile, then the default font, and stores
 * whatever came out. Measure goes through Get, so it shares those entries.
 */
#include "platform/image/FontLibrary.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/image/AssetPaths.h"

namespace engine {

std::filesystem::path SystemFontFolder() {
    return "/usr/share/fonts/truetype/dejavu";
}

FontLibrary::FontLibrary(Engine& engine)
    : folders_{engine.device().dataPath() / "fonts", SystemFontFolder()},
      dataFolder_(engine.device().dataPath()) {}

FontLibrary::FontLibrary(std::vector<std::filesystem::path> searchFolders,
                         std::filesystem::path dataFolder)
    : folders_(std::move(searchFolders)), dataFolder_(std::move(dataFolder)) {}

void FontLibrary::AddSearchFolder(std::filesystem::path folder) {
    folders_.push_back(std::move(folder));
}

std::filesystem::path FontLibrary::FindFile(std::string_view name) const {
    std::error_code ec;
    // A slash selects the data folder alone; the search folders are not tried, and the extension
    // must be written out.
    if (name.find('/') != std::string_view::npos) {
        // An asset path; it may not leave the data folder.
        const std::string key = NormalizeAssetPath(name);
        if (key.empty() || dataFolder_.empty())
            return {};
        auto file = dataFolder_ / key;
        return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path{};
    }
    // Dropping the extension lets "Title" and "Title.ttf" find the same file, since the loop below
    // adds it back.
    if (name.ends_with(".ttf"))
        name.remove_suffix(4);
    if (name.empty() || name.find('\\') != std::string_view::npos || name == "." || name == "..")
        return {};
    // The first folder holding the file wins, so folders added later cannot override earlier ones.
    for (const auto& folder : folders_) {
        auto file = folder / (std::string(name) + ".ttf");
        if (std::filesystem::is_regular_file(file, ec))
            return file;
    }
    return {};
}

FontPtr FontLibrary::Get(std::string_view name, int pixelSize) {
    const std::string key = name.empty() ? std::string(kDefaultFont) : std::string(name);
    // A hit may be a stored null, which is returned without trying the disk again.
    if (auto it = fonts_.find(std::pair(key, pixelSize)); it != fonts_.end())
        return it->second;
    std::filesystem::path file = FindFile(key);
    if (file.empty() && key != kDefaultFont) {
        Log::Warning("No font named '" + key + "'; using " + std::string(kDefaultFont));
        file = FindFile(kDefaultFont);
    }
    FontPtr font;
    // This reason stands when no file was found at all; Font::Open replaces it when opening fails.
    std::string error = "no font file for '" + key + "'";
    if (!file.empty())
        font = Font::Open(file, pixelSize, &error);
    if (!font)
        Log::Error("Cannot open the font '" + key + "' at size " + std::to_string(pixelSize) +
                   ": " + error);
    // Stored under the requested name even when the default font stood in, so the search and its
    // warning are not repeated. A folder added afterwards does not change this entry.
    fonts_.emplace(std::pair(key, pixelSize), font);
    return font;
}

TextSize FontLibrary::Measure(std::string_view name, int pixelSize, std::string_view utf8) {
    FontPtr font = Get(name, pixelSize);
    return font ? font->Measure(utf8) : TextSize{};
}

}  // namespace engine
