/*
 * Fades a full-screen map over the scene and stores which minigames are available. Show sets the
 * target, Step moves alpha towards it, and OnGui applies alpha to the canvas group and the dark
 * background. The canvas and its camera therefore stay on until the fade-out ends, not just until
 * Show is called with false. The availability table is separate from the display and travels
 * through the save line.
 */
#include "core/Map.h"

#include <algorithm>

#include "core/Savegame.h"
#include "gui/FocusManager.h"
#include "gui/GuiScaling.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/TextureCache.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

Map::Map() = default;
Map::~Map() = default;

Map* Map::instance() {
    return engine::SingleInstance<Map>::Find();
}

void Map::Awake() {
    engine::SingleInstance<Map>::Of(engine::Engine::Current()).Claim(*this);
    alpha = 0;
    show = false;
    speed = fadeTime > 0 ? 1 / fadeTime : 1;
    availableGames.fill(false);
}

void Map::Start() {
    // The background rectangle depends on the window size, so it is set once here and again on
    // each resolution change.
    auto place = [this] { rectBG = {0, 0, GuiScaling::windowWidth(), GuiScaling::windowHeight()}; };
    place();
    resolutionHandler_ = GuiScaling::SubscribeResolutionChange(place);
}

void Map::OnDestroy() {
    // The handler captures this object, so it must not outlive it.
    GuiScaling::UnsubscribeResolutionChange(resolutionHandler_);
}

void Map::Show(bool showMap) {
    show = showMap;
    FocusManager::Lock(showMap);
}

// Skips the fade; the canvas and camera go off at the next OnGui. Unlike Show, it leaves the focus
// lock as it is.
void Map::QuickHide() {
    show = false;
    alpha = 0;
}

void Map::SetGameAvailable(Minigames game) {
    // A negative id turns into a huge index here, so the one upper bound check rejects it too.
    const auto i = static_cast<std::size_t>(game);
    if (i < availableGames.size())
        availableGames[i] = true;
}

bool Map::IsGameAvailable(Minigames game) const {
    const auto i = static_cast<std::size_t>(game);
    return i < availableGames.size() && availableGames[i];
}

// Alpha stays within 0 to 1. With a fade time of 0.3, a step of 0.03 seconds moves it by 0.1.
void Map::Step(float deltaTime) {
    if (show && alpha < 1)
        alpha = std::min(1.0f, alpha + deltaTime * speed);
    else if (!show && alpha > 0)
        alpha = std::max(0.0f, alpha - deltaTime * speed);
}

void Map::Update() {
    Step(engine::Engine::Current().time().deltaTime());
}

void Map::OnGui() {
    engine::SceneObject* canvas = map.get();
    // The map view is drawn by its own camera over the scene while the map shows; the camera
    // draws only the map's layer and clears nothing.
    engine::Camera* view =
        mapCamera.get() ? mapCamera.get()->GetComponent<engine::Camera>() : nullptr;
    // Fully faded: the active and enabled checks keep this branch from switching things off again
    // on every call.
    if (alpha <= 0) {
        if (canvas && canvas->activeSelf())
            canvas->SetActive(false);
        if (view && view->enabled())
            view->SetEnabled(false);
        return;
    }
    if (view && !view->enabled())
        view->SetEnabled(true);
    if (canvas) {
        if (!canvas->activeSelf())
            canvas->SetActive(true);
        if (auto* group = canvas->GetComponent<engine::CanvasGroup>())
            group->SetAlpha(alpha);
    }
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    const int oldDepth = gui.depth();
    gui.SetDepth(0);
    {
        engine::ScopedGuiColor tint(gui, {0, 0, 0, alpha * bgAlpha});
        if (!texBG.empty())
            gui.DrawTexture(
                rectBG, engine::Engine::Current().Service<engine::TextureCache>().Load(texBG.path));
    }
    gui.SetDepth(oldDepth);
}

// Writes the slot count, then one flag per slot, each followed by a bar. The order is that of the
// Minigames values, so renumbering them changes what a stored line means.
std::string Map::GetSaveData() const {
    std::string out = std::to_string(kNumMinigames) + "|";
    for (bool available : availableGames)
        out += available ? "1|" : "0|";
    return out;
}

bool Map::SetSaveData(int /*version*/, std::string_view in, std::string& error) {
    const auto fields = savegame::Split(in, '|');
    const std::optional<int> count = savegame::ParseInt(fields[0]);
    // Slots 0 to n - 1 are read, so a count below 1 reads none.
    if (!count) {
        error = "the slot count is not a number";
        return false;
    }
    // Keeps the loop below inside the table. A smaller count is accepted: "2|1|0|" sets slot 0,
    // clears slot 1 and leaves later slots as they were.
    if (*count > kNumMinigames) {
        error = "it names " + std::to_string(*count) + " slots of " + std::to_string(kNumMinigames);
        return false;
    }
    for (int i = 0; i < *count; ++i) {
        // Field 0 holds the count, so slot i sits in field i + 1.
        const auto field = static_cast<std::size_t>(i) + 1;
        if (field >= fields.size()) {
            error = "slot " + std::to_string(i) + " is missing";
            return false;
        }
        const std::optional<int> flag = savegame::ParseInt(fields[field]);
        if (!flag) {
            error = "slot " + std::to_string(i) + " is not a number";
            return false;
        }
        // Only 1 means available; other numbers clear the slot.
        availableGames[static_cast<std::size_t>(i)] = *flag == 1;
    }
    return true;
}

}  // namespace game
