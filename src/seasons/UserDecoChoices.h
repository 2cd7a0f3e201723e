#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// The decoration item the player applied to each decoratable object, in the order the objects
// first got one, and its savegame line "rug|rug_red/lamp|lamp_moon/".
class UserDecoChoices {
  public:
    // The item stored for the object; empty when none.
    std::string_view ItemFor(std::string_view objectId) const;
    // Replaces an earlier choice of the object in place.
    void Set(std::string_view objectId, std::string_view itemId);
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

    std::string Line() const;
    // Replaces every choice by those of `in`; parts without both ids are skipped, and a later
    // part for the same object replaces an earlier one.
    void Read(std::string_view in);

  private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace game
