/*
 * Decides what each gift object shows, from the calendar, the authored contents and the list of
 * opened ids. Gift objects register through Add and are held by handle, so one that has gone with
 * its scene is skipped. A tap on a full gift only remembers it and asks for the focus; OnGetFocus
 * then opens it and gives the focus back. Open appends the id to openedGifts_, the list that the
 * savegame line is written from and read into.
 */
#include "seasons/SpecialGiftManager.h"

#include <algorithm>

#include "base/Calendar.h"
#include "gui/FocusManager.h"
#include "items/DecorationReceivers.h"
#include "items/FlyingItemManager.h"
#include "items/InventoryEvents.h"
#include "items/Items.h"
#include "items/RoomTap.h"
#include "minigames/MinigameSupport.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/World.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "seasons/GiftRules.h"
#include "seasons/SeasonIdList.h"
#include "seasons/SpecialGift.h"

namespace game {

namespace {

const Calendar& TheCalendar() {
    return engine::Engine::Current().Service<Calendar>();
}

// A decoration is reported piece by piece, an inventory item with its whole count: a line with
// count 3 makes three OnCollected calls, or one AddToInventory call with 3.
void HandOver(const SpecialGiftContent& line) {
    if (line.deko) {
        if (auto* collector = engine::SingleInstance<SeasonalDecorationCollector>::Find())
            for (int i = 0; i < line.count; ++i)
                collector->OnCollected(line.itemID);
    } else if (Items* items = Items::instance()) {
        items->AddToInventory(line.itemID, line.count);
    }
}

}  // namespace

SpecialGiftManager* SpecialGiftManager::instance() {
    return engine::SingleInstance<SpecialGiftManager>::Find();
}

void SpecialGiftManager::Awake() {
    if (!engine::SingleInstance<SpecialGiftManager>::Of(engine::Engine::Current()).Claim(*this))
        world().Destroy(*this);
}

void SpecialGiftManager::OnDestroy() {
    engine::SingleInstance<SpecialGiftManager>::Of(engine::Engine::Current()).Release(*this);
}

void SpecialGiftManager::Add(SpecialGift& gift) {
    if (gift.type == SpecialGiftType::undef)
        return;
    // Handles of destroyed gifts are dropped first so that the list does not grow from scene to
    // scene. The search after it keeps a gift that is added twice from being listed twice.
    std::erase_if(gifts_, [](const engine::Handle<SpecialGift>& h) { return !h; });
    if (std::find(gifts_.begin(), gifts_.end(), &gift) == gifts_.end())
        gifts_.push_back(gift.handle<SpecialGift>());
    gift.SetState(CheckState(gift));
}

SpecialGiftState SpecialGiftManager::CheckState(const SpecialGift& gift) const {
    return GiftStateFor(gift.type, gift.id, TheCalendar(), openedGifts_, christmasGifts,
                        easterGifts);
}

void SpecialGiftManager::OnNewDate() {
    if (TheCalendar().season() != Season::christmas)
        return;
    for (const engine::Handle<SpecialGift>& handle : gifts_)
        if (SpecialGift* gift = handle.get())
            gift->SetState(CheckState(*gift));
}

// The opened ids stay: they belong to the player's progress, not to the scene.
void SpecialGiftManager::Reset() {
    gifts_.clear();
    hitGift_.reset();
}

void SpecialGiftManager::Update() {
    if (instance() != this)
        return;
    if (const GameTime& today = TheCalendar().today(); today != checkedDay_) {
        // Stored before the refresh, so the states are worked out once per change of the day and
        // not on every update.
        checkedDay_ = today;
        OnNewDate();
    }
}

void SpecialGiftManager::OnTap(const engine::TapGesture& tap) {
    if (instance() != this)
        return;
    engine::SceneObject* hit = RoomObjectUnderTap(tap, giftLayer);
    SpecialGift* gift = hit ? hit->GetComponentInParent<SpecialGift>() : nullptr;
    if (!gift)
        return;
    // Must be set before the focus is requested, since OnGetFocus takes the gift to open from
    // here.
    hitGift_ = gift->handle<SpecialGift>();
    const auto opened = std::find(openedGifts_.begin(), openedGifts_.end(), gift->id);
    // The list is asked besides the state because Open changes only the tapped object: a second
    // object with the same id can still show full until its state is checked again.
    if (gift->GetState() == SpecialGiftState::full && opened == openedGifts_.end()) {
        FocusManager::RequestFocus(object(), FocusPriority::specialGift);
    } else if (gift->GetState() == SpecialGiftState::closed) {
        minigame_support::PlayOneShot(GetComponent<engine::AudioSource>(), gift->failedOpen);
        if (auto* animator = gift->object().GetComponentInChildren<engine::Animator>(true))
            animator->SetTrigger("ShowLock");
    }
}

void SpecialGiftManager::OnGetFocus() {
    // Focus held under another priority is not meant for a gift, so neither hitGift_ nor the focus
    // is touched.
    if (FocusManager::GetFocusPriority() != FocusPriority::specialGift)
        return;
    // The gift may be destroyed between the tap and the focus, which leaves the handle empty. The
    // focus is released even then; otherwise this object would go on holding it.
    if (SpecialGift* gift = hitGift_.get())
        Open(*gift);
    hitGift_.reset();
    FocusManager::ReleaseFocus(&object());
}

void SpecialGiftManager::Open(SpecialGift& gift) {
    // The tap's conditions are tested again, because time can pass before the focus arrives and
    // Open can also be called directly.
    if (gift.GetState() != SpecialGiftState::full ||
        std::find(openedGifts_.begin(), openedGifts_.end(), gift.id) != openedGifts_.end())
        return;
    const engine::Vec3 at = gift.transform().position();
    minigame_support::CreateEffect(gift.clickEffect, at, engine::Quat(1, 0, 0, 0));
    minigame_support::PlayOneShot(GetComponent<engine::AudioSource>(), gift.clickSound);
    // Set directly instead of through CheckState, because the id joins openedGifts_ only at the
    // end of this method.
    gift.SetState(SpecialGiftState::empty);
    // An id without content skips the throwing but still counts as opened. With content, a line of
    // count 3 becomes three separate DropItem calls from the gift's position.
    if (const SpecialGiftInfo* info =
            GiftContentFor(gift.id, TheCalendar(), christmasGifts, easterGifts)) {
        FlyingItemManager* flying = FlyingItemManager::instance();
        for (const SpecialGiftContent& line : info->content) {
            if (!flying) {
                // Without room items to throw the content is handed over at once, so that an
                // opened gift never loses it.
                HandOver(line);
                continue;
            }
            for (int i = 0; i < line.count; ++i)
                flying->DropItem(line.itemID, line.sprite, at, gift.minigame, gift.dropzone,
                                 line.deko);
        }
    }
    openedGifts_.push_back(gift.id);
}

std::string SpecialGiftManager::GetSaveData() const {
    const Calendar& calendar = TheCalendar();
    return SeasonIdList::Line(calendar.season(), calendar.seasonYear(), openedGifts_);
}

bool SpecialGiftManager::SetSaveData(int, std::string_view in, std::string& error) {
    const Calendar& calendar = TheCalendar();
    const bool ok =
        SeasonIdList::Read(in, calendar.season(), calendar.seasonYear(), openedGifts_, error);
    // Gifts may have registered before the savegame was read and show a state from the earlier
    // list, so all of them are evaluated again, whatever Read returned.
    for (const engine::Handle<SpecialGift>& handle : gifts_)
        if (SpecialGift* gift = handle.get())
            gift->SetState(CheckState(*gift));
    return ok;
}

}  // namespace game
