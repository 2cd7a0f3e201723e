#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Minigames.h"
#include "minigames/InventoryPanel.h"
#include "minigames/MinigameHost.h"
#include "support/TestSupport.h"

namespace engine {
class SceneObject;
}

namespace game {

class Dog;

// What the minigames asked of the controller.
class RecordingHost final : public MinigameHost {
  public:
    struct Xp {
        int amount;
        XPType type;
        friend bool operator==(const Xp&, const Xp&) = default;
    };
    std::vector<Minigames> switches;
    std::vector<Xp> xp;
    Minigames last = Minigames::MinigameUndef;
    bool giftOutstanding = false;

    void SetMinigame(Minigames id) override { switches.push_back(id); }
    Minigames GetLastMinigame() const override { return last; }
    void AddXP(int amount, XPType type) override { xp.push_back({amount, type}); }
    int GetAndResetTrackXP() override { return 0; }
    void DrawProgress(bool, bool) override {}
    bool IsGiftOutstanding() const override { return giftOutstanding; }
    Gift OnGiftCollected() override { return {}; }
    bool IsMapVisible() const override { return false; }
    bool IsHelpVisible() const override { return false; }
    void ShowMap(bool) override {}
    void PlayButtonSound() override {}
    bool IsDecoModeActive() const override { return false; }
    std::string GetText(std::string_view id) const override { return std::string(id); }
    void StartCrossPromotion() override {}
    engine::Transform* SelectionContainer(engine::SceneObject&) override { return container; }
    engine::Transform* container = nullptr;  // the dog selection's list of breed buttons
};

// A panel the test drives: what is dragged, whether it is shown.
class FakePanel final : public InventoryPanel {
  public:
    const InteractionItem* dragged = nullptr;
    bool shown = true;
    std::vector<ItemTab> reloads;

    void Show(bool show) override { shown = show; }
    void Reload(ItemTab tab) override { reloads.push_back(tab); }
    bool IsVisible() const override { return shown; }
    bool IsAtPosition() const override { return shown; }
    const InteractionItem* GetDragItem() const override { return dragged; }
};

// A headless engine with the minigames' components, a recording controller, a fake panel, the
// focus manager, the stroke bar, a camera looking at a puppy whose collider covers the middle
// of the screen (kOnDog), and the puppy's named sets.
class MinigameFixture {
  public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr engine::Vec2 kOnDog{640, 360};
    static constexpr engine::Vec2 kOffDog{60, 60};

    MinigameFixture();
    ~MinigameFixture();

    // Makes a minigame object from JSON (its components with their fields).
    // Both throw (the test fails, the others still run) when the object or the component cannot
    // be made.
    engine::SceneObject& Make(const std::string& json);
    template <class T>
    T& MakeMinigame(const std::string& json) {
        T* made = Make(json).template GetComponent<T>();
        if (!made)
            throw std::runtime_error("no such component on " + json);
        return *made;
    }
    void Frames(int count) { t.Frames(count, kStep); }

    testing_support::TestEngine t;
    RecordingHost host;
    FakePanel panel;
    Dog* dog = nullptr;

  private:
    engine::Lifetime life_;
};

}  // namespace game
