/*
 * Folds a text reference into one hash, and formats its resolved text.
 */
#include "framework/text/LocaString.h"

#include "framework/text/TextUtility.h"

namespace framework {

std::uint32_t LocaString::hash() const {
    std::uint32_t h = m_G;
    h = h * 31u + m_U;
    h = h * 31u + m_I;
    h = h * 31u + m_D;
    for (const char c : path.path) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed.
        h = h * 31u + static_cast<unsigned char>(c);
    }
    return h;
}

std::string LocaString::Format(std::span<const std::string> args) const {
    return text::Format(ToString(), args);
}

}  // namespace framework
