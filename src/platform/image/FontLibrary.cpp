/*
 * Finds font files by name, picks a face whose glyphs cover a given text and hands out opened
 * fonts. ChooseFont asks Glyphs for a coverage table per face, while Get opens the chosen name at
 * a pixel size; ForText and Measure chain the two. Both steps find files through FindFile and keep
 * their results in a map, failures included, so a repeated request does not search the disk again.
 * The preferred language changes just the order in which the text faces are tried.
 */
#include "platform/image/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/image/AssetPaths.h"

namespace engine {

namespace {

constexpr std::string_view kRoundFace = "Comfortaa-Bold";
constexpr std::string_view kRoundLatinFace = "Quicksand-Bold";
constexpr std::string_view kChineseJapaneseFace = "NotoSansCJK-Bold";
constexpr std::string_view kArabicFace = "NotoSansArabic-Bold";
constexpr std::string_view kWideFace = "DejaVuSans-Bold";

// The script families that decide which face comes first.
enum class LanguageScript { Round, ChineseJapanese, Arabic };

// Expects the lower-case code that LanguageOf makes. Korean codes share the CJK face; an empty or
// unknown code gives Round.
LanguageScript ScriptOfLanguage(std::string_view language) {
    static constexpr std::array<std::string_view, 8> kHan = {"ja", "jp", "zh", "cn",
                                                             "tw", "hk", "ko", "kr"};
    static constexpr std::array<std::string_view, 6> kArabic = {"ar", "fa", "ur", "ps", "ug", "sd"};
    if (std::ranges::find(kHan, language) != kHan.end())
        return LanguageScript::ChineseJapanese;
    if (std::ranges::find(kArabic, language) != kArabic.end())
        return LanguageScript::Arabic;
    return LanguageScript::Round;
}

// "zh-TW" and "pt_BR" count as "zh" and "pt"; case does not matter.
std::string LanguageOf(std::string_view code) {
    code = code.substr(0, code.find_first_of("-_"));
    std::string language(code);
    std::ranges::transform(language, language.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

// The code points of the text that need a glyph: spaces and control characters draw nothing.
std::vector<char32_t> VisibleCodePoints(std::string_view utf8) {
    std::vector<char32_t> points;
    // A text that cannot be converted yields no points, which ChooseFont counts as fully covered.
    const auto utf16 = text::Utf8ToUtf16(utf8);
    if (!utf16)
        return points;
    const std::u16string& units = *utf16;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        // Counting these would reject a good face over a character that draws nothing, such as a
        // zero-width joiner or the ideographic space U+3000.
        const bool invisible = c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0x200B ||
                               c == 0x200C || c == 0x200D || c == 0xFEFF || c == 0x3000;
        if (!invisible)
            points.push_back(c);
    }
    return points;
}

}  // namespace

// Which characters a font file has glyphs for; the font stays open for the questions. The font
// library is reference counted by TTF_Init/TTF_Quit, so every table keeps it alive.
class FontLibrary::GlyphTable {
  public:
    static std::unique_ptr<GlyphTable> Open(const std::filesystem::path& file) {
        // When this fails there is no table yet, so no TTF_Quit runs for it. Later returns leave
        // that call to the table's destructor.
        if (TTF_Init() != 0)
            return nullptr;
        auto table = std::unique_ptr<GlyphTable>(new GlyphTable);
        // The size does not matter for which glyphs there are.
        table->font_ = TTF_OpenFont(file.string().c_str(), 16);
        return table->font_ ? std::move(table) : nullptr;
    }
    ~GlyphTable() {
        if (font_)
            TTF_CloseFont(font_);
        TTF_Quit();
    }
    GlyphTable(const GlyphTable&) = delete;
    GlyphTable& operator=(const GlyphTable&) = delete;

    // Repeated characters count each time, so a result equal to points.size() means full coverage.
    // An empty list is covered by any face, as 0 == 0.
    std::size_t CountCovered(const std::vector<char32_t>& points) const {
        return static_cast<std::size_t>(std::ranges::count_if(
            points, [&](char32_t c) { return TTF_GlyphIsProvided32(font_, c) != 0; }));
    }

  private:
    GlyphTable() = default;
    TTF_Font* font_ = nullptr;
};

std::filesystem::path SystemFontFolder() {
    return "/usr/share/fonts/truetype/dejavu";
}

std::vector<std::filesystem::path> SystemFontFolders() {
    return {SystemFontFolder(), "/usr/share/fonts/truetype/comfortaa",
            "/usr/share/fonts/truetype/quicksand", "/usr/share/fonts/truetype/noto",
            "/usr/share/fonts/opentype/noto"};
}

FontLibrary::FontLibrary(Engine& engine)
    : FontLibrary(
          [&] {
              // The game's own fonts folder comes first, so a file there wins over a system font
              // with the same stem.
              std::vector<std::filesystem::path> folders{engine.device().dataPath() / "fonts"};
              for (auto& folder : SystemFontFolders())
                  folders.push_back(std::move(folder));
              return folders;
          }(),
          engine.device().dataPath()) {}

FontLibrary::FontLibrary(std::vector<std::filesystem::path> searchFolders,
                         std::filesystem::path dataFolder)
    : folders_(std::move(searchFolders)), dataFolder_(std::move(dataFolder)) {}

FontLibrary::~FontLibrary() = default;

// The new folder is searched last. Names already looked up keep their cached result, a miss
// included, so add folders before fonts are asked for.
void FontLibrary::AddSearchFolder(std::filesystem::path folder) {
    folders_.push_back(std::move(folder));
}

// The caches stay valid when the language changes, because Get replaces the empty name with a face
// name before it builds its key.
void FontLibrary::PreferLanguage(std::string_view language) {
    language_ = LanguageOf(language);
}

// Every order lists the same five faces, so a text in another script can still find its face
// further down.
std::vector<std::string_view> FontLibrary::TextFaces() const {
    switch (ScriptOfLanguage(language_)) {
        case LanguageScript::ChineseJapanese:
            return {kChineseJapaneseFace, kRoundFace, kRoundLatinFace, kArabicFace, kWideFace};
        case LanguageScript::Arabic:
            return {kArabicFace, kRoundFace, kRoundLatinFace, kChineseJapaneseFace, kWideFace};
        case LanguageScript::Round:
            break;
    }
    return {kRoundFace, kRoundLatinFace, kChineseJapaneseFace, kArabicFace, kWideFace};
}

std::filesystem::path FontLibrary::FindFile(std::string_view name) const {
    std::error_code ec;
    if (name.find('/') != std::string_view::npos) {
        // An asset path; it may not leave the data folder.
        const std::string key = NormalizeAssetPath(name);
        // An empty data folder would turn the key into a path relative to the working directory.
        if (key.empty() || dataFolder_.empty())
            return {};
        auto file = dataFolder_ / key;
        return std::filesystem::is_regular_file(file, ec) ? file : std::filesystem::path{};
    }
    static constexpr std::array<std::string_view, 3> kExtensions = {".ttf", ".otf", ".ttc"};
    // The extension given does not pin the file: "Title.otf" becomes "Title", and Title.ttf is
    // tried before Title.otf.
    for (std::string_view extension : kExtensions)
        if (name.ends_with(extension))
            name.remove_suffix(extension.size());
    if (name.empty() || name.find('\\') != std::string_view::npos || name == "." || name == "..")
        return {};
    // Folder order outranks extension order: an .otf in the first folder wins over a .ttf in the
    // second.
    for (const auto& folder : folders_)
        for (std::string_view extension : kExtensions) {
            auto file = folder / (std::string(name) + std::string(extension));
            if (std::filesystem::is_regular_file(file, ec))
                return file;
        }
    return {};
}

// The pointer stays valid for the library's life, because entries are not removed and each table
// is held by its own unique_ptr. A missing face is stored as null, which limits the warning to
// once per name.
const FontLibrary::GlyphTable* FontLibrary::Glyphs(std::string_view name) {
    if (auto it = glyphs_.find(name); it != glyphs_.end())
        return it->second.get();
    std::unique_ptr<GlyphTable> table;
    if (const auto file = FindFile(name); !file.empty())
        table = GlyphTable::Open(file);
    if (!table)
        Log::Warning("The font '" + std::string(name) +
                     "' is not installed or not readable; texts use another face");
    return glyphs_.emplace(std::string(name), std::move(table)).first->second.get();
}

std::string FontLibrary::ChooseFont(std::string_view name, std::string_view utf8) {
    const std::vector<char32_t> points = VisibleCodePoints(utf8);
    if (!name.empty())
        if (const GlyphTable* named = Glyphs(name);
            named && named->CountCovered(points) == points.size())
            return std::string(name);
    std::string_view best;
    std::size_t bestCovered = 0;
    for (std::string_view face : TextFaces()) {
        const GlyphTable* glyphs = Glyphs(face);
        if (!glyphs)
            continue;
        const std::size_t covered = glyphs->CountCovered(points);
        if (covered == points.size())
            return std::string(face);
        // The first face that opens is taken even with no coverage, and a tie keeps the earlier
        // face. For ten characters and counts of 7, 9 and 9 the second face wins.
        if (best.empty() || covered > bestCovered) {
            best = face;
            bestCovered = covered;
        }
    }
    return std::string(best.empty() ? kFallbackFont : best);
}

FontPtr FontLibrary::Get(std::string_view name, int pixelSize) {
    const std::string key = name.empty() ? ChooseFont({}, {}) : std::string(name);
    if (auto it = fonts_.find(std::pair(key, pixelSize)); it != fonts_.end())
        return it->second;
    std::filesystem::path file = FindFile(key);
    if (file.empty() && key != kFallbackFont) {
        Log::Warning("No font named '" + key + "'; using " + std::string(kFallbackFont));
        file = FindFile(kFallbackFont);
    }
    FontPtr font;
    std::string error = "no font file for '" + key + "'";
    if (!file.empty())
        font = Font::Open(file, pixelSize, &error);
    if (!font)
        Log::Error("Cannot open the font '" + key + "' at size " + std::to_string(pixelSize) +
                   ": " + error);
    // Stored under the requested name even when the fallback was opened, so the next request skips
    // the search and the warning. A null font is stored as well.
    fonts_.emplace(std::pair(key, pixelSize), font);
    return font;
}

FontPtr FontLibrary::ForText(std::string_view name, int pixelSize, std::string_view utf8) {
    return Get(ChooseFont(name, utf8), pixelSize);
}

TextSize FontLibrary::Measure(std::string_view name, int pixelSize, std::string_view utf8) {
    FontPtr font = ForText(name, pixelSize, utf8);
    return font ? font->Measure(utf8) : TextSize{};
}

}  // namespace engine
