/*
 * Works out what state a gift is in and which authored content belongs to it. Both functions keep
 * no state of their own: they look the id up in the list for the season the calendar reports, and
 * the state also depends on the gift's type, the date and the ids already opened.
 */
#include "seasons/GiftRules.h"

#include <algorithm>

#include "base/Calendar.h"

namespace game {

namespace {

// With a repeated id the first entry wins. The pointer leads into the caller's list and is valid
// only as long as that storage is.
template <class Info>
const Info* FirstWithId(std::span<const Info> infos, std::string_view id) {
    const auto it =
        std::find_if(infos.begin(), infos.end(), [&](const Info& info) { return info.id == id; });
    return it == infos.end() ? nullptr : &*it;
}

bool IsOpened(std::span<const std::string> opened, std::string_view id) {
    return std::find(opened.begin(), opened.end(), id) != opened.end();
}

}  // namespace

SpecialGiftState GiftStateFor(SpecialGiftType type, std::string_view id, const Calendar& calendar,
                              std::span<const std::string> opened,
                              std::span<const ChristmasGifts> christmasGifts,
                              std::span<const SpecialGiftInfo> easterGifts) {
    switch (type) {
        case SpecialGiftType::christmas_sock:
        case SpecialGiftType::christmas_gift: {
            if (calendar.season() != Season::christmas)
                return SpecialGiftState::invisible;
            const ChristmasGifts* gift = FirstWithId(christmasGifts, id);
            if (!gift)
                return SpecialGiftState::invisible;
            // Checked before the date, so an opened gift shows as empty even on a day that would
            // otherwise close it.
            if (IsOpened(opened, id))
                return SpecialGiftState::empty;
            const GameTime& today = calendar.today();
            // For a gift of day 6, December 5 is closed and December 6 is full. The month test is
            // needed for a date such as January 10 within the season, where the day number alone
            // would pass.
            if (today.month < 12 || today.day < gift->day)
                return SpecialGiftState::closed;
            return SpecialGiftState::full;
        }
        case SpecialGiftType::easter_gift:
            // The season being easter is not enough: the gift stays hidden until the calendar also
            // reports that season as active.
            if (calendar.season() != Season::easter || !FirstWithId(easterGifts, id) ||
                !calendar.IsSeasonActive(Season::easter))
                return SpecialGiftState::invisible;
            return IsOpened(opened, id) ? SpecialGiftState::empty : SpecialGiftState::full;
        default:
            return SpecialGiftState::invisible;
    }
}

const SpecialGiftInfo* GiftContentFor(std::string_view id, const Calendar& calendar,
                                      std::span<const ChristmasGifts> christmasGifts,
                                      std::span<const SpecialGiftInfo> easterGifts) {
    // Neither the date nor the opened ids count here, so content is returned for closed and empty
    // gifts too. A caller that must respect the lock has to ask GiftStateFor as well.
    if (calendar.season() == Season::easter)
        return FirstWithId(easterGifts, id);
    if (calendar.season() == Season::christmas)
        return FirstWithId(christmasGifts, id);
    return nullptr;
}

}  // namespace game
