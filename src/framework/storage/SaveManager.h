#pragma once

// Save managers: store and fetch opaque byte blobs under a file name, hiding where a
// platform keeps its save data.
//
//   // a SaveManager component exists in the first scene (or SaveManager::Create())
//   framework::SaveManager::Save("options", bytes);
//   std::vector<std::uint8_t> data;
//   if (framework::SaveManager::Load("options", data)) { ... }
//
// On this platform the file-based SaveManagerStandalone is chosen; with the command-line
// parameter "-SaveManagerEnabled" false, SaveManagerNull.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace engine {
class Preferences;
}

namespace framework {

using Bytes = std::vector<std::uint8_t>;

// Stored data that cannot be read (a file shorter than its head, a bad length, preference text
// that is not hexadecimal). Raised to the caller of Load; nothing else is affected.
class SaveReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Data that could not be stored (no space, no permission). Raised to the caller of Save; the
// previous file is left as it was.
class SaveWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ISaveManager {
  public:
    virtual ~ISaveManager() = default;
    // Prepares the storage.
    virtual void Initialize() = 0;
    // Stores the bytes under the name, replacing what was there.
    virtual void Save(std::string_view fileName, std::span<const std::uint8_t> bytes) = 0;
    // The stored bytes, or none when nothing usable is stored.
    virtual std::optional<Bytes> Load(std::string_view fileName) = 0;
};

// One file per name at "{0}/{1}.save" ({0} the persistent data folder, {1} the name):
//   offset 0 magic uint32 0xDEADBEEF, 4 version uint32 1, 8 length int32 n, 12 payload n bytes,
//   then zero bytes until the file is 65536 bytes long (none when 12 + n >= 65536).
// Saving replaces the file atomically (temporary file, flush, rename).
class SaveManagerStandalone final : public ISaveManager {
  public:
    static constexpr std::uint32_t k_SaveDataMagic = 0xDEADBEEF;
    static constexpr std::uint32_t k_SaveDataVersion = 1;
    static constexpr std::size_t k_SaveDataSize = 65536;
    static constexpr std::size_t k_HeadSize = 12;

    // Files in the running engine's persistent data folder.
    SaveManagerStandalone();
    explicit SaveManagerStandalone(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    // Creates the folder.
    void Initialize() override;
    // Raises SaveWriteError when the file cannot be written.
    void Save(std::string_view fileName, std::span<const std::uint8_t> bytes) override;
    // None for a missing file, a wrong magic number or version 0. Raises SaveReadError for a
    // file that cannot be read, is shorter than its 12-byte head, or whose length field is
    // negative or larger than the bytes after the head.
    std::optional<Bytes> Load(std::string_view fileName) override;

    // "{folder}/{fileName}.save".
    std::filesystem::path GetFilePath(std::string_view fileName) const;

    // The whole file image for a blob (public for tests and tools).
    static Bytes BuildImage(std::span<const std::uint8_t> bytes);
    // Reads a file image: the payload, none, or SaveReadError as Load describes.
    static std::optional<Bytes> ParseImage(std::span<const std::uint8_t> image);

  private:
    std::filesystem::path m_Folder;
};

// Keeps each blob as upper-case hexadecimal text (two digits per byte) in the preference store,
// under the file name. No explicit write-to-disk call is made.
class SaveManagerPreferences final : public ISaveManager {
  public:
    // Uses the running engine's preference store.
    SaveManagerPreferences();
    explicit SaveManagerPreferences(engine::Preferences& preferences)
        : m_Preferences(&preferences) {}

    void Initialize() override {}
    void Save(std::string_view fileName, std::span<const std::uint8_t> bytes) override;
    // None for missing or empty text; SaveReadError for text of odd length or with characters
    // that are not hexadecimal digits.
    std::optional<Bytes> Load(std::string_view fileName) override;

    static std::string ToHex(std::span<const std::uint8_t> bytes);
    static Bytes FromHex(std::string_view text);  // SaveReadError as Load describes

  private:
    engine::Preferences* m_Preferences;
};

// Does nothing; Load returns none.
class SaveManagerNull final : public ISaveManager {
  public:
    void Initialize() override {}
    void Save(std::string_view, std::span<const std::uint8_t>) override {}
    std::optional<Bytes> Load(std::string_view) override { return std::nullopt; }
};

// Placeholder for the Nintendo Switch: on that console it would mount the save area "MySave"
// and use the paths "MySave:/{name}"; here it does nothing and Load returns none. Never chosen.
class SaveManagerNindendoSwitch final : public ISaveManager {
  public:
    static constexpr std::size_t k_SaveDataSize = 65536;
    static constexpr std::uint32_t k_SaveDataVersion = 1;
    static constexpr std::string_view k_MountName = "MySave";
    static constexpr std::uint32_t k_SaveDataMagic = 0xDEADBEEF;

    void Initialize() override {}
    void Save(std::string_view, std::span<const std::uint8_t>) override {}
    std::optional<Bytes> Load(std::string_view) override { return std::nullopt; }

    // "MySave:/{fileName}".
    static std::string GetFilePath(std::string_view fileName);
};

// The scene component that chooses the implementation when it is created and offers the static
// Save and Load. Its object is kept across scene loads.
class SaveManager : public engine::Component {
    ENGINE_COMPONENT(SaveManager)
  public:
    // Passes both to the chosen manager. Before any SaveManager exists it logs an error and
    // stores nothing. Raises what the manager raises (SaveWriteError).
    static void Save(std::string_view fileName, std::span<const std::uint8_t> bytes);
    // Sets `data` to the stored bytes and returns true when there are any. Before any SaveManager
    // exists it logs an error and returns false. Raises what the manager raises (SaveReadError).
    static bool Load(std::string_view fileName, Bytes& data);

    // The running engine's chosen manager, or null before its first SaveManager was created.
    static ISaveManager* instance();
    // Creates an object "SaveManager" with this component in the running engine's world.
    static SaveManager& Create();

  protected:
    void Awake() override;
};

}  // namespace framework
