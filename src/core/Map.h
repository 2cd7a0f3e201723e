#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Minigames.h"
#include "core/SaveLineOwner.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Reflection.h"

namespace game {

// The full-screen room map over the running scene, and the table of available minigames that
// the savegame keeps. While the map is shown the focus system is locked.
class Map : public engine::Component, public SaveLineOwner {
    ENGINE_COMPONENT(Map)
  public:
    // Settings.
    engine::ObjectRef mapCamera;
    engine::ObjectRef map;  // the LiteMap canvas with the room buttons
    float bgAlpha = 0.6f;
    engine::AssetPath texBG;
    float fadeTime = 0.3f;

    template <class V>
    void Fields(V& v) {
        v("mapCamera", mapCamera);
        v("map", map);
        v("bgAlpha", bgAlpha);
        v("texBG", texBG);
        v("fadeTime", fadeTime);
    }

    // Runtime state.
    std::array<bool, kNumMinigames> availableGames{};
    engine::Rect rectBG;
    bool show = false;
    float speed = 1;
    float alpha = 0;

    Map();
    ~Map() override;
    static Map* instance();

    void Show(bool show);
    bool IsVisible() const { return alpha > 0; }
    void QuickHide();
    void SetGameAvailable(Minigames game);
    bool IsGameAvailable(Minigames game) const;

    std::string GetSaveData() const override;
    bool SetSaveData(int version, std::string_view in, std::string& error) override;

    void Step(float deltaTime);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGui() override;
    void OnDestroy() override;

  private:
    int resolutionHandler_ = 0;
};

}  // namespace game
