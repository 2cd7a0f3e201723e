#pragma once

#include <string>
#include <string_view>

namespace game {

// One line of the savegame, produced and parsed by the component that owns the data.
class SaveLineOwner {
  public:
    virtual ~SaveLineOwner() = default;
    virtual std::string GetSaveData() const = 0;
    // Reads the owner's line of a file of the given version; false (with the reason in `error`)
    // when a number is not a number or fields are missing. What was read before stays set.
    virtual bool SetSaveData(int version, std::string_view in, std::string& error) = 0;
};

}  // namespace game
