#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Measurements of the game's sound files: decoding through the engine's readers, loudness,
// onsets and the join of a loop.
namespace audio_measures {

struct Sound {
    int frequency = 0;
    std::vector<float> mono;  // the channels averaged
    float peak = 0.0f;        // the largest magnitude of any channel's sample
};

// Decodes a WAV or Ogg Vorbis file with the engine's own reader (chosen by the file ending);
// nullopt and the reason in `error` when it cannot be read or decoded.
std::optional<Sound> Decode(const std::filesystem::path& file, std::string& error);

double Decibels(double amplitude);

// Loudness where a sound sounds: the RMS over the 50 ms windows within 20 dB of the loudest.
double ActiveRms(std::span<const float> samples, int frequency);

// Times (seconds) of strong onsets: peaks of the log-spectral flux (1024-point frames, 256
// apart) that are the largest within 50 ms and reach `strength` of the 95th percentile of all
// such peaks.
std::vector<double> StrongOnsets(std::span<const float> samples, int frequency,
                                 double strength = 0.35);

// Share of `times` that lie within `tolerance` of a line of the grid first + k * step.
double ShareOnGrid(std::span<const double> times, double first, double step, double tolerance);

// Share of the grid lines first + k * step below `end` that have a time within `tolerance`.
double ShareOfGridHit(std::span<const double> times, double first, double step, double end,
                      double tolerance);

// How much rougher a loop is where its end runs into its start than anywhere else: the energy
// of the second difference over 64 samples straddling the join, divided by the 99th percentile
// of the same measure at 400 places spread over the sound. A clean join stays near or under 1;
// a cut through a sounding wave gives a spike far above it.
double JoinRoughness(std::span<const float> samples);

}  // namespace audio_measures
