#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveLineOwner.h"

namespace game {

// The owners of the savegame's lines, in file order after the version line.
struct SavegameOwners {
    SaveLineOwner* progress = nullptr;
    SaveLineOwner* items = nullptr;
    SaveLineOwner* map = nullptr;
    SaveLineOwner* specialGifts = nullptr;
    SaveLineOwner* deko = nullptr;
    SaveLineOwner* userDeco = nullptr;
};

// The savegame file's text: a version line, one line per owner and the play time, separated by
// single line feeds with none after the last line (the file itself is UTF-16LE with a BOM).
namespace savegame {

constexpr int kCurrentVersion = 8;

struct ReadOutcome {
    bool ok = false;
    int version = 0;
    std::optional<float> playTime;  // set when the version has the play time line
    std::string error;              // why reading stopped
};

// The whole text for the current version; a missing owner writes an empty line.
std::string Compose(const SavegameOwners& owners, float playTime);
// Reads the text into the owners by the version's table: 1 has Progress and Items; 2-5 add the
// map; 6 the special gifts and decoration; 7 the player's decoration; 8 and every other number
// the play time. Reading stops at the first fault.
ReadOutcome Read(std::string_view text, const SavegameOwners& owners);

// A whole decimal integer with an optional leading "-" (surrounding blanks allowed).
std::optional<int> ParseInt(std::string_view text);
// A float in the general format with at most seven significant digits ("93.5", "1E+07").
std::string FormatFloat(float value);
std::optional<float> ParseFloat(std::string_view text);
// Splits at every separator; "a|b|" gives {"a", "b", ""}.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace savegame

}  // namespace game
