/*
 * Converts the game state to and from the savegame text. Compose writes the owners' lines in a
 * fixed order between the version and the play time; Read uses the version to decide how many of
 * those lines to expect and hands them to the same owners in the same order. The number helpers
 * return an empty optional on bad input, which Read turns into an error text. Lines have no
 * labels, so position alone ties a line to its owner.
 */
#include "core/Savegame.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace game::savegame {

namespace {

// Removing the carriage return lets a file with CRLF line ends be read although lines are split at
// the line feed.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// How many owner lines (after the version line) each version holds, play time excluded.
int SectionCount(int version) {
    if (version == 1)
        return 2;
    if (version >= 2 && version <= 5)
        return 3;
    if (version == 6)
        return 5;
    return 6;  // 7, and 8 with every other number
}

bool HasPlayTime(int version) {
    return version < 1 || version > 7;
}

}  // namespace

// The pieces are views into the given text, which must outlive them. Empty text gives one empty
// piece, never an empty list.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    if (text.empty())
        return std::nullopt;
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars does not accept a leading plus sign, so it is stepped over here.
    if (*first == '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    // Rejects trailing characters, as in "12x", and numbers that do not fit an int.
    if (ec != std::errc() || end != last)
        return std::nullopt;
    return value;
}

std::string FormatFloat(float value) {
    // ParseFloat refuses infinities and NaN, so writing one would make the file fail on reading; 0
    // is stored instead.
    if (!std::isfinite(value))
        value = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    return buf;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    if (text.empty() || text.size() > 64)
        return std::nullopt;
    // strtof needs a terminated string, which a view does not promise. The length limit above
    // keeps this copy small.
    const std::string copy(text);
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string Compose(const SavegameOwners& owners, float playTime) {
    std::string out = std::to_string(kCurrentVersion);
    out += '\n';
    for (SaveLineOwner* owner : {owners.progress, owners.items, owners.map, owners.specialGifts,
                                 owners.deko, owners.userDeco}) {
        // The line feed is written even without an owner, which keeps the later lines in place. An
        // owner present on reading receives that empty line and may refuse it, as Progress does.
        if (owner)
            out += owner->GetSaveData();
        out += '\n';
    }
    out += FormatFloat(playTime);
    return out;
}

// Not a transaction: when a line fails, the owners before it keep their new data, so the caller
// must look at ok.
ReadOutcome Read(std::string_view text, const SavegameOwners& owners) {
    ReadOutcome r;
    const std::size_t firstBreak = text.find('\n');
    const std::optional<int> version = ParseInt(text.substr(0, firstBreak));
    if (!version) {
        r.error = "the version line is not a number";
        return r;
    }
    r.version = *version;
    std::vector<std::string_view> lines;
    if (firstBreak != std::string_view::npos)
        lines = Split(text.substr(firstBreak + 1), '\n');

    // This order must match the one in Compose, and the names below must follow it too.
    SaveLineOwner* const order[] = {owners.progress,     owners.items, owners.map,
                                    owners.specialGifts, owners.deko,  owners.userDeco};
    static constexpr std::string_view kNames[] = {
        "Progress", "Items", "Map", "special gifts", "season decoration", "player decoration"};
    const int sections = SectionCount(r.version);
    for (int i = 0; i < sections; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Checked before the owner, so a line must exist even when nobody reads it.
        if (index >= lines.size()) {
            r.error = "the " + std::string(kNames[index]) + " line is missing";
            return r;
        }
        if (!order[index])
            continue;
        std::string error;
        if (!order[index]->SetSaveData(r.version, Trim(lines[index]), error)) {
            r.error = "the " + std::string(kNames[index]) + " line is damaged: " + error;
            return r;
        }
    }
    if (HasPlayTime(r.version)) {
        // The play time follows the last owner line: with six sections in version 8 it is
        // lines[6], the eighth line of the file.
        const auto index = static_cast<std::size_t>(sections);
        if (index >= lines.size()) {
            r.error = "the play time line is missing";
            return r;
        }
        r.playTime = ParseFloat(lines[index]);
        if (!r.playTime) {
            r.error = "the play time is not a number";
            return r;
        }
    }
    r.ok = true;
    return r;
}

}  // namespace game::savegame
