#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The parts one after another. Messages are built with it where `"literal" + std::string` would
// do: g++ 12 reports a false -Wrestrict for that pattern once optimised.
inline std::string Concat(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view p : parts)
        size += p.size();
    std::string out;
    out.reserve(size);
    for (std::string_view p : parts)
        out += p;
    return out;
}

}  // namespace engine
