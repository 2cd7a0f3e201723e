/*
 * Lists the framework's types for the engine's two registries: components, which scene and
 * template files put on objects, and data assets, which are loaded from files of their own. Some
 * are named here one by one, while audio, effects, input and tasks add theirs through functions of
 * their own modules. A type that is to be named here needs its header above and an entry in the
 * matching function.
 */
#include "framework/FrameworkComponents.h"

#include "framework/audio/AudioTypes.h"
#include "framework/audio/SoundMixerSetup.h"
#include "framework/effects/EffectTypes.h"
#include "framework/input/InputTypes.h"
#include "framework/input/UIInputModuleSetup.h"
#include "framework/messaging/StateMachine.h"
#include "framework/messaging/TaskTypes.h"
#include "framework/scenes/ApplicationEntry.h"
#include "framework/scenes/Commandline.h"
#include "framework/scenes/God.h"
#include "framework/scenes/Loading.h"
#include "framework/scenes/LoadingProgressBar.h"
#include "framework/scenes/ObjectPool.h"
#include "framework/scenes/TimeManager.h"
#include "framework/scenes/TraceWatch.h"
#include "framework/storage/SaveManager.h"
#include "framework/text/LanguageConfig.h"
#include "framework/text/LocaTextAsset.h"
#include "framework/ui/GameLanguageOption.h"
#include "framework/ui/SoundVolumeOption.h"
#include "framework/ui/TransitionEffect.h"
#include "framework/ui/TransitionEffectManager.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/UIButtonShortcut.h"
#include "framework/ui/UIButtonShortcutKey.h"
#include "framework/ui/UIEventCallMethod.h"
#include "framework/ui/UIEventPlayAnimator.h"
#include "framework/ui/UIEventPlaySequence.h"
#include "framework/ui/UIEventPlaySound.h"
#include "framework/ui/UIEventSetColor.h"
#include "framework/ui/UIEventSetImage.h"
#include "framework/ui/UIEventSetText.h"
#include "framework/ui/UIEventSetTooltip.h"
#include "framework/ui/UIHorizontalScrollRect.h"
#include "framework/ui/UIOptionControl.h"
#include "framework/ui/UIRotate.h"
#include "framework/ui/UIScreen.h"
#include "framework/ui/UIScreenManager.h"
#include "framework/ui/UITooltipBar.h"
#include "framework/ui/UIVerticalScrollRect.h"
#include "platform/ComponentRegistry.h"
#include "platform/DataAssets.h"

namespace framework {

void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
    registry.Register<StateMachine>();
    registry.Register<NullState>();
    registry.Register<SaveManager>();
    registry.Register<ApplicationEntry>();
    registry.Register<TimeManagerPre>();
    registry.Register<TimeManagerPost>();
    registry.Register<AbstractObjectPool>();
    registry.Register<ObjectPoolLimit>();
    registry.Register<CommandlineWebRequest>();
    registry.Register<DelayedDestroy>();
    // Each of these four calls adds a group of components that its own module keeps, so a new
    // audio or task component goes there and not into this list.
    RegisterAudioComponents(registry);
    RegisterEffectComponents(registry);
    RegisterInputComponents(registry);
    RegisterTaskComponents(registry);
    registry.Register<UIEventSetText>();
    registry.Register<UIEventSetTooltip>();
    registry.Register<UIEventPlaySequence>();
    registry.Register<UIEventPlaySound>();
    registry.Register<UIEventPlayAnimator>();
    registry.Register<UIEventSetColor>();
    registry.Register<UIEventSetImage>();
    registry.Register<UIEventCallMethod>();
    registry.Register<UIOptionControl>();
    registry.Register<SoundVolumeOption>();
    registry.Register<GameLanguageOption>();
    registry.Register<UIScreen>();
    registry.Register<UIButton>();
    // The shortcut and its manager are components, but UIButtonShortcutKey is an asset and is
    // registered in RegisterFrameworkAssets.
    registry.Register<UIButtonShortcut>();
    registry.Register<UIButtonShortcutManager>();
    registry.Register<UIRotate>();
    registry.Register<UIHorizontalScrollRect>();
    registry.Register<UIVerticalScrollRect>();
    registry.Register<TransitionEffect>();
    registry.Register<TransitionEffectManager>();
    registry.Register<UIScreenManager>();
    registry.Register<UITooltipBar>();
    registry.Register<Loading>();
    // SoundMixerSetup and UIInputModuleSetup come from the audio and input folders but are named
    // here, apart from the calls for those groups.
    registry.Register<SoundMixerSetup>();
    registry.Register<UIInputModuleSetup>();
    registry.Register<LoadingProgressBar>();
    registry.Register<TraceWatch>();
}

void RegisterFrameworkAssets(engine::DataAssets& assets) {
    // AnimatorEventReceiver calls this same function when it finds no SoundCue type registered, so
    // the cue type has to stay in RegisterAudioAssets for animation events to load cues.
    RegisterAudioAssets(assets);
    RegisterEffectAssets(assets);
    assets.Register<LocaTextAsset>();
    assets.Register<LanguageConfig>();
    assets.Register<UIButtonShortcutKey>();
}

}  // namespace framework
