/*
 * Formats the play time as minutes, trimming trailing zeros from a two-decimal text.
 */
#include "core/PlayTime.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string PlayTime::ToString() const {
    // One hundredth of a minute is 0.6 seconds: 90 seconds give 150.
    const double hundredths = std::nearbyint(static_cast<double>(seconds_) / 0.6);
    const double minutes = hundredths * 0.01;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", minutes);
    std::string text = buf;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace game
