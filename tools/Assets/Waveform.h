#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Assets {

/// Sound being mixed: floating-point samples, the channels interleaved.
class Waveform {
public:
    static constexpr int Rate = 44100;

    explicit Waveform(int channels, std::string_view rawSamples = {});

    /// Mixes in a sound with as many channels, its peak brought to `gain` decibels.
    void Mix(const Waveform& sound, double startSeconds, double gain);

    /// Cuts to the length of a loop and mixes what is cut off into the start, so that the ends join.
    void FoldInto(double seconds);

    /// Drops the inaudible end and softens both edges, so that neither clicks.
    void Trim();

    /// Brings the mean level to so many decibels of full scale, or as near as the peaks allow.
    void Normalise(double level);

    std::string_view RawSamples() const;

private:
    size_t SamplesIn(double seconds) const;
    float Peak() const;

    int channels;
    std::vector<float> samples;
};

} // namespace Quandrel::Assets
