/*
 * Resolves the authored key name once on load, so IsTriggered only compares and queries the input;
 * a name that resolves to no key is logged and leaves a shortcut that never fires.
 */
#include "framework/ui/UIButtonShortcutKey.h"

#include "framework/EngineAccess.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace framework {

void UIButtonShortcutKey::OnLoaded() {
    const std::optional<engine::Key> key = engine::KeyFromName(m_Key);
    m_Resolved = key.value_or(engine::Key::None);
    if (!key || *key == engine::Key::None)
        engine::Log::Error(assetPath() + ": /m_Key: names no key ('" + m_Key + "')");
}

bool UIButtonShortcutKey::IsTriggered() const {
    engine::Engine* e = CurrentEngine();
    return e != nullptr && m_Resolved != engine::Key::None && e->input().GetKeyDown(m_Resolved);
}

}  // namespace framework
