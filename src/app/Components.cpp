/*
 * Fills the registry with the component types that scene data may name. Engine types are mostly
 * registered one by one, while the game folders and the framework each bring their own list
 * through a function. Run calls this before it loads the scene list. A new type that belongs to
 * one of those folders goes into that folder's function, so this list changes only for a new
 * folder or a directly registered type.
 */
#include "app/App.h"
#include "app/SampleScene.h"
#include "camera/CameraComponents.h"
#include "core/CoreComponents.h"
#include "crosspromo/CrossPromoComponents.h"
#include "dog/DogComponents.h"
#include "framework/FrameworkComponents.h"
#include "items/ItemsComponents.h"
#include "loca/LocaComponents.h"
#include "minigames/MinigameComponents.h"
#include "parents/ParentsComponents.h"
#include "platform/ComponentRegistry.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/model/ModelComponents.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/UiComponents.h"
#include "seasons/SeasonsComponents.h"
#include "sharing/SharingComponents.h"

namespace app {

void RegisterComponents(engine::ComponentRegistry& registry) {
    // The engine's scene components.
    registry.Register<engine::Camera>();
    registry.Register<engine::BoxCollider>();
    registry.Register<engine::SphereCollider>();
    registry.Register<engine::MeshRenderer>();
    registry.Register<engine::SpriteRenderer>();
    registry.Register<engine::ParticleSystem>();
    registry.Register<engine::TrailRenderer>();
    registry.Register<engine::Projector>();
    registry.Register<engine::MaterialList>();
    // The UI types are listed in their own folder, as are the model types below, so they are not
    // repeated here.
    engine::RegisterUiComponents(registry);
    registry.Register<engine::Animation>();
    registry.Register<engine::Animator>();
    registry.Register<engine::AudioSource>();
    registry.Register<engine::AudioListener>();
    engine::RegisterModelComponents(registry);

    // The one type of the application layer itself; the sample scene uses it.
    registry.Register<Spinner>();
    game::RegisterLocaComponents(registry);
    // Covers the framework's components only. Its assets are registered by Run in a separate call.
    framework::RegisterFrameworkComponents(registry);
    game::RegisterCameraComponents(registry);
    game::RegisterItemsComponents(registry);
    game::RegisterDogComponents(registry);
    game::RegisterMinigameComponents(registry);
    game::RegisterSeasonsComponents(registry);
    game::RegisterSharingComponents(registry);
    game::CrossPromo::RegisterCrossPromoComponents(registry);
    game::RegisterCoreComponents(registry);
    game::RegisterParentsComponents(registry);
}

}  // namespace app
