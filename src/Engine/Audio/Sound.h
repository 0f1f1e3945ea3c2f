#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

struct SoundFormat {
    int Channels = 1;
    int Frequency = 44100; ///< Hz
    int Length = 0;        ///< Samples of each channel.

    float Seconds() const { return static_cast<float>(Length) / static_cast<float>(Frequency); }
};

/// The channels in turn.
using SoundSamples = std::vector<std::int16_t>;

/// Ogg Vorbis in memory. Any thread may use these.
namespace Vorbis {

/// Nothing for bytes that are no mono or stereo Ogg Vorbis.
std::optional<SoundFormat> ReadFormat(std::string_view bytes);

class Stream;

/// Decodes a sound piece by piece. The bytes must outlive it.
class Decoder {
public:
    Decoder(std::string_view bytes, const SoundFormat& format);
    ~Decoder();

    /// The next `length` samples of each channel; what cannot be decoded is silence.
    SoundSamples Read(int length);
    void Rewind();

private:
    std::unique_ptr<Stream> stream;
    int channels;
};

} // namespace Vorbis

} // namespace Quandrel::Engine
