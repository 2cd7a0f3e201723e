/*
 * Measures the shipped sounds and holds them to limits on rhythm, length, peak, loop joins and
 * loudness. Each test takes its samples from Decoded, which decodes a file on first request and
 * keeps it, and passes them to the functions of audio_measures. The disco test also compares the
 * samples with the numbers in the song list. Two tests feed their measure a case that must score
 * badly, to show that a good score means something.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "audio_assets/AudioMeasures.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using audio_measures::Sound;

namespace {

const fs::path kAudio = testing_support::AssetsDir() / "audio";
// About 0.891 of full scale; Sound::peak is compared with it as a plain amplitude, not in
// decibels.
const double kPeakLimit = std::pow(10.0, -1.0 / 20.0);  // -1 dBFS

// The files are decoded once for all tests of this program.
const Sound& Decoded(const fs::path& file) {
    static std::map<fs::path, Sound> cache;
    auto it = cache.find(file);
    // A file that fails to decode is stored as an empty Sound, so the failure is reported once and
    // later callers see frequency 0 and no samples. References handed out stay valid as the cache
    // grows, because std::map does not move its elements.
    if (it == cache.end()) {
        std::string error;
        auto sound = audio_measures::Decode(file, error);
        EXPECT_TRUE(sound) << file << ": " << error;
        it = cache.emplace(file, sound ? std::move(*sound) : Sound{}).first;
    }
    return it->second;
}

std::vector<fs::path> SoundFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kAudio))
        if (entry.is_regular_file() &&
            (entry.path().extension() == ".wav" || entry.path().extension() == ".ogg"))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

nlohmann::json SongList() {
    std::ifstream in(kAudio / "music" / "disco" / "songs.json");
    EXPECT_TRUE(in) << "the song list is missing";
    // A missing file leaves nothing to parse, so it too ends as a discarded value, which the
    // caller asserts on.
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace

TEST(DiscoSongs, BeatsFallOnTheGridOfTheSongList) {
    const auto list = SongList();
    ASSERT_FALSE(list.is_discarded());
    ASSERT_GE(list["songs"].size(), 3u);
    for (const auto& song : list["songs"]) {
        const std::string file = song.value("file", "");
        SCOPED_TRACE(file);
        ASSERT_TRUE(file.ends_with(".ogg"));
        const Sound& sound = Decoded(testing_support::AssetsDir() / file);
        // Stops before the frequency is used as a divisor below.
        ASSERT_GT(sound.frequency, 0);
        const double beat = song["beatTime"].get<double>();
        const double first = song["firstBeat"].get<double>();
        const double length = song["length"].get<double>();
        // The list holds the tempo twice, and both must agree: 120 bpm needs a beatTime of 0.5 s.
        EXPECT_NEAR(beat, 60.0 / song["bpm"].get<double>(), 1e-4);
        EXPECT_NEAR(length, double(sound.mono.size()) / sound.frequency, 0.01);
        EXPECT_FALSE(song.value("name", "").empty());

        const auto onsets = audio_measures::StrongOnsets(sound.mono, sound.frequency);
        ASSERT_GT(onsets.size(), 20u);
        // The two shares catch different errors. If the listed beat were half the real one, all
        // onsets would still lie on the grid, but about every second line would stay empty, and
        // the second share would drop to about 0.5.
        EXPECT_GE(audio_measures::ShareOnGrid(onsets, first, beat, 0.03), 0.8);
        EXPECT_GE(audio_measures::ShareOfGridHit(onsets, first, beat, length, 0.03), 0.85);
        // The same onsets against a grid half a beat off: the measure tells the grids apart.
        EXPECT_LT(audio_measures::ShareOnGrid(onsets, first + beat / 2, beat, 0.03), 0.4);
    }
}

TEST(DogVoice, EveryFileTheClipsNameDecodes) {
    constexpr std::array names{"bark_1", "bark_2", "yip_1",     "yip_2", "whimper", "lap",
                               "crunch", "snore",  "yawn",      "pant",  "sniff",   "dig",
                               "sigh",   "lick",   "shake_fur", "jump",  "land",    "step_soft"};
    for (const char* name : names) {
        const fs::path file = kAudio / "dog" / (std::string(name) + ".wav");
        SCOPED_TRACE(file);
        ASSERT_TRUE(fs::exists(file));
        const Sound& sound = Decoded(file);
        EXPECT_GE(sound.frequency, 22050);
        EXPECT_GT(sound.mono.size(), std::size_t(sound.frequency / 20));  // longer than 50 ms
        // 0.05 of full scale is about -26 dBFS.
        EXPECT_GT(sound.peak, 0.05f) << "too quiet to hear";
    }
}

TEST(AudioAssets, NoFileClips) {
    const auto files = SoundFiles();
    ASSERT_GT(files.size(), 60u);
    for (const auto& file : files) {
        // The peak is taken per channel, since averaging the channels could hide one that clips. A
        // file that did not decode has peak 0 and passes here; its failure comes from Decoded.
        const Sound& sound = Decoded(file);
        EXPECT_LT(sound.peak, kPeakLimit)
            << file << " peaks at " << audio_measures::Decibels(sound.peak) << " dBFS";
    }
}

TEST(AudioAssets, LoopsRunFromTheirEndIntoTheirStartWithoutAClick) {
    std::vector<fs::path> loops{kAudio / "dog" / "snore.wav", kAudio / "dog" / "pant.wav"};
    // This iterator does not enter subfolders, so the disco songs are not held to the loop rule.
    for (const auto& entry : fs::directory_iterator(kAudio / "music"))
        if (entry.path().extension() == ".ogg")
            loops.push_back(entry.path());
    ASSERT_GE(loops.size(), 9u);
    for (const auto& file : loops)
        EXPECT_LT(audio_measures::JoinRoughness(Decoded(file).mono), 3.0) << file;

    // A tone cut in the middle of a wave: the measure sees the click.
    std::vector<float> cut(44100);
    // 440.25 Hz for one second leaves a quarter wave over: the tone ends near its crest of 0.3 and
    // jumps to 0 at the start.
    for (std::size_t i = 0; i < cut.size(); ++i)
        cut[i] = 0.3f * float(std::sin(2.0 * std::numbers::pi * 440.25 * double(i) / 44100.0));
    EXPECT_GT(audio_measures::JoinRoughness(cut), 10.0);
}

TEST(AudioAssets, MusicSitsAboutEightDecibelsUnderTheEffects) {
    std::vector<double> effects;
    std::vector<double> music;
    for (const auto& file : SoundFiles()) {
        const Sound& sound = Decoded(file);
        // ActiveRms leaves out quiet stretches, so pauses in a sound do not make it count as
        // softer.
        const double level =
            audio_measures::Decibels(audio_measures::ActiveRms(sound.mono, sound.frequency));
        (file.extension() == ".ogg" ? music : effects).push_back(level);
    }
    ASSERT_FALSE(music.empty());
    // Only the middle element has to be in its sorted place for the median. With an even count
    // this takes the upper of the two middle values.
    std::nth_element(effects.begin(), effects.begin() + long(effects.size() / 2), effects.end());
    const double effect = effects[effects.size() / 2];
    // Each track is checked by itself, so a loud one cannot hide in an average. The limits are 3
    // dB either side of 8 dB, which is a factor of about 2.5 in amplitude.
    for (double m : music) {
        EXPECT_GE(effect - m, 5.0) << "music at " << m << " dB, effects at " << effect;
        EXPECT_LE(effect - m, 11.0) << "music at " << m << " dB, effects at " << effect;
    }
}
