/*
 * Starts opening one bundle in the constructor and hands the result over through a future: the
 * caller polls done(), then calls Take(), which empties the future so that a second call gets an
 * Error.
 */
#include "framework/scenes/AssetBundleReader.h"

#include <chrono>
#include <utility>

namespace framework {

AssetBundleReader::AssetBundleReader(std::string name, std::filesystem::path path,
                                     std::uint32_t crc)
    : m_Name(std::move(name)) {
    // Where no thread can be started the read is deferred to Take().
    m_Reading = std::async(std::launch::async | std::launch::deferred,
                           [name = m_Name, path = std::move(path), crc] {
                               return AssetBundle::LoadFromFile(name, path, crc);
                           });
}

bool AssetBundleReader::done() const {
    // Only a timeout means a read still running; a deferred read counts as done, as nothing but
    // Take() would start it.
    return !m_Reading.valid() ||
           m_Reading.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

engine::Result<AssetBundle> AssetBundleReader::Take() {
    if (!m_Reading.valid())
        return engine::Error{"asset bundle " + m_Name + ": already taken"};
    return m_Reading.get();
}

}  // namespace framework
