#pragma once

// One playable sound: up to three clips (an intro played once, a loop, an outro played once),
// volumes, pitch, placement in the world, start offsets, a delay, what plays out when it is
// stopped, and how many copies may play at once.
//
//   {"type": "SoundConfig", "m_Template": "data/sound/ui.json",
//    "m_OverrideMask": ["InClip", "Pitch"], "m_InClip": "audio/ui/button.wav",
//    "m_Pitch": {"min": 0.95, "max": 1.05}}
//
// A config may take any setting from its template: a setting whose override code is in the
// config's own mask is its own; otherwise the template's (and so on up the chain). A config
// without a template always uses its own fields. The mask is authored as a list of the codes'
// names.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/audio/AbstractSound.h"
#include "framework/audio/SoundLimit.h"
#include "framework/scenes/ValueTypes.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/audio/AudioClip.h"

namespace framework {

class SoundInstance;

// How a placed sound fades with distance from the listener.
enum class SoundRolloff { Logarithmic = 0, Linear = 1, Custom = 2 };

class SoundConfig : public AbstractSound {
    ENGINE_DATA_ASSET(SoundConfig)
  public:
    // Copies still playing when the config goes let go of it (and end) instead of keeping a
    // pointer to it.
    ~SoundConfig() override;
    // The inheritable settings; the mask bit of code n is 1 << n.
    enum class Override {
        None = 0,
        Output,
        InClip,
        LoopClip,
        OutClip,
        BypassEffects,
        BypassListenerEffects,
        BypassReverbZones,
        Priority,
        InVolume,
        Pitch,
        StereoPan,
        SpatialBlend,
        ReverbZoneMix,
        DopplerLevel,
        Spread,
        VolumeRolloff,
        MinDistance,
        MaxDistance,
        IgnoreListenerPause,
        StopMode,
        LoopVolume,
        OutVolume,
        LoopSeek,
        Delay,
        InstanceLimitGroup,
        InstanceLimit,
        InSeek,
    };
    using OverrideMask = std::uint32_t;
    static constexpr OverrideMask MaskOf(Override code) {
        return code == Override::None ? 0u : 1u << static_cast<unsigned>(code);
    }

    // The phases that play to their end when the sound is stopped as authored.
    using StopModeMask = std::uint32_t;
    static constexpr StopModeMask FinishIn = 1;
    static constexpr StopModeMask FinishLoop = 2;
    static constexpr StopModeMask FinishOut = 4;
    static constexpr StopModeMask FinishAll = FinishIn | FinishLoop | FinishOut;

    // AbstractSound: a config plays itself.
    void Next() override {}
    void GetSoundConfigs(std::vector<SoundConfig*>& list) override { list.push_back(this); }

    // Settings, each resolved through the template chain.
    SoundConfig* templateConfig() const { return m_Template.get(); }
    int instanceLimit() const { return Resolved(Override::InstanceLimit).m_InstanceLimit; }
    SoundLimit* instanceLimitGroup() const {
        return Resolved(Override::InstanceLimitGroup).m_InstanceLimitGroup.get();
    }
    const std::string& audioMixerOutput() const { return Resolved(Override::Output).m_Output; }
    FloatRange inSeek() const { return Resolved(Override::InSeek).m_InSeek; }
    FloatRange loopSeek() const { return Resolved(Override::LoopSeek).m_LoopSeek; }
    FloatRange delay() const { return Resolved(Override::Delay).m_Delay; }
    // The clips, decoded on first use; null when absent or unreadable.
    const engine::AudioClipPtr& inClip() const { return Resolved(Override::InClip).InClipLoaded(); }
    const engine::AudioClipPtr& loopClip() const {
        return Resolved(Override::LoopClip).LoopClipLoaded();
    }
    const engine::AudioClipPtr& outClip() const {
        return Resolved(Override::OutClip).OutClipLoaded();
    }
    bool bypassEffects() const { return Resolved(Override::BypassEffects).m_BypassEffects; }
    bool bypassListenerEffects() const {
        return Resolved(Override::BypassListenerEffects).m_BypassListenerEffects;
    }
    bool ignoreListenerPause() const {
        return Resolved(Override::IgnoreListenerPause).m_IgnoreListenerPause;
    }
    bool bypassReverbZones() const {
        return Resolved(Override::BypassReverbZones).m_BypassReverbZones;
    }
    int priority() const { return Resolved(Override::Priority).m_Priority; }
    float inVolume() const { return Resolved(Override::InVolume).m_InVolume; }
    float loopVolume() const { return Resolved(Override::LoopVolume).m_LoopVolume; }
    float outVolume() const { return Resolved(Override::OutVolume).m_OutVolume; }
    StopModeMask stopMode() const { return Resolved(Override::StopMode).m_StopMode; }
    FloatRange pitch() const { return Resolved(Override::Pitch).m_Pitch; }
    float stereoPan() const { return Resolved(Override::StereoPan).m_StereoPan; }
    float spatialBlend() const { return Resolved(Override::SpatialBlend).m_SpatialBlend; }
    float reverbZoneMix() const { return Resolved(Override::ReverbZoneMix).m_ReverbZoneMix; }
    float dopplerLevel() const { return Resolved(Override::DopplerLevel).m_DopplerLevel; }
    float spread() const { return static_cast<float>(Resolved(Override::Spread).m_Spread); }
    SoundRolloff volumeRolloff() const { return Resolved(Override::VolumeRolloff).m_VolumeRolloff; }
    float minDistance() const { return Resolved(Override::MinDistance).m_MinDistance; }
    float maxDistance() const { return Resolved(Override::MaxDistance).m_MaxDistance; }

    // Admission of one more copy (see SoundConfig.cpp); `listenerPosition` decides which copy a
    // full group with StopFarthest stops.
    bool TryAlloc(engine::Vec3 listenerPosition);
    // An admitted copy has ended.
    void Release();
    void AddInstance(SoundInstance& sound);
    void RemoveInstance(SoundInstance& sound);
    // Counters to 0, the admission frame to -1, the instance list cleared (authoring tools).
    void Reset();

    int allocCount() const { return m_AllocCount; }
    std::int64_t allocFrame() const { return m_AllocFrame; }
    std::size_t instanceCount() const;

    // Authoring in code (tests, configs made for a clip).
    OverrideMask overrideMask() const { return m_OverrideMask; }
    void SetTemplate(std::shared_ptr<SoundConfig> config) { m_Template.Assign(std::move(config)); }
    void SetOverrideMask(OverrideMask mask) { m_OverrideMask = mask; }
    void SetOutput(std::string group) { m_Output = std::move(group); }
    void SetClips(engine::AudioClipPtr in, engine::AudioClipPtr loop, engine::AudioClipPtr out);
    void SetClipFiles(engine::AssetPath in, engine::AssetPath loop, engine::AssetPath out);
    void SetStopMode(StopModeMask mode) { m_StopMode = mode; }
    void SetIgnoreListenerPause(bool value) { m_IgnoreListenerPause = value; }
    void SetVolumes(float in, float loop, float out) {
        m_InVolume = in;
        m_LoopVolume = loop;
        m_OutVolume = out;
    }
    void SetPitch(FloatRange pitch) { m_Pitch = pitch; }
    void SetSpatialBlend(float blend) { m_SpatialBlend = blend; }
    void SetDistances(float minDistance, float maxDistance) {
        m_MinDistance = minDistance;
        m_MaxDistance = maxDistance;
    }
    void SetSeeks(FloatRange in, FloatRange loop) {
        m_InSeek = in;
        m_LoopSeek = loop;
    }
    void SetDelay(FloatRange delay) { m_Delay = delay; }
    void SetInstanceLimit(int limit) { m_InstanceLimit = limit; }
    void SetInstanceLimitGroup(std::shared_ptr<SoundLimit> group) {
        m_InstanceLimitGroup.Assign(std::move(group));
    }

    template <class V>
    void Fields(V& v) {
        v("m_Template", m_Template);
        std::vector<Override> overrides = OverridesOf(m_OverrideMask);
        v("m_OverrideMask", overrides);
        m_OverrideMask = MaskOf(overrides);
        v("m_Output", m_Output);
        v("m_InClip", m_InClipFile);
        v("m_LoopClip", m_LoopClipFile);
        v("m_OutClip", m_OutClipFile);
        std::vector<StopPhase> stopPhases = PhasesOf(m_StopMode);
        v("m_StopMode", stopPhases);
        m_StopMode = MaskOf(stopPhases);
        v("m_BypassEffects", m_BypassEffects);
        v("m_BypassListenerEffects", m_BypassListenerEffects);
        v("m_IgnoreListenerPause", m_IgnoreListenerPause);
        v("m_BypassReverbZones", m_BypassReverbZones);
        v("m_Priority", m_Priority);
        v("m_InVolume", m_InVolume);
        v("m_LoopVolume", m_LoopVolume);
        v("m_OutVolume", m_OutVolume);
        v("m_Pitch", m_Pitch);
        v("m_StereoPan", m_StereoPan);
        v("m_SpatialBlend", m_SpatialBlend);
        v("m_ReverbZoneMix", m_ReverbZoneMix);
        v("m_DopplerLevel", m_DopplerLevel);
        v("m_Spread", m_Spread);
        v("m_VolumeRolloff", m_VolumeRolloff);
        v("m_MinDistance", m_MinDistance);
        v("m_MaxDistance", m_MaxDistance);
        v("m_InSeek", m_InSeek);
        v("m_LoopSeek", m_LoopSeek);
        v("m_Delay", m_Delay);
        v("m_InstanceLimit", m_InstanceLimit);
        v("m_InstanceLimitGroup", m_InstanceLimitGroup);
    }

    // The names of the phases of a stop mode, as authored.
    enum class StopPhase { FinishIn, FinishLoop, FinishOut };

  private:
    const SoundConfig& Resolved(Override code) const;
    static std::vector<Override> OverridesOf(OverrideMask mask);
    static OverrideMask MaskOf(const std::vector<Override>& codes);
    static std::vector<StopPhase> PhasesOf(StopModeMask mask);
    static StopModeMask MaskOf(const std::vector<StopPhase>& phases);
    const engine::AudioClipPtr& InClipLoaded() const;
    const engine::AudioClipPtr& LoopClipLoaded() const;
    const engine::AudioClipPtr& OutClipLoaded() const;
    void StopOneForRoom(const SoundLimit& group, engine::Vec3 listenerPosition);

    engine::AssetRef<SoundConfig> m_Template;
    OverrideMask m_OverrideMask = 0;
    std::string m_Output;  // "Mixer/Group", or a group name found in any mixer
    engine::AssetPath m_InClipFile;
    engine::AssetPath m_LoopClipFile;
    engine::AssetPath m_OutClipFile;
    StopModeMask m_StopMode = FinishIn;
    bool m_BypassEffects = false;
    bool m_BypassListenerEffects = false;
    bool m_IgnoreListenerPause = false;
    bool m_BypassReverbZones = false;
    int m_Priority = 128;
    float m_InVolume = 1;
    float m_LoopVolume = 1;
    float m_OutVolume = 1;
    FloatRange m_Pitch{1, 1};
    float m_StereoPan = 0;
    float m_SpatialBlend = 1;
    float m_ReverbZoneMix = 1;
    float m_DopplerLevel = 1;
    int m_Spread = 3;
    SoundRolloff m_VolumeRolloff = SoundRolloff::Linear;
    float m_MinDistance = 1;
    float m_MaxDistance = 10;
    FloatRange m_InSeek{0, 0};
    FloatRange m_LoopSeek{0, 0};
    FloatRange m_Delay{0, 0};
    int m_InstanceLimit = 0;
    engine::AssetRef<SoundLimit> m_InstanceLimitGroup;

    // Run time.
    int m_AllocCount = 0;
    std::int64_t m_AllocFrame = -1;
    std::vector<engine::Handle<SoundInstance>> m_Instances;
    struct LoadedClip {
        bool tried = false;
        engine::AudioClipPtr clip;
    };
    mutable LoadedClip m_InClip;
    mutable LoadedClip m_LoopClip;
    mutable LoadedClip m_OutClip;
};

}  // namespace framework

template <>
struct engine::EnumNames<framework::SoundConfig::Override> {
    static constexpr std::string_view names[] = {"None",
                                                 "Output",
                                                 "InClip",
                                                 "LoopClip",
                                                 "OutClip",
                                                 "BypassEffects",
                                                 "BypassListenerEffects",
                                                 "BypassReverbZones",
                                                 "Priority",
                                                 "InVolume",
                                                 "Pitch",
                                                 "StereoPan",
                                                 "SpatialBlend",
                                                 "ReverbZoneMix",
                                                 "DopplerLevel",
                                                 "Spread",
                                                 "VolumeRolloff",
                                                 "MinDistance",
                                                 "MaxDistance",
                                                 "IgnoreListenerPause",
                                                 "StopMode",
                                                 "LoopVolume",
                                                 "OutVolume",
                                                 "LoopSeek",
                                                 "Delay",
                                                 "InstanceLimitGroup",
                                                 "InstanceLimit",
                                                 "InSeek"};
};

template <>
struct engine::EnumNames<framework::SoundConfig::StopPhase> {
    static constexpr std::string_view names[] = {"FinishIn", "FinishLoop", "FinishOut"};
};

template <>
struct engine::EnumNames<framework::SoundRolloff> {
    static constexpr std::string_view names[] = {"Logarithmic", "Linear", "Custom"};
};
