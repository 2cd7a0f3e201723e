/*
 * Checks that interface sounds play through the mixer at the player's volume. The fixture adds the
 * mixer file to the game's data folder; each test boots the game, sets the button sound, plays it
 * and then inspects the voices of the audio system.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "CoreFixture.h"
#include "framework/audio/SoundMixer.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"

namespace {

using core_test::GameFixture;

class GameSoundsTest : public GameFixture {
  protected:
    // The mixer file keeps the same relative path as in the assets, and it must be in place before
    // Boot makes the engine.
    void SetUp() override {
        GameFixture::SetUp();
        const auto mixer = testing_support::AssetsDir() / game::GameSounds::kMixerFile;
        std::filesystem::create_directories(data.path() / "data/sound");
        std::filesystem::copy(mixer, data.path() / game::GameSounds::kMixerFile);
    }
    // Gives the first voice whose clip name contains "button", or null when there is none. Voices
    // without a clip are passed over.
    const engine::Voice* ButtonVoice() {
        for (const engine::Voice& v : Service<engine::AudioSystem>().voices())
            if (v.clip && v.clip->name().find("button") != std::string::npos)
                return &v;
        return nullptr;
    }
};

}  // namespace

TEST_F(GameSoundsTest, TheButtonSoundComesFromTheSoundPoolOnTheUiVolume) {
    Boot();
    t->Frames(2);
    auto& sounds = Service<game::GameSounds>();
    sounds.buttonSound = {"audio/ui/button.wav"};
    framework::SoundMixer::SetUiVolume(0.5f);
    sounds.PlayButtonSound();
    const engine::Voice* voice = ButtonVoice();
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->sourceName, "SoundInstance") << "a pooled instance plays it";
    EXPECT_NEAR(voice->gain, 0.5f, 0.01f);

    // The player's choice is kept: a game started later hears it at the same volume.
    framework::SoundMixer::RememberVolumes();
    // The volume is changed after it was remembered, so the 0.5 read below can only come from
    // ApplySavedVolumes.
    framework::SoundMixer::SetUiVolume(1);
    framework::SoundMixer::ApplySavedVolumes();
    EXPECT_NEAR(framework::SoundMixer::uiVolume(), 0.5f, 0.001f);
    EXPECT_NEAR(framework::SoundMixer::musicVolume(), 1, 0.001f);
}

TEST_F(GameSoundsTest, TwoClicksInOneFrameAreTwoSounds) {
    Boot();
    t->Frames(2);
    auto& sounds = Service<game::GameSounds>();
    sounds.buttonSound = {"audio/ui/button.wav"};
    sounds.PlayButtonSound();
    sounds.PlayButtonSound();
    int playing = 0;
    // Adds 1 for each voice with a button clip and 0 for the rest.
    for (const engine::Voice& v : Service<engine::AudioSystem>().voices())
        playing += v.clip && v.clip->name().find("button") != std::string::npos;
    EXPECT_EQ(playing, 2);
}

// The camera carries the listener and moves 5 units after the sound has started. The gain must
// still be 1 a frame later, so distance to the listener does not count for it.
TEST_F(GameSoundsTest, AnInterfaceSoundKeepsItsVolumeWhileTheCameraMoves) {
    Boot();
    auto& camera = t->world().CreateObject("camera");
    camera.AddComponent<engine::AudioListener>();
    t->Frames(2);
    auto& sounds = Service<game::GameSounds>();
    sounds.buttonSound = {"audio/ui/button.wav"};
    sounds.PlayButtonSound();
    camera.transform().SetPosition({0, 0, 5});  // later in the same frame
    t->Frames(1);
    const engine::Voice* voice = ButtonVoice();
    ASSERT_NE(voice, nullptr);
    EXPECT_NEAR(voice->gain, 1, 0.001f);
}
