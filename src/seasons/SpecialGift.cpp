/*
 * Shows a seasonal gift in one of several looks by switching named groups of child objects on and
 * off. On start the gift registers with the manager, which answers by calling SetState; without a
 * manager it hides itself. SetState applies the groups on every call, but traces only a real
 * change of state.
 */
#include "seasons/SpecialGift.h"

#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/render/Renderer.h"
#include "seasons/SpecialGiftManager.h"

namespace game {

namespace {

engine::SceneObject* FindBelow(engine::SceneObject& root, std::string_view name) {
    for (engine::SceneObject* child : root.children()) {
        if (child->name() == name)
            return child;
        if (engine::SceneObject* found = FindBelow(*child, name))
            return found;
    }
    return nullptr;
}

}  // namespace

void SpecialGift::Start() {
    if (SpecialGiftManager* manager = SpecialGiftManager::instance())
        manager->Add(*this);
    else
        SetState(SpecialGiftState::invisible);
}

void SpecialGift::ShowGroup(const std::vector<std::string>& names, bool show) {
    for (const std::string& name : names) {
        engine::SceneObject* child = FindBelow(object(), name);
        if (!child)
            continue;
        child->SetActive(show);
        if (auto* renderer = child->GetComponent<engine::Renderer>())
            renderer->SetEnabled(show);
    }
}

void SpecialGift::SetState(SpecialGiftState state) {
    const bool changed = state != state_;
    state_ = state;
    const bool shown = state == SpecialGiftState::full || state == SpecialGiftState::empty ||
                       state == SpecialGiftState::closed;
    object().SetActive(shown);
    if (shown) {
        // The three calls run in this order, so a child must be listed in one group only. In state
        // full, a name in both childrenFull and childrenEmpty would be switched on here and off
        // again by the next call.
        ShowGroup(childrenFull, state == SpecialGiftState::full);
        ShowGroup(childrenEmpty, state == SpecialGiftState::empty);
        ShowGroup(childrenClosed, state == SpecialGiftState::closed);
    }
    if (changed)
        engine::Trace::Event(
            "specialgift",
            {{"id", std::string_view(id)},
             {"state", engine::EnumNames<SpecialGiftState>::names[static_cast<int>(state)]}});
}

}  // namespace game
