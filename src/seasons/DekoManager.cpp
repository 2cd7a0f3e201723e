/*
 * Keeps the ids of the collected decorations, which make up the savegame line, and handles to the
 * decorations of the scene. Decorations add themselves when they start and ask CheckVisibility,
 * while a new collection or a loaded line is passed on to those already added. Loading and
 * starting may therefore come in either order.
 */
#include "seasons/DekoManager.h"

#include <algorithm>

#include "base/Calendar.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "seasons/Deko.h"
#include "seasons/SeasonIdList.h"

namespace game {

DekoManager* DekoManager::instance() {
    return engine::SingleInstance<DekoManager>::Find();
}

void DekoManager::Awake() {
    engine::Engine& e = engine::Engine::Current();
    // A manager that cannot claim the instance leaves before it is set as the collector, so room
    // items keep reporting to the one that instance() finds.
    if (!engine::SingleInstance<DekoManager>::Of(e).Claim(*this)) {
        world().Destroy(*this);
        return;
    }
    engine::SingleInstance<SeasonalDecorationCollector>::Of(e).Set(*this);
}

void DekoManager::OnDestroy() {
    engine::Engine& e = engine::Engine::Current();
    engine::SingleInstance<DekoManager>::Of(e).Release(*this);
    engine::SingleInstance<SeasonalDecorationCollector>::Of(e).Release(*this);
}

void DekoManager::AddSceneDeko(Deko& deko) {
    // Dead handles are dropped first, so the list does not grow with every scene. The search below
    // keeps a decoration from being listed twice and playing its effects twice.
    std::erase_if(sceneDekos_, [](const engine::Handle<Deko>& h) { return !h; });
    if (std::find(sceneDekos_.begin(), sceneDekos_.end(), &deko) == sceneDekos_.end())
        sceneDekos_.push_back(deko.handle<Deko>());
}

bool DekoManager::CheckVisibility(std::string_view id) const {
    return std::find(visibleDekos_.begin(), visibleDekos_.end(), id) != visibleDekos_.end();
}

void DekoManager::OnCollected(std::string_view id) {
    // Stored before the scene is told, so a decoration that starts later still finds its id in
    // CheckVisibility.
    visibleDekos_.emplace_back(id);
    for (const engine::Handle<Deko>& handle : sceneDekos_)
        if (Deko* deko = handle.get(); deko && deko->object().name() == id)
            deko->OnCollected(GetComponent<engine::AudioSource>());
}

void DekoManager::Reset() {
    // The collected ids stay, so the decorations of the next scene can still be shown from them.
    sceneDekos_.clear();
}

std::string DekoManager::GetSaveData() const {
    const Calendar& calendar = engine::Engine::Current().Service<Calendar>();
    return SeasonIdList::Line(calendar.season(), calendar.seasonYear(), visibleDekos_);
}

bool DekoManager::SetSaveData(int, std::string_view in, std::string& error) {
    const Calendar& calendar = engine::Engine::Current().Service<Calendar>();
    const bool ok =
        SeasonIdList::Read(in, calendar.season(), calendar.seasonYear(), visibleDekos_, error);
    // Runs after a failed read too: Read has emptied the ids by then, so the decorations are
    // hidden instead of keeping their former state.
    for (const engine::Handle<Deko>& handle : sceneDekos_)
        if (Deko* deko = handle.get())
            deko->SetVisible(CheckVisibility(deko->object().name()));
    return ok;
}

}  // namespace game
