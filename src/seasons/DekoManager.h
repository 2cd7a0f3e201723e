#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/DecorationReceivers.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Reflection.h"

namespace game {

class Deko;

// The seasonal decorations the player collected this season year (its savegame line) and those
// of the loaded scene. One per engine, on the persistent game-logic object beside an audio
// source; the room items of decorations hand their collection on to it.
class DekoManager : public engine::Component, public SeasonalDecorationCollector {
    ENGINE_COMPONENT(DekoManager)
  public:
    template <class V>
    void Fields(V&) {}

    static DekoManager* instance();

    void AddSceneDeko(Deko& deko);
    bool CheckVisibility(std::string_view id) const;
    // Every decoration of the scene named `id` appears, and stays for the season year.
    void OnCollected(std::string_view id) override;
    void Reset();

    const std::vector<std::string>& visibleDekos() const { return visibleDekos_; }

    std::string GetSaveData() const;
    bool SetSaveData(int version, std::string_view in, std::string& error);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::vector<std::string> visibleDekos_;
    std::vector<engine::Handle<Deko>> sceneDekos_;
};

}  // namespace game
