#pragma once

// A packed asset bundle: an archive (tar or zip, optionally compressed) of the files of some
// scenes and their assets, opened from its file or from a memory buffer. A bundle whose bytes do
// not match the library's checksum, or that cannot be read as an archive, is an Error naming it.
//
//   engine::Result<AssetBundle> b = AssetBundle::LoadFromFile("demo_game", path, manifest->crc());
//   if (b) if (const std::string* scene = b->Find("scenes/demo_game.scene.json")) ...

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace framework {

class AssetBundle {
  public:
    // The largest single file a bundle may hold, so that a hostile archive cannot exhaust memory.
    static constexpr std::uint64_t k_MaxEntryBytes = std::uint64_t{256} << 20;

    // `crc` 0: not checked.
    static engine::Result<AssetBundle> LoadFromFile(std::string_view name,
                                                    const std::filesystem::path& path,
                                                    std::uint32_t crc = 0);
    static engine::Result<AssetBundle> LoadFromMemory(std::string_view name,
                                                      std::span<const char> bytes,
                                                      std::uint32_t crc = 0);
    // The CRC-32 (as zip files use it) of `bytes`.
    static std::uint32_t Crc32(std::span<const char> bytes);

    const std::string& name() const { return m_Name; }
    std::vector<std::string> entryNames() const;
    // The bytes of a file of the bundle, or null.
    const std::string* Find(std::string_view entry) const;

  private:
    std::string m_Name;
    std::map<std::string, std::string, std::less<>> m_Entries;
};

}  // namespace framework
