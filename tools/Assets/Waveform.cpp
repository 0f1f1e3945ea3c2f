/*
 * Edits interleaved samples in place. Times become sample counts through SamplesIn, which gives
 * whole frames, so the channels are not swapped when sounds are shifted or folded. Gains are
 * turned into factors by Amplitude and measured against Peak.
 */
#include "Assets/Waveform.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Quandrel::Assets {

namespace {

/// Leaves room for the overshoot of the lossy encoding.
constexpr double HighestPeak = -2.5;
// Relative to the sound's own peak: about 0.004 of it.
constexpr double Inaudible = -48;
constexpr double AttackSeconds = 0.0004;
constexpr double ReleaseSeconds = 0.006;

// 20 decibels are a factor of 10, so -6 gives about 0.5.
float Amplitude(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

} // namespace

Waveform::Waveform(int channels, std::string_view rawSamples) : channels(channels), samples(rawSamples.size() / sizeof(float)) {
    // Copied as bytes, because the raw data need not be aligned for floats; an incomplete sample
    // at its end is dropped.
    std::copy_n(rawSamples.begin(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
}

void Waveform::Mix(const Waveform& sound, double startSeconds, double gain) {
    const size_t start = SamplesIn(startSeconds);
    const float scale = Amplitude(gain) / sound.Peak();

    // Only ever grows, and what is added is silence.
    samples.resize(std::max(samples.size(), start + sound.samples.size()));
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        samples[start + i] += sound.samples[i] * scale;
    }
}

void Waveform::FoldInto(double seconds) {
    const size_t length = SamplesIn(seconds);
    for (size_t i = length; i < samples.size(); ++i) {
        // A long tail wraps more than once: with a length of 100, sample 250 is added to sample
        // 50.
        samples[i % length] += samples[i];
    }
    // Also fills a sound shorter than the loop up with silence.
    samples.resize(length);
}

void Waveform::Trim() {
    const float floor = Peak() * Amplitude(Inaudible);
    const auto lastHeard = std::find_if(samples.rbegin(), samples.rend(), [&](float sample) { return std::abs(sample) > floor; });
    // Keeps everything up to the last audible sample, rounded down to whole frames: 7 samples of
    // stereo become 6. Pure silence ends up empty.
    samples.resize(static_cast<size_t>(samples.rend() - lastHeard) / channels * channels);

    const auto attack = static_cast<float>(SamplesIn(AttackSeconds));
    const auto release = static_cast<float>(SamplesIn(ReleaseSeconds));
    for (size_t i = 0; i < samples.size(); ++i) {
        // Rises from zero at the first sample and falls to zero at the last; the smallest factor
        // counts where the ramps of a short sound overlap.
        samples[i] *= std::min({1.0f, i / attack, (samples.size() - 1 - i) / release});
    }
}

void Waveform::Normalise(double level) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    const auto mean = static_cast<float>(std::sqrt(energy / samples.size()));
    // The smaller factor wins: a mean of 0.1 asks for 1.58 at -16 decibels, but a peak of 0.9
    // allows only 0.83. For silence the first is infinite, so the second is used.
    const float scale = std::min(Amplitude(level) / mean, Amplitude(HighestPeak) / Peak());

    for (float& sample : samples) {
        sample *= scale;
    }
}

// A view of the samples themselves, valid until they are next changed.
std::string_view Waveform::RawSamples() const {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

size_t Waveform::SamplesIn(double seconds) const {
    // Rounds to a frame before counting channels: half a second of stereo is 22050 frames, or
    // 44100 samples.
    return static_cast<size_t>(std::lround(seconds * Rate)) * channels;
}

float Waveform::Peak() const {
    // Never zero, so that silence can be scaled like any other sound.
    float peak = 1e-9f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

} // namespace Quandrel::Assets
