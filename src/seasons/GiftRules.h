#pragma once

#include <span>
#include <string>
#include <string_view>

#include "seasons/ChristmasGifts.h"
#include "seasons/SpecialGiftType.h"

namespace game {

class Calendar;

// What a gift of a type and id shows on the calendar's day: Advent gifts are locked before their
// day of December and again after the season's December, Easter gifts appear from Easter Sunday,
// an opened one is empty, and any gift outside the running season is hidden.
SpecialGiftState GiftStateFor(SpecialGiftType type, std::string_view id, const Calendar& calendar,
                              std::span<const std::string> opened,
                              std::span<const ChristmasGifts> christmasGifts,
                              std::span<const SpecialGiftInfo> easterGifts);

// The content authored for the id in the running season; null when there is none.
const SpecialGiftInfo* GiftContentFor(std::string_view id, const Calendar& calendar,
                                      std::span<const ChristmasGifts> christmasGifts,
                                      std::span<const SpecialGiftInfo> easterGifts);

}  // namespace game
