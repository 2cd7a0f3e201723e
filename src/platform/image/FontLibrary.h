#pragma once

#include <filesystem>
#include <map>
#include <memory>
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
// NAME.ttf, NAME.otf or NAME.ttc in the search folders in order: the data folder's "fonts", then
// the system's font folders. A name with a "/" is a font file below the data folder
// ("fonts/Title.ttf"). A name that is not found falls back to kFallbackFont, with one warning
// per name and size.
//
// The empty name is the text face: the first of the text faces (TextFaces(): a rounded face for
// Latin, Greek and Cyrillic, faces for Chinese and Japanese and for Arabic, and a wide-coverage
// face last) that has a glyph for every character of the text, with the faces of the preferred
// language first. Without a text to look at, that is the language's own face.
class FontLibrary final : public EngineService {
  public:
    // The name that stands for the text face.
    static constexpr std::string_view kDefaultFont = "";
    // The face for a name that is not found: it covers most alphabets, so it draws something.
    static constexpr std::string_view kFallbackFont = "DejaVuSans";

    explicit FontLibrary(Engine& engine);
    explicit FontLibrary(std::vector<std::filesystem::path> searchFolders,
                         std::filesystem::path dataFolder = {});
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The game's language, as a language code ("ja", "zh", "ar", "de"), the game's own locale
    // codes ("jp", "cn") or with a region ("zh-TW", "pt_BR"). Its script's faces become the
    // first text faces; an unknown or empty code keeps the rounded face first.
    void PreferLanguage(std::string_view language);
    const std::string& preferredLanguage() const { return language_; }
    // The text faces (file stems), best first, for the preferred language.
    std::vector<std::string_view> TextFaces() const;

    // The font of that name (the empty name: the language's text face). Null (logged once per
    // name and size) when neither the font nor the fallback can be opened.
    FontPtr Get(std::string_view name, int pixelSize);
    // The font that draws `utf8`: the named font when it has a glyph for every character, else
    // the text face for it (for a text no face covers fully, the one that covers the most).
    FontPtr ForText(std::string_view name, int pixelSize, std::string_view utf8);
    // The name ForText opens, without opening the font at a size.
    std::string ChooseFont(std::string_view name, std::string_view utf8);
    // The text's size in the font ForText chooses; 0 x 0 without a font.
    TextSize Measure(std::string_view name, int pixelSize, std::string_view utf8);

    void AddSearchFolder(std::filesystem::path folder);
    const std::vector<std::filesystem::path>& searchFolders() const { return folders_; }

  private:
    class GlyphTable;

    std::filesystem::path FindFile(std::string_view name) const;
    // Null when the face is not installed (logged once per face).
    const GlyphTable* Glyphs(std::string_view name);

    std::vector<std::filesystem::path> folders_;
    std::filesystem::path dataFolder_;
    std::string language_;
    std::map<std::pair<std::string, int>, FontPtr, std::less<>> fonts_;  // failures kept as null
    std::map<std::string, std::unique_ptr<GlyphTable>, std::less<>> glyphs_;  // missing as null
};

// Where the system keeps the fallback font.
std::filesystem::path SystemFontFolder();
// Every system folder the library looks in, the fallback font's first.
std::vector<std::filesystem::path> SystemFontFolders();

}  // namespace engine
