#pragma once

#include <string>
#include <string_view>

namespace engine {

// A relative path that stays below its folder ("a/b.png"), in the generic form; empty when the
// path is absolute, empty, or climbs out with "..".
std::string NormalizeAssetPath(std::string_view assetPath);

}  // namespace engine
