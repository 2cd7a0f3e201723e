/*
 * Plays sounds from start to finish against a headless output that records which clips were
 * started. A test acquires a handle from the sound manager, which admits the configs and takes
 * instances from a pool, then plays it and steps time. Handles, instance states, admission counts
 * and the list of started clips show the outcome. When a sound ends, its instance returns to the
 * pool and its admission is given back, so many tests finish by checking for a count of 0. The
 * last tests cover emitters, footsteps, mixer volumes and the loss of the pool.
 */
#include <gtest/gtest.h>

#include "SoundTestSupport.h"
#include "framework/audio/AudioManagerInternal.h"
#include "framework/audio/FootstepSound.h"
#include "framework/audio/SoundEmitter.h"
#include "framework/audio/SoundInstance.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/SoundMixer.h"
#include "platform/Strings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioOutput.h"

using framework::SoundConfig;
using framework::SoundCue;
using framework::SoundHandle;
using framework::SoundInstance;
using framework::SoundLimit;
using framework::SoundManager;
using framework::SoundStopMode;
using framework_test::Clip;
using framework_test::Config;
using framework_test::CueOf;
using State = SoundInstance::State;

namespace {

// The engine wrapper is made anew for each test, so pool, recorded clips and listener position do
// not carry over.
class SoundPlaybackTest : public ::testing::Test {
  protected:
    framework_test::SoundEngine e;

    engine::HeadlessAudioOutput& output() {
        return *e.t.engine().Service<engine::AudioSystem>().headlessOutput();
    }
    // Names come in the order the clips were started, counted from the last Clear() on the output
    // if there was one.
    std::vector<std::string> StartedClips() {
        std::vector<std::string> clips;
        for (const auto& s : output().started())
            clips.push_back(s.clip);
        return clips;
    }
    // Returns null when the handle has no live instance left, so it also tells whether a handle
    // has gone stale.
    SoundInstance* First(const SoundHandle& h) {
        SoundInstance* first = nullptr;
        h.ForEachLive([&](SoundInstance& s) { first = first ? first : &s; });
        return first;
    }
    // Steps in frames of 0.01 s. Adding 0.5 rounds to the nearest frame count, so a product that
    // lands just under a whole number does not lose a frame; 0 seconds still gives 0 frames.
    void Seconds(float seconds) { e.t.Frames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }
};

}  // namespace

TEST_F(SoundPlaybackTest, IntroLoopOutroRunInTurnAndAnAuthoredStopLetsTheLoopFinish) {
    auto config = Config(Clip("in", 0.3f), Clip("loop", 0.5f), Clip("out", 0.2f));
    config->SetStopMode(SoundConfig::FinishIn | SoundConfig::FinishLoop | SoundConfig::FinishOut);
    SoundHandle h = SoundManager::Acquire(config.get(), {});
    SoundInstance* s = First(h);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->state(), State::In);
    h.Play();
    Seconds(0.2f);
    EXPECT_EQ(s->state(), State::In);
    Seconds(0.2f);
    EXPECT_EQ(s->state(), State::Loop);
    // Now about 1.4 s in: the intro took 0.3 s, so the loop is 0.1 s into its third pass.
    Seconds(1.0f);
    EXPECT_EQ(s->state(), State::Loop) << "the loop runs until it is stopped";
    EXPECT_TRUE(h.isLoop());
    h.Stop(SoundStopMode::AsAuthored);
    EXPECT_EQ(s->state(), State::Loop);
    // The running pass has about 0.4 s left, so it ends near 1.8 s. At 1.95 s the 0.2 s outro is
    // playing and not yet over.
    Seconds(0.55f);
    EXPECT_EQ(s->state(), State::Out) << "the loop played to its end, then the outro";
    Seconds(0.3f);
    EXPECT_FALSE(h.isPlaying());
    EXPECT_FALSE(s->object().activeSelf());
    EXPECT_EQ(config->allocCount(), 0) << "the admission went back with the instance";
    // The loop is listed once although it went round several times: repeating does not start the
    // clip anew.
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"in", "loop", "out"}));
}

TEST_F(SoundPlaybackTest, HardStopFadesOutWithinAFifthOfASecondInEveryPhase) {
    struct Case {
        const char* name;
        float playFor;
        State phase;
    };
    // The loop case reaches its phase after the 1 s intro. The outro case has no other clip, so it
    // is in that phase straight after Play, with no frame stepped. The 5 s clips are far from
    // their end when stopped, so it must be the fade that ends the sound.
    for (const Case& c : {Case{"intro", 0.1f, State::In}, Case{"loop", 1.2f, State::Loop},
                          Case{"outro", 0.0f, State::Out}}) {
        SCOPED_TRACE(c.name);
        auto config = c.phase == State::Out ? Config(nullptr, nullptr, Clip("out", 5))
                                            : Config(Clip("in", 1), Clip("loop", 5));
        SoundHandle h = SoundManager::Acquire(config.get(), {});
        SoundInstance* s = First(h);
        h.Play();
        Seconds(c.playFor);
        ASSERT_EQ(s->state(), c.phase);
        h.Stop(SoundStopMode::Hard);
        // Near the end of the 0.2 s fade: a straight fade from 1 would stand at 0.1 here, below
        // the 0.15 allowed, with the sound still counted as playing. The next 0.05 s takes it past
        // the end.
        Seconds(0.18f);
        EXPECT_TRUE(h.isPlaying());
        EXPECT_LT(s->audioSource()->volume, 0.15f);
        Seconds(0.05f);
        EXPECT_FALSE(h.isPlaying());
        EXPECT_EQ(config->allocCount(), 0);
    }
}

TEST_F(SoundPlaybackTest, StoppingWhileTheDelayIsPendingCompletesWithoutAudio) {
    auto config = Config(Clip("late", 1));
    // Equal ends make the randomly drawn delay a fixed 0.5 s.
    config->SetDelay({0.5f, 0.5f});
    SoundHandle h = SoundManager::Acquire(config.get(), {});
    h.Play();
    Seconds(0.2f);
    EXPECT_TRUE(StartedClips().empty());
    h.Stop(SoundStopMode::AsAuthored);
    // Runs to 0.7 s, past the moment when the clip would have started, to show that the stop
    // cancelled the start and did not merely come before it.
    Seconds(0.5f);
    EXPECT_TRUE(StartedClips().empty());
    EXPECT_FALSE(h.isPlaying());
    EXPECT_EQ(config->allocCount(), 0);

    SoundHandle later = SoundManager::Acquire(config.get(), {});
    later.Play(0.1f);  // the caller's delay replaces the drawn one
    Seconds(0.15f);
    EXPECT_EQ(StartedClips(), std::vector<std::string>{"late"});
}

TEST_F(SoundPlaybackTest, OneShotOfAPlacedSoundIsSkippedBeyondOneAndAHalfTimesItsReach) {
    auto config = Config(Clip("far", 1));
    // Being placed matters twice: distance counts, and several plays in one frame are allowed. A
    // flat config would be refused on the second play for that other reason, as no frames are
    // stepped here.
    config->SetSpatialBlend(1);
    config->SetDistances(1, 10);
    for (float distance : {12.0f, 13.0f}) {
        // Clears the record so that the count below belongs to this one play. With a far distance
        // of 10, the play at 12 starts and the one at 13 does not.
        output().Clear();
        SoundManager::PlayOneShot(config.get(), {distance, 0, 0});
        EXPECT_EQ(output().started().size(), distance < 12.5f ? 1u : 0u) << distance;
    }
    // The distance is taken from the listener, not from the origin: the same gap of 13 silences a
    // sound placed at the origin.
    e.listener->transform().SetPosition({13, 0, 0});
    output().Clear();
    SoundManager::PlayOneShot(config.get(), {0, 0, 0});
    EXPECT_TRUE(output().started().empty()) << "the listener moved away";
}

TEST_F(SoundPlaybackTest, VolumeIsClampedAndStaleHandlesDriveNothing) {
    auto config = Config(Clip("a", 0.1f));
    SoundHandle h = SoundManager::Acquire(config.get(), {});
    h.SetVolume(2);
    EXPECT_FLOAT_EQ(h.GetVolume(), 1);
    h.SetVolume(0.4f);
    SoundInstance* s = First(h);
    h.Play();
    Seconds(0.3f);  // played out and returned
    EXPECT_FLOAT_EQ(h.GetVolume(), 0);
    EXPECT_FALSE(h.isPlaying());

    e.t.Frames(1);
    SoundHandle next = SoundManager::Acquire(config.get(), {});
    // Getting the same instance back is what gives the rest of the test its point. The old handle
    // must notice that the instance now serves another play, since the address alone would still
    // match.
    ASSERT_EQ(First(next), s) << "the pool hands the same instance out again";
    h.SetVolume(0.1f);
    h.Stop(SoundStopMode::Hard);
    // A value of 1 also shows that the 0.4 set during the earlier play was not carried over into
    // the new one.
    EXPECT_FLOAT_EQ(next.GetVolume(), 1) << "the old handle no longer reaches it";
    EXPECT_EQ(s->state(), State::In);
    EXPECT_FLOAT_EQ(SoundHandle{}.GetVolume(), 0);
}

TEST_F(SoundPlaybackTest, PoolStartsWithTenInstancesAndAHandleStartsAtMostThreeConfigs) {
    framework::AudioManagerInternal* manager = SoundManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->object().name(), "Zzz_SoundManager");
    EXPECT_EQ(manager->poolSize(), 10u);

    std::vector<std::shared_ptr<SoundConfig>> configs;
    auto cue = std::make_shared<SoundCue>();
    cue->SetPlaymode(SoundCue::Playmode::Parallel);
    // Four separate configs are used so that the one-copy-per-frame rule for flat sounds refuses
    // none of them, and the handle's room for three is the limit that counts.
    for (int i = 0; i < 4; ++i) {
        configs.push_back(Config(Clip(engine::Concat({"c", std::to_string(i)}), 1)));
        cue->AddEntry(configs.back());
    }
    SoundHandle h = SoundManager::Acquire(cue.get(), {});
    EXPECT_EQ(h.m_Count, 3);
    EXPECT_FALSE(h.m_E3);
    EXPECT_EQ(configs[3]->allocCount(), 0) << "the fourth config's admission went back";
    EXPECT_EQ(configs[3]->instanceCount(), 0u);
    // Three of the ten instances are in use; the fourth config must not keep one.
    EXPECT_EQ(manager->freeCount(), 7u);
}

TEST_F(SoundPlaybackTest, ConfigWithoutClipsIsAdmittedPlaysNothingAndGoesBack) {
    auto silent = Config(nullptr);
    // A limit of 1 makes a leak visible: if one round failed to give its admission back, the next
    // Acquire would come out with a count of 0.
    silent->SetInstanceLimit(1);
    for (int i = 0; i < 3; ++i) {
        SoundHandle h = SoundManager::Acquire(silent.get(), {});
        EXPECT_EQ(h.m_Count, 1) << "play " << i;
        h.Play();
        e.t.Frames(2);
        EXPECT_EQ(silent->allocCount(), 0);
    }
    EXPECT_TRUE(output().started().empty());
}

TEST_F(SoundPlaybackTest, FullGroupStopsTheOldestCopyToMakeRoom) {
    auto group = std::make_shared<SoundLimit>();
    group->SetMaxCount(true, 1, SoundLimit::MaxCountResolution::StopOldest);
    auto config = Config(Clip("bark", 2));
    config->SetInstanceLimitGroup(group);
    SoundHandle first = SoundManager::Acquire(config.get(), {});
    first.Play();
    // Moves to a later frame, as a flat config is admitted once per frame and the second Acquire
    // would otherwise be refused for that reason.
    e.t.Frames(3);
    SoundHandle second = SoundManager::Acquire(config.get(), {});
    EXPECT_EQ(second.m_Count, 1) << "the new copy plays in the old one's place";
    // No frame has run since the second Acquire, so the old copy was stopped inside that call and
    // not on a later update.
    EXPECT_FALSE(first.isPlaying());
    EXPECT_EQ(group->allocCount(), 1);
    second.Play();
    e.t.Frames(1);
    EXPECT_TRUE(second.isPlaying());

    auto farthest = std::make_shared<SoundLimit>();
    farthest->SetMaxCount(true, 2, SoundLimit::MaxCountResolution::StopFarthest);
    auto placed = Config(Clip("step", 2));
    placed->SetSpatialBlend(1);
    placed->SetInstanceLimitGroup(farthest);
    // None of these three is played. A copy takes its place in the group when it is acquired, and
    // can be pushed out before it has made a sound.
    SoundHandle near = SoundManager::Acquire(placed.get(), {1, 0, 0});
    SoundHandle far = SoundManager::Acquire(placed.get(), {5, 0, 0});
    EXPECT_TRUE(near.m_Count == 1 && far.m_Count == 1) << "room for two";
    // The group holds copies at 1 and 5 and is full, so the one at 5 gives way to the new one at
    // 2.
    SoundHandle third = SoundManager::Acquire(placed.get(), {2, 0, 0});
    EXPECT_EQ(third.m_Count, 1);
    EXPECT_EQ(First(far), nullptr) << "the farthest copy made room";
    EXPECT_NE(First(near), nullptr);
}

TEST_F(SoundPlaybackTest, EachAdmittedCopyDucksTheOlderOnes) {
    auto group = std::make_shared<SoundLimit>();
    group->SetVolumeScale(true, 0.8f);
    auto config = Config(Clip("hit", 2));
    // Placed, so that three copies can be admitted without stepping a frame.
    config->SetSpatialBlend(1);
    config->SetInstanceLimitGroup(group);
    SoundHandle a = SoundManager::Acquire(config.get(), {});
    SoundHandle b = SoundManager::Acquire(config.get(), {});
    SoundHandle c = SoundManager::Acquire(config.get(), {});
    // The reduction adds up and does not multiply: each newer copy takes off 1 - 0.8 = 0.2, so the
    // oldest of three is at 1 - 2 * 0.2 = 0.6, not 0.64.
    EXPECT_NEAR(First(a)->dampenVolume(), 0.6f, 1e-5f);
    EXPECT_NEAR(First(b)->dampenVolume(), 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(First(c)->dampenVolume(), 1);
}

TEST_F(SoundPlaybackTest, ListenerPauseHoldsSoundsThatDoNotIgnoreIt) {
    auto held = Config(Clip("held", 0.3f));
    held->SetDelay({0.2f, 0.2f});
    auto free = Config(Clip("free", 0.3f));
    free->SetDelay({0.2f, 0.2f});
    free->SetIgnoreListenerPause(true);
    // The handle is thrown away at once. The sound plays on without it and is followed by its clip
    // name alone.
    SoundManager::Acquire(held.get(), {}).Play();
    e.t.Frames(1);
    SoundManager::Acquire(free.get(), {}).Play();
    e.t.engine().Service<engine::AudioSystem>().SetListenerPaused(true);
    // Longer than the 0.2 s delay, so both clips would have started by now if the pause held
    // neither.
    Seconds(0.5f);
    EXPECT_EQ(StartedClips(), std::vector<std::string>{"free"});
    e.t.engine().Service<engine::AudioSystem>().SetListenerPaused(false);
    Seconds(0.25f);
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"free", "held"}));
}

TEST_F(SoundPlaybackTest, EmitterPlaysWhenEnabledAndStopsWhenDisabled) {
    auto loop = Config(nullptr, Clip("hum", 1));
    engine::SceneObject& o = e.t.world().CreateObject("radio");
    // The object stays inactive while the emitter is set up, so that the cue and the flag are in
    // place when it is first enabled.
    o.SetActive(false);
    auto& emitter = o.AddComponent<framework::SoundEmitter>();
    emitter.SetCue(loop);
    emitter.SetPlayOnCreate(true);
    o.SetActive(true);
    e.t.Frames(1);
    EXPECT_TRUE(emitter.handle().isPlaying());
    emitter.Play();  // still playing: nothing new
    EXPECT_EQ(output().started().size(), 1u);
    o.SetActive(false);
    // Longer than one pass of the 1 s loop, so the sound is over even if the stop lets the current
    // pass finish.
    Seconds(1.1f);
    EXPECT_FALSE(emitter.handle().isPlaying());
}

TEST_F(SoundPlaybackTest, FootstepPlaysOnceWhenTheBoneCrossesThePlaneGoingDown) {
    auto step = Config(Clip("step", 0.1f));
    step->SetSpatialBlend(1);
    engine::SceneObject& dog = e.t.world().CreateObject("dog");
    engine::SceneObject& paw = e.t.world().CreateObject("paw", &dog);
    auto& footstep = dog.AddComponent<framework::FootstepSound>();
    footstep.SetSoundCue(step);
    footstep.SetBone(&paw);
    footstep.SetTriggerPlane(0.05f);
    // With the plane at 0.05, the drop from 0.1 to 0.0 gives the first step. Moving about below
    // the plane adds none, nor does rising to 0.2, and the drop to 0.01 gives the second.
    const float heights[] = {0.2f, 0.1f, 0.0f, -0.02f, 0.0f, 0.03f, 0.2f, 0.01f};
    std::vector<int> stepsAfter;
    for (float y : heights) {
        paw.transform().SetLocalPosition({0, y, 0});
        e.t.Frames(1);
        stepsAfter.push_back(static_cast<int>(output().started().size()));
    }
    EXPECT_EQ(stepsAfter, (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 2}));
}

TEST_F(SoundPlaybackTest, MixerVolumesAreDecibelsInEveryMixerAndKeptInThePreferences) {
    EXPECT_FLOAT_EQ(framework::SoundMixer::musicVolume(), 0) << "no mixer loaded";
    auto& audio = e.t.engine().Service<engine::AudioSystem>();
    for (const char* name : {"Main", "Other"}) {
        engine::AudioMixer mixer(name);
        const int music = mixer.AddGroup("Music");
        // Parameters are looked up by name across the mixers, so both get the same two names. The
        // group and parameters are added first because the mixer is then moved into the audio
        // system.
        mixer.ExposeParameter("Master Volume", 0);
        mixer.ExposeParameter("Music Volume", music);
        audio.AddMixer(std::move(mixer));
    }
    framework::SoundMixer::SetMasterVolume(0.5f);
    float decibels = 0;
    ASSERT_TRUE(audio.FindMixer("Other")->GetFloat("Master Volume", decibels));
    // 20 * log10(0.5) is about -6.02 dB. Reading it from the second mixer shows that the change
    // does not stop at the first.
    EXPECT_NEAR(decibels, -6.0206f, 1e-3f);
    EXPECT_NEAR(framework::SoundMixer::masterVolume(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(framework::SoundMixer::uiVolume(), 1) << "a parameter no mixer has";
    // Zero has no finite decibel value, so the level stops at -80. Turned back into a factor that
    // is at most 0.0001, which is why the last check allows a small tolerance.
    framework::SoundMixer::SetMusicVolume(0);
    ASSERT_TRUE(audio.FindMixer("Main")->GetFloat("Music Volume", decibels));
    EXPECT_FLOAT_EQ(decibels, -80);

    framework::SoundMixer::RememberVolumes();
    // Both volumes are moved away from the remembered ones, so that the values read at the end can
    // come from nowhere but the preferences.
    framework::SoundMixer::SetMasterVolume(1);
    framework::SoundMixer::SetMusicVolume(1);
    framework::SoundMixer::ApplySavedVolumes();
    EXPECT_NEAR(framework::SoundMixer::masterVolume(), 0.5f, 1e-5f);
    EXPECT_NEAR(framework::SoundMixer::musicVolume(), 0, 1e-3f);
}

TEST_F(SoundPlaybackTest, ASoundThatOutlivesItsPoolIsTakenBackByTheNextOrGoesWithIt) {
    auto config = Config(Clip("chime", 0.2f), nullptr, nullptr);
    engine::SceneObject& camera = e.t.world().CreateObject("camera");
    // Hanging the instance below the camera takes it out from under the pool's object, so
    // destroying the pool does not destroy it too. The engine handle returned tests false once the
    // instance is gone, where a plain pointer would dangle.
    auto playOnCamera = [&] {
        SoundHandle h = SoundManager::Acquire(config.get(), {});
        h.SetParent(&camera, false);
        h.Play();
        return First(h)->self();
    };
    // Asks for the manager anew on each call, since it is replaced during the test. Asking after
    // the old pool is gone brings up a new one.
    auto poolObject = [&] { return &SoundManager::instance()->object(); };

    // The pool goes (a scene change) while the sound plays on below the camera: with a new
    // pool around by the time it ends, the new pool takes it back; with none, it goes.
    const engine::Handle<SoundInstance> adopted = playOnCamera();
    e.t.world().Destroy(*poolObject());
    // One short frame lets the destruction take effect while the 0.2 s clip is still playing.
    e.t.Frames(1, 0.01f);
    engine::SceneObject* next = poolObject();
    Seconds(0.3f);
    ASSERT_TRUE(adopted);
    EXPECT_EQ(adopted->object().parent(), next) << "moved under the new pool";
    // The adopted instance is free in addition to those the new pool made for itself, hence one
    // more than the pool size.
    EXPECT_EQ(SoundManager::instance()->freeCount(), SoundManager::instance()->poolSize() + 1);

    const engine::Handle<SoundInstance> orphan = playOnCamera();
    e.t.world().Destroy(*poolObject());
    // The manager must not be asked for during this wait: that would bring up a new pool, which
    // would adopt the sound and leave the case without a pool untested.
    Seconds(0.3f);
    EXPECT_FALSE(orphan) << "nothing is left inactive below the camera";
    EXPECT_TRUE(camera.children().empty());
    // The admission is given back even though no pool was there to receive the instance.
    EXPECT_EQ(config->allocCount(), 0);
}
