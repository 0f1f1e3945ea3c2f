#include "Engine/Audio/Sound.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <span>

namespace Quandrel::Engine::Vorbis {

namespace {

constexpr std::int64_t MaxSeconds = 30L * 60; // a damaged header must not ask for gigabytes
constexpr long MaxFrequency = 192'000;

/// Nothing for a format that no sound of the game has, or that would take too much room.
std::optional<SoundFormat> Checked(int channels, long frequency, std::int64_t length) {
    if (channels < 1 || channels > 2 || frequency < 1 || frequency > MaxFrequency || length <= 0 ||
        length > MaxSeconds * frequency) {
        return std::nullopt;
    }
    return SoundFormat{channels, static_cast<int>(frequency), static_cast<int>(length)};
}

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t byte = size; byte-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + byte]);
    }
    return value;
}

/// An Ogg page: "OggS", the version, flags, the granule position, the serial number, the sequence number, the checksum, the
/// count of segments, their lengths, and then the body.
struct OggPage {
    static constexpr std::size_t HeaderSize = 27;
    static constexpr std::size_t MaxSize = HeaderSize + 255 + std::size_t{255} * 255;
    static constexpr unsigned char FirstOfStream = 0x02;
    static constexpr unsigned char LastOfStream = 0x04;

    unsigned char Flags = 0;
    std::int64_t Granule = -1; ///< -1 on a page on which no packet ends.
    std::uint32_t Serial = 0;
    std::string_view Lacing; ///< The lengths of the segments.
    std::string_view Body;

    std::size_t Size() const { return HeaderSize + Lacing.size() + Body.size(); }

    /// The page at the start of the bytes; nothing unless the whole of it lies within them.
    static std::optional<OggPage> At(std::string_view bytes) {
        if (bytes.size() < HeaderSize || !bytes.starts_with("OggS") || bytes[4] != 0) {
            return std::nullopt;
        }
        OggPage page{.Flags = static_cast<unsigned char>(bytes[5]),
                     .Granule = static_cast<std::int64_t>(LittleEndian(bytes, 6, 8)),
                     .Serial = static_cast<std::uint32_t>(LittleEndian(bytes, 14, 4))};
        page.Lacing = bytes.substr(HeaderSize, static_cast<unsigned char>(bytes[HeaderSize - 1]));
        std::size_t bodySize = 0;
        for (const char segment : page.Lacing) {
            bodySize += static_cast<unsigned char>(segment);
        }
        const std::size_t bodyStart = HeaderSize + page.Lacing.size();
        if (page.Lacing.size() != static_cast<unsigned char>(bytes[HeaderSize - 1]) || bytes.size() < bodyStart + bodySize) {
            return std::nullopt;
        }
        page.Body = bytes.substr(bodyStart, bodySize);
        return page;
    }
};

/// The last page of the stream: the one that ends the bytes.
std::optional<OggPage> LastPage(std::string_view bytes) {
    for (std::size_t at = bytes.rfind("OggS"); at != std::string_view::npos && bytes.size() - at <= OggPage::MaxSize;
         at = at == 0 ? std::string_view::npos : bytes.rfind("OggS", at - 1)) {
        if (const std::optional<OggPage> page = OggPage::At(bytes.substr(at)); page && at + page->Size() == bytes.size()) {
            return page;
        }
    }
    return std::nullopt;
}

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
    return Checked(info.channels, info.rate, ov_pcm_total(stream.File(), -1));
}

std::optional<SoundFormat> PeekFormat(std::string_view start, std::string_view end) {
    // The identification header is alone on the first page: its type, "vorbis", the version, the channels, the rate, three
    // bit rates, the two block sizes' powers of two and the framing bit.
    constexpr std::string_view Identification("\x01vorbis");
    constexpr std::size_t IdentificationSize = 30;
    const std::optional<OggPage> first = OggPage::At(start);
    if (!first || (first->Flags & OggPage::FirstOfStream) == 0 || first->Lacing.size() != 1 ||
        first->Body.size() != IdentificationSize || !first->Body.starts_with(Identification)) {
        return std::nullopt;
    }
    const std::string_view header = first->Body;
    const auto blockSizes = static_cast<unsigned char>(header[28]);
    const int shortBlock = blockSizes & 0xf;
    const int longBlock = blockSizes >> 4;
    if (LittleEndian(header, 7, 4) != 0 || shortBlock < 6 || longBlock < shortBlock || longBlock > 13 || (header[29] & 1) == 0) {
        return std::nullopt;
    }

    const std::optional<OggPage> last = LastPage(end);
    if (!last || last->Serial != first->Serial || last->Granule < 0) {
        return std::nullopt;
    }
    return Checked(static_cast<unsigned char>(header[11]), static_cast<long>(LittleEndian(header, 12, 4)), last->Granule);
}

bool EndsStream(std::string_view end) {
    const std::optional<OggPage> last = LastPage(end);
    return last && (last->Flags & OggPage::LastOfStream) != 0;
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
