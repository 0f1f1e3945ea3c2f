#include "Engine/Audio/Sound.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <span>

namespace Quandrel::Engine::Vorbis {

namespace {

constexpr std::int64_t MaxSeconds = 30L * 60; // a damaged header must not ask for gigabytes
constexpr long MaxFrequency = 192'000;

} // namespace

class Stream {
public:
    explicit Stream(std::string_view bytes) : bytes(bytes) {
        isOpen = ov_open_callbacks(this, &file, nullptr, 0, {Read, Seek, nullptr, Tell}) == 0;
    }

    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    ~Stream() {
        if (isOpen) {
            ov_clear(&file);
        }
    }

    /// Null when the bytes could not be opened.
    OggVorbis_File* File() { return isOpen ? &file : nullptr; }

private:
    static std::size_t Read(void* target, std::size_t size, std::size_t count, void* self) {
        auto& stream = *static_cast<Stream*>(self);
        const std::size_t copied = stream.bytes.copy(static_cast<char*>(target), size * count, stream.position);
        stream.position += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int origin) {
        auto& stream = *static_cast<Stream*>(self);
        const std::size_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? stream.position : stream.bytes.size();
        stream.position = std::clamp<ogg_int64_t>(static_cast<ogg_int64_t>(base) + offset, 0, std::ssize(stream.bytes));
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<Stream*>(self)->position); }

    std::string_view bytes;
    std::size_t position = 0;
    OggVorbis_File file{};
    bool isOpen = false;
};

std::optional<SoundFormat> ReadFormat(std::string_view bytes) {
    Stream stream(bytes);
    if (stream.File() == nullptr) {
        return std::nullopt;
    }

    const vorbis_info& info = *ov_info(stream.File(), -1);
    const ogg_int64_t length = ov_pcm_total(stream.File(), -1);
    if (info.channels > 2 || info.rate > MaxFrequency || length <= 0 || length > MaxSeconds * info.rate) {
        return std::nullopt;
    }
    return SoundFormat{info.channels, static_cast<int>(info.rate), static_cast<int>(length)};
}

Decoder::Decoder(std::string_view bytes, const SoundFormat& format)
    : stream(std::make_unique<Stream>(bytes)), channels(format.Channels) {}

Decoder::~Decoder() = default;

void Decoder::Rewind() {
    if (stream->File() != nullptr) {
        ov_raw_seek(stream->File(), 0);
    }
}

SoundSamples Decoder::Read(int length) {
    constexpr int IsBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    constexpr std::size_t ChunkBytes = 1 << 16;

    SoundSamples samples(static_cast<std::size_t>(length) * channels);
    std::span unfilled(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(std::int16_t));

    while (stream->File() != nullptr && !unfilled.empty()) {
        const auto room = static_cast<int>(std::min(unfilled.size(), ChunkBytes));
        const long read = ov_read(stream->File(), unfilled.data(), room, IsBigEndian, sizeof(std::int16_t), 1, nullptr);
        if (read <= 0) {
            break;
        }
        unfilled = unfilled.subspan(read);
    }
    return samples;
}

} // namespace Quandrel::Engine::Vorbis
