/*
 * Derives a material's picture name, asking the texture in memory first and the file path only
 * without one.
 */
#include "platform/render/Material.h"

#include <filesystem>

namespace engine {

std::string Material::mainTextureName() const {
    if (mainTexture)
        return mainTexture->name();
    if (mainTexturePath.empty())
        return {};
    return std::filesystem::path(mainTexturePath.path).stem().string();
}

}  // namespace engine
