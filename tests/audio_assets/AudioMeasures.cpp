/*
 * Turns sound files into mono samples and reduces those to single figures that tests can compare
 * with limits. Decode supplies the samples and the frequency, and the other functions work on
 * plain spans and keep no state between calls. StrongOnsets finds times through a windowed Fourier
 * transform, and the two grid functions judge such times against an evenly spaced beat.
 * JoinRoughness treats the samples as a ring to compare the loop point with the rest. Empty or too
 * short input gives 0 or an empty list instead of an error.
 */
#include "audio_assets/AudioMeasures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <iterator>
#include <numbers>

#include "platform/audio/OggReader.h"
#include "platform/audio/WavReader.h"

namespace audio_measures {

namespace {

// Must stay a power of two for Fft. At 44100 Hz a frame covers about 23 ms and the hop is about
// 5.8 ms, which sets how finely onsets are timed.
constexpr int kFrame = 1024;
constexpr int kHop = 256;

// In-place radix-2 transform; the size is a power of two.
void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the elements in bit-reversed order by counting j up from its top bit. For n = 8, j runs
    // through 4, 2, 6, 1, 5, 3, 7 while i goes from 1 to 7.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Each pair is met twice; swapping only when i < j keeps the second meeting from undoing
        // the first.
        if (i < j)
            std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring transforms of length len / 2 into one of length len, until one
    // covers the whole array.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                // Both inputs are read before either is written, because the results go back into
                // the same two places.
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Takes a copy because nth_element reorders it. The index is rounded down: for 400 values and p =
// 0.99 it is 395.
double Percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0.0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at),
                     values.end());
    return values[at];
}

double DistanceToGrid(double t, double first, double step) {
    // Rounding picks the nearest line on either side, and k may be negative, so the grid also
    // extends before `first`. The step must not be 0.
    const double k = std::round((t - first) / step);
    return std::abs(t - (first + k * step));
}

}  // namespace

std::optional<Sound> Decode(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Any ending other than exactly ".ogg" goes to the WAV reader.
    const auto decoded = file.extension() == ".ogg" ? engine::ReadOggVorbis(bytes, error)
                                                    : engine::ReadWav(bytes, error);
    if (!decoded)
        return std::nullopt;
    Sound sound;
    sound.frequency = decoded->frequency;
    const auto channels = static_cast<std::size_t>(decoded->channels);
    sound.mono.reserve(decoded->samples.size() / channels);
    // Samples of the channels are interleaved, and an incomplete group at the end is dropped. A
    // stereo pair of 0.2 and 0.6 gives a mono sample of 0.4 but a peak of 0.6.
    for (std::size_t i = 0; i + channels <= decoded->samples.size(); i += channels) {
        float sum = 0.0f;
        for (std::size_t c = 0; c < channels; ++c) {
            sum += decoded->samples[i + c];
            sound.peak = std::max(sound.peak, std::abs(decoded->samples[i + c]));
        }
        sound.mono.push_back(sum / static_cast<float>(channels));
    }
    return sound;
}

double Decibels(double amplitude) {
    // The floor makes silence -240 dB instead of minus infinity.
    return 20.0 * std::log10(std::max(amplitude, 1e-12));
}

double ActiveRms(std::span<const float> samples, int frequency) {
    // 50 ms are 2205 samples at 44100 Hz. The minimum of 1 matters: with a window of 0 the loop
    // below would never advance.
    const auto window = static_cast<std::size_t>(std::max(1, frequency / 20));
    std::vector<double> energies;
    for (std::size_t i = 0; i + window <= samples.size(); i += window) {
        double e = 0.0;
        for (std::size_t k = i; k < i + window; ++k)
            e += double(samples[k]) * double(samples[k]);
        energies.push_back(e / static_cast<double>(window));
    }
    if (energies.empty())
        return 0.0;
    const double loudest = *std::max_element(energies.begin(), energies.end());
    double sum = 0.0;
    int count = 0;
    // Energies are squares of amplitudes, so 20 dB is a factor of 100 here, not 10. The loudest
    // window passes its own test, even in silence, so count is at least 1 at the division.
    for (double e : energies)
        if (e >= loudest * 0.01) {
            sum += e;
            ++count;
        }
    return std::sqrt(sum / count);
}

std::vector<double> StrongOnsets(std::span<const float> samples, int frequency, double strength) {
    // A Hann window fades both ends of a frame to zero, so the cut edges do not spread false
    // energy over the spectrum.
    std::vector<double> window(kFrame);
    for (int i = 0; i < kFrame; ++i)
        window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (kFrame - 1));
    // Frame f is centred on sample f * kHop (the sound is padded with silence on both sides).
    const auto frames = static_cast<int>(samples.size() / kHop) + 1;
    std::vector<double> flux(static_cast<std::size_t>(frames), 0.0);
    std::vector<double> previous(kFrame / 2 + 1, 0.0);
    std::vector<std::complex<double>> buffer(kFrame);
    for (int f = 0; f < frames; ++f) {
        // Frame 0 starts at sample -512; positions outside the sound read as 0.
        const long start = static_cast<long>(f) * kHop - kFrame / 2;
        for (int i = 0; i < kFrame; ++i) {
            const long at = start + i;
            const double v = at >= 0 && at < static_cast<long>(samples.size())
                                 ? samples[static_cast<std::size_t>(at)]
                                 : 0.0;
            buffer[static_cast<std::size_t>(i)] = v * window[static_cast<std::size_t>(i)];
        }
        Fft(buffer);
        double rise = 0.0;
        // Real input gives a mirrored spectrum, so the first 513 bins hold all of it. Only rises
        // are summed, so a fading tone does not count as an onset, and the logarithm keeps loud
        // bins from drowning out quiet ones.
        for (std::size_t b = 0; b < previous.size(); ++b) {
            const double level = std::log1p(1000.0 * std::abs(buffer[b]));
            rise += std::max(0.0, level - previous[b]);
            previous[b] = level;
        }
        // Frame 0 has no real predecessor, so its rise from zero would look like an onset. The
        // loop must still run for it to fill `previous`.
        flux[static_cast<std::size_t>(f)] = f == 0 ? 0.0 : rise;
    }
    // At 44100 Hz this is 8 frames on each side, from 8.6 rounded down.
    const int reach = static_cast<int>(0.05 * frequency / kHop);
    std::vector<int> peaks;
    for (int f = 1; f + 1 < frames; ++f) {
        const auto lo = flux.begin() + std::max(0, f - reach);
        const auto hi = flux.begin() + std::min(frames, f + reach + 1);
        // The test above zero keeps flat silence from counting as peaks. Exact comparison works
        // because the maximum is one of these same stored values.
        if (flux[static_cast<std::size_t>(f)] > 0.0 &&
            flux[static_cast<std::size_t>(f)] == *std::max_element(lo, hi))
            peaks.push_back(f);
    }
    std::vector<double> heights;
    for (int f : peaks)
        heights.push_back(flux[static_cast<std::size_t>(f)]);
    // A high percentile instead of the maximum keeps one exceptional hit from raising the
    // threshold above the regular beats.
    const double threshold = strength * Percentile(heights, 0.95);
    std::vector<double> times;
    // Frames are visited in ascending order, so the times come out sorted, as ShareOfGridHit needs
    // them.
    for (int f : peaks)
        if (flux[static_cast<std::size_t>(f)] >= threshold)
            times.push_back(static_cast<double>(f) * kHop / frequency);
    return times;
}

double ShareOnGrid(std::span<const double> times, double first, double step, double tolerance) {
    if (times.empty())
        return 0.0;
    const auto on = std::count_if(times.begin(), times.end(), [&](double t) {
        return DistanceToGrid(t, first, step) <= tolerance;
    });
    return static_cast<double>(on) / static_cast<double>(times.size());
}

double ShareOfGridHit(std::span<const double> times, double first, double step, double end,
                      double tolerance) {
    int lines = 0;
    int hit = 0;
    // The step must be positive or the loop does not end. With first 0.5, step 0.5 and end 2.0 the
    // lines are 0.5, 1.0 and 1.5; times 0.51 and 1.4 with tolerance 0.03 hit one of them, a share
    // of 1/3.
    for (double g = first; g < end; g += step) {
        ++lines;
        // The binary search needs ascending times. Only the first time not before the lower edge
        // has to be checked, as later ones lie further on.
        const auto near = std::lower_bound(times.begin(), times.end(), g - tolerance);
        if (near != times.end() && *near <= g + tolerance)
            ++hit;
    }
    return lines ? static_cast<double>(hit) / lines : 0.0;
}

double JoinRoughness(std::span<const float> samples) {
    const std::size_t n = samples.size();
    if (n < 4096)
        return 0.0;
    const auto energyAt = [&](std::size_t centre) {
        double e = 0.0;
        for (std::size_t k = 0; k < 64; ++k) {
            // Adding n keeps the unsigned sum from dropping below zero at centre 0, and the modulo
            // closes the ring. For n = 44100 and centre 0 the indices run from 44068 through 44099
            // and on from 0 to 31.
            const std::size_t i = centre + n - 32 + k;
            // The second difference is 0 on a straight line and small on a smooth wave, but large
            // at a sudden step.
            const double d = double(samples[(i + 1) % n]) - 2.0 * double(samples[i % n]) +
                             double(samples[(i + n - 1) % n]);
            e += d * d;
        }
        return e;
    };
    std::vector<double> elsewhere;
    // Dividing by 401 leaves out both ends, so no centre falls on the join itself. For 44100
    // samples the centres run from 109 to 43990.
    for (std::size_t k = 1; k <= 400; ++k)
        elsewhere.push_back(energyAt(k * n / 401));
    const double typical = Percentile(elsewhere, 0.99);
    // The floor avoids dividing by zero in silence, which then scores 0.
    return energyAt(0) / std::max(typical, 1e-12);
}

}  // namespace audio_measures
