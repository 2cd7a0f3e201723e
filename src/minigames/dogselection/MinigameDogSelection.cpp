/*
 * Lets the player pick the dog's skin and then moves on to a minigame. Start fills dogList from
 * the buttons, reads the saved index and frames the matching button. A button's callback runs
 * SetSkin, which saves the choice, dresses the dog and calls StartGame. The index counts positions
 * in dogList, and -1 stands for no button.
 */
#include "minigames/dogselection/MinigameDogSelection.h"

#include "dog/Dog.h"
#include "dog/DogSkinDisplay.h"
#include "dog/DogSkinManager.h"
#include "dog/DogSkinner.h"
#include "minigames/InventoryPanel.h"
#include "minigames/MinigameHost.h"
#include "minigames/MinigameSupport.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/SceneObject.h"
#include "platform/Trace.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/ui/Text.h"

namespace game {

using namespace minigame_support;

namespace {
constexpr std::string_view kTitleKey = "DOGSELECTION_TITLE";
}

void MinigameDogSelection::Start() {
    // The selection leaves the inventory tab, the decoration room and the action count as they
    // were: it does not run the shared set-up.
    InventoryPanel::Current().Show(false);
    if (Dog* dog = TheDog())
        dog->PlayAnimation(idleAnimation, true);
    MinigameHost& host = MinigameHost::Current();
    host.StartCrossPromotion();
    if (engine::SceneObject* label = title.get())
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->SetText(host.GetText(kTitleKey));
            engine::Trace::Event("label", {{"key", kTitleKey}, {"text", text->text}});
        }
    InitDogList();
    GetSelectedDog();
    ResetDogSelection();
}

void MinigameDogSelection::InitDogList() {
    dogList.clear();
    engine::Transform* container = MinigameHost::Current().SelectionContainer(object());
    if (!container)
        return;
    const DogSkinManager* skins = DogSkinManager::instance();
    // Advances for every button, including those with a breed of their own, so a button without
    // one takes the skin at its own position: the third gets availableSkins[2].
    std::size_t i = 0;
    for (DogSkinDisplay* display :
         container->object().GetComponentsInChildren<DogSkinDisplay>(true)) {
        // A button authored without a breed shows the next one on offer.
        if (display->displayedSkin().identifier.empty() && skins &&
            i < skins->availableSkins.size())
            display->Display(skins->availableSkins[i]);
        // Both callbacks capture this, so they must not be called once the component is gone.
        display->chooseSkin = [this](const DogSkin& skin) { SetSkin(skin); };
        display->startGame = [this] { StartGame(); };
        dogList.push_back(display->handle<DogSkinDisplay>());
        ++i;
    }
}

// Writes 0 when nothing is saved yet, so the first button starts out selected.
void MinigameDogSelection::GetSelectedDog() {
    engine::Preferences& prefs = engine::Engine::Current().preferences();
    if (!prefs.HasKey(kPreferenceKey))
        prefs.SetInt(kPreferenceKey, 0);
    currrentSelectedDog = prefs.GetInt(kPreferenceKey, 0);
}

// Visits all buttons, so the old frame goes off as the new one comes on; an index of -1 clears
// them all.
void MinigameDogSelection::ResetDogSelection() {
    for (std::size_t i = 0; i < dogList.size(); ++i)
        if (DogSkinDisplay* display = dogList[i].get())
            display->ShowSelectionFrame(static_cast<int>(i) == currrentSelectedDog);
}

// The first button with the same identifier wins. Without a match -1 is saved as well, and the
// next visit frames no button.
void MinigameDogSelection::SetDogIndex(const DogSkin& skin) {
    currrentSelectedDog = -1;
    for (std::size_t i = 0; i < dogList.size(); ++i)
        if (const DogSkinDisplay* display = dogList[i].get();
            display && display->displayedSkin().identifier == skin.identifier) {
            currrentSelectedDog = static_cast<int>(i);
            break;
        }
    engine::Engine::Current().preferences().SetInt(kPreferenceKey, currrentSelectedDog);
}

// The choice is saved and the dog dressed before StartGame asks the host to switch minigames.
void MinigameDogSelection::SetSkin(const DogSkin& skin) {
    SetDogIndex(skin);
    ResetDogSelection();
    if (Dog* dog = TheDog())
        if (auto* skinner = dog->GetComponent<DogSkinner>())
            skinner->SetSkin(skin);
    StartGame();
}

void MinigameDogSelection::StartGame() {
    // A button press chooses the skin (which starts the game) and then starts the game itself:
    // the second start would switch from the minigame just entered back to the selection.
    if (leaving_)
        return;
    leaving_ = true;
    MinigameHost& host = MinigameHost::Current();
    const Minigames last = host.GetLastMinigame();
    // Returns to the minigame the host last recorded, or to MinigameSleep if there is none.
    host.SetMinigame(last == Minigames::MinigameUndef ? Minigames::MinigameSleep : last);
}

void MinigameDogSelection::DeInit() {
    world().Destroy(object());
}

}  // namespace game
