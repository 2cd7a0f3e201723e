/*
 * Draws the map, help and decoration buttons, the progress display and the frame of decoration
 * mode, and turns presses into actions by way of the focus system. Layout works out the rectangles
 * in Start and again on a resolution change, Step moves alpha, and OnGui draws with both. A press
 * does not act at once: Press notes the button and asks for the focus, and OnGetFocus carries out
 * the action and lets the focus go. Button rectangles are in scaled GUI units and drawn between
 * SetScaling(true) and SetScaling(false); the frame's are in window pixels and drawn outside that
 * pair.
 */
#include "core/HUD.h"

#include <algorithm>
#include <optional>

#include "core/Game.h"
#include "core/GameSounds.h"
#include "core/Help.h"
#include "core/Map.h"
#include "core/MinigameSwitcher.h"
#include "core/Progress.h"
#include "core/SavegameService.h"
#include "gui/FocusManager.h"
#include "gui/GuiScaling.h"
#include "items/Inventory.h"
#include "minigames/IMinigame.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/TextureCache.h"
#include "seasons/UserDecoManager.h"

namespace game {

namespace {
bool DecoModeActive() {
    const UserDecoManager* decoration = UserDecoManager::instance();
    return decoration && decoration->decoMode();
}
// The decoration button is offered where the player owns a decoration for the room.
bool DecoModeAllowed() {
    const UserDecoManager* decoration = UserDecoManager::instance();
    return decoration && !decoration->decoMode() && decoration->IsDecoModeAllowed();
}
// The inventory panel is shown or sliding; a game without a panel keeps the buttons shown.
bool InventoryVisible() {
    const Inventory* inventory = Inventory::instance();
    return !inventory || inventory->IsVisible();
}

bool OverlayVisible() {
    const Help* help = Help::instance();
    const Map* map = Map::instance();
    return (help && help->IsVisible()) || (map && map->IsVisible());
}

// Gives null for an empty path. It is called again for each draw, so it counts on the cache to
// hold the loaded pictures.
engine::TexturePtr Picture(const engine::AssetPath& path) {
    if (path.empty())
        return nullptr;
    return engine::Engine::Current().Service<engine::TextureCache>().Load(path.path);
}
}  // namespace

HUD* HUD::instance() {
    return engine::SingleInstance<HUD>::Find();
}

void HUD::Awake() {
    engine::Engine& e = engine::Engine::Current();
    if (!engine::SingleInstance<HUD>::Of(e).Claim(*this)) {
        world().Destroy(*this);
        return;
    }
    // The HudView slot is set after the claim has succeeded, so a duplicate HUD cannot take it
    // from the first.
    engine::SingleInstance<HudView>::Of(e).Set(*this);
}

bool HUD::CoversRoom() const {
    return OverlayVisible();
}

void HUD::LayoutButtons(float scaledWidth) {
    // The style's right margin is the gap to the window's right edge and so decides the button's
    // column. With scaledWidth 800, a fixed width of 100 and a right margin of 20, x is 800 - 100
    // - 20 = 680.
    auto fromTopRight = [scaledWidth](const engine::GuiStyle& style) {
        return engine::Rect{scaledWidth - style.fixedWidth - style.margin.right, style.margin.top,
                            style.fixedWidth, style.fixedHeight};
    };
    rectBtnLeft = fromTopRight(styleBtnHelp);
    rectBtnMiddle = fromTopRight(styleBtnDeco);
    // The left edge is measured with the help button's width, so a new width in the help style
    // moves this button too.
    rectBtnInteraction = {scaledWidth - styleBtnHelp.fixedWidth - styleBtnInteraction.margin.right,
                          styleBtnInteraction.margin.top, styleBtnInteraction.fixedWidth,
                          styleBtnInteraction.fixedHeight};
    rectBtnRight = fromTopRight(styleBtnMap);
}

// The entries run clockwise from the top left: even ones are corners at picture size times f, odd
// ones are the edges stretched between them. Corners are set first because the edges read them.
// With rw 1000, f 2, s[0].x 50 and s[2].x 60, the corners are 100 and 120 wide, so the top edge
// starts at 100 and is 1000 - 100 - 120 = 780 wide.
void HUD::LayoutFrame(const std::array<engine::Vec2, 8>& s, float f, float rw, float rh) {
    auto& r = rectDecoFrame;
    r[0] = {0, 0, f * s[0].x, f * s[0].y};
    r[2] = {rw - f * s[2].x, 0, f * s[2].x, f * s[2].y};
    r[4] = {rw - f * s[4].x, rh - f * s[4].y, f * s[4].x, f * s[4].y};
    r[6] = {0, rh - f * s[5].y, f * s[6].x, f * s[6].y};
    r[1] = {r[0].xMax(), 0, rw - r[0].width - r[2].width, f * s[1].y};
    r[3] = {rw - f * s[3].x, r[2].yMax(), f * s[3].x, rh - r[2].height - r[4].height};
    r[5] = {r[6].xMax(), rh - f * s[5].y, rw - r[4].width - r[6].width, f * s[5].y};
    r[7] = {0, r[0].yMax(), f * s[7].x, rh - r[0].height - r[6].height};
}

void HUD::Start() {
    if (instance() != this)
        return;
    Layout();
    // The frame hugs the window's edges, so it follows a new window size.
    resolutionHook_ = GuiScaling::SubscribeResolutionChange([this] { Layout(); });
}

void HUD::OnDestroy() {
    // The subscribed callback holds this object's pointer, so it must be cancelled before the
    // object is gone. A HUD that left Start early has no subscription to cancel.
    if (resolutionHook_ != 0)
        GuiScaling::UnsubscribeResolutionChange(resolutionHook_);
}

void HUD::Layout() {
    LayoutButtons(GuiScaling::scaledWindowWidth());
    // Sizes start at zero, so a picture that is missing or cannot be loaded takes no room and its
    // neighbours stretch over the gap.
    std::array<engine::Vec2, 8> sizes{};
    for (std::size_t i = 0; i < sizes.size() && i < texDecoFrame.size(); ++i)
        if (engine::TexturePtr t = Picture(texDecoFrame[i]))
            sizes[i] = {static_cast<float>(t->width()), static_cast<float>(t->height())};
    LayoutFrame(sizes, GuiScaling::factor(), GuiScaling::windowWidth(), GuiScaling::windowHeight());
}

void HUD::Step(float deltaTime) {
    const IMinigame* m = engine::Engine::Current().Service<MinigameSwitcher>().GetMinigame();
    const bool rise = (m && m->buttonsAllwaysVisible) || InventoryVisible();
    // The clamp makes alpha reach exactly 1, which OnGui needs before it accepts presses: 0.9 plus
    // a deltaTime of 0.25 gives 1, not 1.15.
    alpha = std::clamp(alpha + (rise ? deltaTime : -deltaTime), 0.0f, 1.0f);
}

void HUD::Update() {
    Step(engine::Engine::Current().time().deltaTime());
}

bool HUD::DrawButton(const engine::Rect& rect, const engine::GuiStyle& style) {
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    // Under an open map or help the button is just a picture and reports no press, so a click on
    // the overlay does not reach through to it.
    if (!OverlayVisible())
        return gui.Button(rect, "", style);
    gui.DrawTexture(rect, Picture(style.normal.background));
    return false;
}

void HUD::Press(ButtonID button) {
    // The button is noted after the request, which relies on the focus being granted later than
    // this call and not within it.
    FocusManager::RequestFocus(object(), FocusPriority::HUD);
    lastButton = button;
}

void HUD::OnGui() {
    const IMinigame* m = engine::Engine::Current().Service<MinigameSwitcher>().GetMinigame();
    const bool sleepOrSelection =
        m && (m->id == Minigames::MinigameSleep || m->id == Minigames::MinigameDogSelection);
    // Progress is drawn even when no minigame runs; the buttons below need one.
    if ((!m || !sleepOrSelection) && !DecoModeActive())
        if (Progress* progress = Game::GetProgress())
            progress->Draw(true, true);
    if (!m)
        return;
    engine::GuiSystem& gui = engine::GuiSystem::Current();
    // The inventory's mode decides here, while DecoModeActive asks UserDecoManager. OnGetFocus
    // changes both in one go, and the two must stay in step.
    if (Inventory::CurrentMode() == Inventory::Mode::deco) {
        DrawDecoMode(gui);
        return;
    }
    const Help* help = Help::instance();
    const bool helpVisible = help && help->IsVisible();
    // Without a decoration button, help moves into the middle place so that no gap is left beside
    // the map button.
    const engine::Rect& helpRect = DecoModeAllowed() ? rectBtnLeft : rectBtnMiddle;
    GuiScaling::SetScaling(true);
    if (alpha >= 1) {
        if (DecoModeAllowed() && DrawButton(rectBtnMiddle, styleBtnDeco) && !helpVisible)
            Press(ButtonID::deco);
        if (DrawButton(rectBtnRight, styleBtnMap) && !helpVisible)
            Press(ButtonID::map);
        if (DrawButton(helpRect, styleBtnHelp))
            Press(ButtonID::help);
    } else {
        // While fading, the buttons are drawn as tinted pictures that cannot be pressed. The tint
        // ends with this block.
        engine::ScopedGuiColor tint(gui, {1, 1, 1, alpha});
        if (DecoModeAllowed())
            gui.DrawTexture(rectBtnMiddle, Picture(styleBtnDeco.normal.background));
        gui.DrawTexture(helpRect, Picture(styleBtnHelp.normal.background));
        gui.DrawTexture(rectBtnRight, Picture(styleBtnMap.normal.background));
    }
    GuiScaling::SetScaling(false);
}

void HUD::DrawDecoMode(engine::GuiSystem& gui) {
    const bool usable = alpha >= 1;
    // The optional lets the tint last until the function returns; a plain local inside the if
    // would end before the first picture is drawn.
    std::optional<engine::ScopedGuiColor> tint;
    if (!usable)
        tint.emplace(gui, engine::Color{1, 1, 1, alpha});
    for (std::size_t i = 0; i < rectDecoFrame.size() && i < texDecoFrame.size(); ++i)
        gui.DrawTexture(rectDecoFrame[i], Picture(texDecoFrame[i]));
    GuiScaling::SetScaling(true);
    // The way back to the puppy appears once the panel of decorations has slid in.
    const Inventory* inventory = Inventory::instance();
    // There are three cases: while fading, a picture that cannot be pressed; at full alpha with
    // the panel still sliding, nothing; with the panel in place or no panel at all, the working
    // button.
    if (!usable)
        gui.DrawTexture(rectBtnInteraction, Picture(styleBtnInteraction.normal.background));
    else if ((!inventory || inventory->IsAtPosition()) &&
             DrawButton(rectBtnInteraction, styleBtnInteraction))
        Press(ButtonID::interaction);
    GuiScaling::SetScaling(false);
}

void HUD::OnGetFocus() {
    if (FocusManager::GetFocusPriority() != FocusPriority::HUD)
        return;
    switch (lastButton) {
        case ButtonID::help:
            if (Help* help = Help::instance())
                help->Show(true);
            break;
        case ButtonID::map:
            if (Map* map = Map::instance())
                map->Show(true);
            break;
        case ButtonID::deco:
            if (UserDecoManager* decoration = UserDecoManager::instance()) {
                decoration->SetDecoMode(true);
                if (Inventory* inventory = Inventory::instance())
                    inventory->Show(true, Inventory::Mode::deco);
            }
            break;
        case ButtonID::interaction:
            if (Inventory* inventory = Inventory::instance())
                inventory->Show(true, Inventory::Mode::standard);
            // Leaving decoration mode keeps the room's new look on disk.
            if (UserDecoManager* decoration = UserDecoManager::instance();
                decoration && decoration->decoMode()) {
                decoration->SetDecoMode(false);
                engine::Engine::Current().Service<SavegameService>().Save();
            }
            break;
        default:
            break;
    }
    // Reached for each button, even when its target is missing, so the HUD does not keep the
    // focus. The click sounds here and not in Press, so a press that never gets the focus stays
    // silent.
    FocusManager::ReleaseFocus(&object());
    engine::Engine::Current().Service<GameSounds>().PlayButtonSound();
}

}  // namespace game
