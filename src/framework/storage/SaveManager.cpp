/*
 * Stores named byte blobs through one implementation held per running engine. SaveManager::Awake
 * fills the engine's SaveManagerState slot, and the static Save and Load borrow it through
 * instance() and forward to it, so Awake has to run first. The file form wraps a blob in a headed,
 * padded image with BuildImage and unwraps it with ParseImage; the preference form converts with
 * ToHex and FromHex instead. Loading keeps two outcomes apart: an empty optional when nothing
 * usable is stored, and SaveReadError when the stored data is malformed.
 */
#include "framework/storage/SaveManager.h"

#include <cstring>

#include "framework/EngineAccess.h"
#include "framework/EngineState.h"
#include "framework/scenes/Commandline.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace framework {

// --- SaveManagerStandalone ---------------------------------------------------------------------

namespace {

// Appends the low byte first whatever the host's byte order, so 0xDEADBEEF becomes EF BE AD DE.
// GetUInt32 relies on this order.
void PutUInt32(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 24));
}

// Needs at + 3 to be inside the span and does not check it; ParseImage tests the head size before
// calling. Each byte is widened to unsigned before its shift so that a high top byte does not
// reach the sign bit of an int.
std::uint32_t GetUInt32(std::span<const std::uint8_t> in, std::size_t at) {
    return static_cast<std::uint32_t>(in[at]) | (static_cast<std::uint32_t>(in[at + 1]) << 8) |
           (static_cast<std::uint32_t>(in[at + 2]) << 16) |
           (static_cast<std::uint32_t>(in[at + 3]) << 24);
}

}  // namespace

SaveManagerStandalone::SaveManagerStandalone() {
    if (const engine::Device* device = CurrentDevice()) {
        m_Folder = device->persistentDataPath();
    } else {
        m_Folder = ".";
    }
}

void SaveManagerStandalone::Initialize() {
    if (!m_Folder.empty() && !engine::files::CreateFolders(m_Folder)) {
        engine::Log::Warning("SaveManagerStandalone: cannot create the save folder " +
                             m_Folder.string());
    }
}

std::filesystem::path SaveManagerStandalone::GetFilePath(std::string_view fileName) const {
    std::string path = m_Folder.string();
    path += '/';
    path += fileName;
    path += ".save";
    return std::filesystem::path(path);
}

Bytes SaveManagerStandalone::BuildImage(std::span<const std::uint8_t> bytes) {
    // Keeps head plus payload within a signed 32-bit count, because ParseImage reads the length
    // back as int32. The largest accepted blob is 2147483647 - 12 = 2147483635 bytes.
    if (bytes.size() > 0x7FFFFFFFu - k_HeadSize) {
        throw SaveWriteError("SaveManagerStandalone: the blob is too large for the file form.");
    }
    Bytes image;
    image.reserve(std::max(k_SaveDataSize, k_HeadSize + bytes.size()));
    PutUInt32(image, k_SaveDataMagic);
    PutUInt32(image, k_SaveDataVersion);
    PutUInt32(image, static_cast<std::uint32_t>(bytes.size()));
    image.insert(image.end(), bytes.begin(), bytes.end());
    // Pads small images only. A 100-byte blob gives 112 bytes and grows to 65536, while a
    // 70000-byte blob stays at 70012.
    if (image.size() < k_SaveDataSize) {
        image.resize(k_SaveDataSize, 0);
    }
    return image;
}

std::optional<Bytes> SaveManagerStandalone::ParseImage(std::span<const std::uint8_t> image) {
    if (image.size() < k_HeadSize) {
        throw SaveReadError("save file of " + std::to_string(image.size()) +
                            " bytes is shorter than its 12-byte head");
    }
    if (GetUInt32(image, 0) != k_SaveDataMagic) {
        return std::nullopt;
    }
    // Only version 0 is turned away here; other version numbers are read with this same layout.
    if (GetUInt32(image, 4) == 0) {
        return std::nullopt;
    }
    // The signed view makes a stored 0xFFFFFFFF come out as -1, which is refused before the
    // conversion to size_t below could turn it into a huge count.
    const auto length = static_cast<std::int32_t>(GetUInt32(image, 8));
    if (length < 0) {
        throw SaveReadError("save file has a negative length " + std::to_string(length));
    }
    // Cannot wrap below zero, since the head size was checked first. The comparison is "greater
    // than", not "different", because the padding also counts as available bytes.
    const std::size_t available = image.size() - k_HeadSize;
    if (static_cast<std::size_t>(length) > available) {
        throw SaveReadError("save file length " + std::to_string(length) + " exceeds the " +
                            std::to_string(available) + " bytes after its head");
    }
    const auto begin = image.begin() + static_cast<std::ptrdiff_t>(k_HeadSize);
    // Copies the payload alone and drops the padding. A length of 0 yields an empty blob, which is
    // distinct from the nullopt results above.
    return Bytes(begin, begin + length);
}

void SaveManagerStandalone::Save(std::string_view fileName, std::span<const std::uint8_t> bytes) {
    const Bytes image = BuildImage(bytes);
    const std::filesystem::path path = GetFilePath(fileName);
    std::string error;
    // A view of the image's bytes in the type AtomicReplace takes; image has to stay alive until
    // that call returns.
    const std::span<const std::byte> raw(reinterpret_cast<const std::byte*>(image.data()),
                                         image.size());
    if (!engine::files::AtomicReplace(path, raw, &error)) {
        throw SaveWriteError("cannot write " + path.string() + ": " + error);
    }
}

std::optional<Bytes> SaveManagerStandalone::Load(std::string_view fileName) {
    const std::filesystem::path path = GetFilePath(fileName);
    // Tested before reading so that a name not saved yet gives none, while an existing file that
    // fails to read is an error.
    if (!engine::files::Exists(path)) {
        return std::nullopt;
    }
    const engine::ReadResult file = engine::files::ReadAll(path);
    if (!file) {
        throw SaveReadError("cannot read " + path.string() + ": " + file.error);
    }
    const std::span<const std::uint8_t> image(
        reinterpret_cast<const std::uint8_t*>(file.data.data()), file.data.size());
    try {
        return ParseImage(image);
    } catch (const SaveReadError& e) {
        // ParseImage knows only the bytes, so the path is put in front of its message here. Other
        // exception types pass through unchanged.
        throw SaveReadError(path.string() + ": " + e.what());
    }
}

// --- SaveManagerPreferences --------------------------------------------------------------------

SaveManagerPreferences::SaveManagerPreferences() : m_Preferences(&CurrentPreferences()) {}

// The high half of each byte comes first, so 0x4F becomes "4F". An empty blob becomes empty text,
// which Load reports as none.
std::string SaveManagerPreferences::ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0x0F];
    }
    return text;
}

namespace {

// Returns 0 to 15, or -1 for any other character. Lower case is accepted too, although ToHex
// writes upper case.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}  // namespace

Bytes SaveManagerPreferences::FromHex(std::string_view text) {
    if (text.size() % 2 != 0) {
        throw SaveReadError("hexadecimal save text has an odd length " +
                            std::to_string(text.size()));
    }
    // Sized up front, so byte i comes from characters 2i and 2i + 1; "4F" gives (4 << 4) | 15 =
    // 79.
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int hi = HexDigit(text[2 * i]);
        const int lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            // Names the first bad character of the pair: in "4G" the position is 1.
            throw SaveReadError("hexadecimal save text has a non-hex character at " +
                                std::to_string(hi < 0 ? 2 * i : 2 * i + 1));
        }
        bytes[i] = static_cast<std::uint8_t>((hi << 4) | lo);
    }
    return bytes;
}

void SaveManagerPreferences::Save(std::string_view fileName, std::span<const std::uint8_t> bytes) {
    m_Preferences->SetString(fileName, ToHex(bytes));
}

std::optional<Bytes> SaveManagerPreferences::Load(std::string_view fileName) {
    const std::string text = m_Preferences->GetString(fileName, "");
    if (text.empty()) {
        return std::nullopt;
    }
    return FromHex(text);
}

// --- SaveManagerNindendoSwitch -----------------------------------------------------------------

std::string SaveManagerNindendoSwitch::GetFilePath(std::string_view fileName) {
    return std::string(k_MountName) + ":/" + std::string(fileName);
}

// --- SaveManager -------------------------------------------------------------------------------

namespace {

// The running engine's chosen manager (`s_Instance`).
struct SaveManagerState final : engine::EngineService {
    // Owned by the engine's state; instance() hands out a borrowed pointer that stops being valid
    // when this is replaced.
    std::unique_ptr<ISaveManager> instance;
};

}  // namespace

ISaveManager* SaveManager::instance() {
    const SaveManagerState* state = FindCurrentState<SaveManagerState>();
    return state ? state->instance.get() : nullptr;
}

void SaveManager::Awake() {
    // A reference to the engine's slot, not a copy, so the assignments below install the manager
    // for the static methods.
    std::unique_ptr<ISaveManager>& chosen =
        engine::Engine::Current().Service<SaveManagerState>().instance;
    // The switch overrides a manager that is already installed, since SaveManagerNull is assigned
    // without looking at the old one.
    if (!Commandline::GetBool("-SaveManagerEnabled", true)) {
        chosen = std::make_unique<SaveManagerNull>();
    }
    // An existing manager is kept, so a second SaveManager in the same engine does not replace the
    // first one's choice.
    if (!chosen) {
        chosen = std::make_unique<SaveManagerStandalone>();
    }
    object().SetKeepOnLoad(true);
    chosen->Initialize();
}

SaveManager& SaveManager::Create() {
    engine::SceneObject& object = CurrentWorld().CreateObject("SaveManager");
    return object.AddComponent<SaveManager>();
}

void SaveManager::Save(std::string_view fileName, std::span<const std::uint8_t> bytes) {
    ISaveManager* chosen = instance();
    if (!chosen) {
        engine::Log::Error("SaveManager.Save(" + std::string(fileName) +
                           "): no SaveManager has been created; nothing is stored.");
        return;
    }
    chosen->Save(fileName, bytes);
}

bool SaveManager::Load(std::string_view fileName, Bytes& data) {
    ISaveManager* chosen = instance();
    if (!chosen) {
        engine::Log::Error("SaveManager.Load(" + std::string(fileName) +
                           "): no SaveManager has been created.");
        data.clear();
        return false;
    }
    std::optional<Bytes> loaded = chosen->Load(fileName);
    if (!loaded) {
        // Cleared so that the caller does not mistake old contents for loaded ones. If the manager
        // throws instead, data keeps what it held.
        data.clear();
        return false;
    }
    data = std::move(*loaded);
    return true;
}

}  // namespace framework
