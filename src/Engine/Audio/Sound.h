#pragma once

#include <cstddef>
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

/// Nothing for bytes that are no mono or stereo Ogg Vorbis. It sets up the whole decoder to find out.
std::optional<SoundFormat> ReadFormat(std::string_view bytes);

/// The same from the stream's first and last pages alone, without setting up a decoder: the identification header on the
/// first, and the position of the last, which is the length of a sound that starts at its first sample, as the encoder
/// writes them. `start` holds the stream's first bytes and `end` its last, or both the whole stream. Nothing when the pages
/// are not laid out so simply or are not whole in them, and `ReadFormat` has to tell.
std::optional<SoundFormat> PeekFormat(std::string_view start, std::string_view end);

/// Whether the stream's last bytes are its last page, marked as the end of the stream, as they are unless it was cut short.
bool EndsStream(std::string_view end);

/// What `PeekFormat` needs of a stream: its first page, which has the identification header alone, and its last page,
/// which the encoder ends at about four kilobytes.
constexpr std::size_t PeekedStart = 58;
constexpr std::size_t PeekedEnd = 8192;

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
