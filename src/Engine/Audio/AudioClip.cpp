#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/DecodingThread.h"
#include "Engine/Audio/MixingThread.h"
#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/Resources.h"

#include <AL/al.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace Quandrel::Engine {

namespace {

/// A longer sound would be long in memory whole, and long to wait for before it could start.
constexpr float MaxSecondsDecodedAtOnce = 1.5f;

/// A screen loads its sounds anew each time it opens. The files are the game's own and do not change while it runs, so what
/// a file holds is known once it has been read, and a sound loaded again is not even opened here. The first time, the format
/// is read from the file's first and last pages; only a file that is not laid out so simply has the whole decoder set up.
std::optional<SoundFormat> FormatOf(const std::filesystem::path& file) {
    static std::mutex guard;
    static std::map<std::string, SoundFormat, std::less<>> known;

    const std::lock_guard lock(guard);
    std::string key = file.string();
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }
    const std::optional<Resources::FileEnds> ends = Resources::ReadEnds(file, Vorbis::PeekedStart, Vorbis::PeekedEnd);
    std::optional<SoundFormat> format = ends ? Vorbis::PeekFormat(ends->Start, ends->End) : std::nullopt;
    if (!format) {
        const std::unique_ptr<const Resources::MappedFile> mapped = Resources::MapFile(file);
        format = mapped ? Vorbis::ReadFormat(mapped->Bytes()) : std::nullopt;
    }
    if (format) {
        known.emplace(std::move(key), *format);
    }
    return format;
}

/// The file is read there as well, and let go there.
std::future<SoundSamples> DecodeMeanwhile(const std::filesystem::path& file, const SoundFormat& format) {
    auto decoded = std::make_shared<std::promise<SoundSamples>>();
    std::future<SoundSamples> samples = decoded->get_future();
    DecodingThread::Post([decoded, file, format] {
        const std::unique_ptr<const Resources::MappedFile> mapped = Resources::MapFile(file);
        decoded->set_value(Vorbis::Decoder(mapped ? mapped->Bytes() : std::string_view(), format).Read(format.Length));
    });
    return samples;
}

} // namespace

bool AudioClip::IsLoadable(const std::filesystem::path& file) {
    const std::optional<Resources::FileEnds> ends = Resources::ReadEnds(file, 0, Vorbis::PeekedEnd);
    return ends && Vorbis::EndsStream(ends->End) && FormatOf(file);
}

Ref<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    std::filesystem::path file = Resources::PathOf(std::string(resourcePath) + ".ogg");
    const std::optional<SoundFormat> format = FormatOf(file);
    if (!format) {
        ContentReport::AddMissing(std::string(resourcePath));
        return nullptr;
    }

    const auto clip = Make<AudioClip>(std::string(resourcePath.substr(resourcePath.rfind('/') + 1)), *format);
    clip->file = std::move(file);
    // A short sound is decoded meanwhile, so that the frame in which it first plays does not do it.
    if (!clip->IsStreamed()) {
        clip->decoding = DecodeMeanwhile(clip->file, *format);
    }
    return clip;
}

AudioClip::AudioClip(std::string name, SoundFormat format, SoundSamples samples)
    : name(std::move(name)), format(format), samples(std::move(samples)) {}

AudioClip::~AudioClip() {
    if (!device.IsExpired()) {
        MixingThread::Await();
        alDeleteBuffers(1, &buffer);
    }
}

bool AudioClip::IsStreamed() const {
    return !file.empty() && format.Seconds() > MaxSecondsDecodedAtOnce;
}

bool AudioClip::IsDecoded() const {
    return !decoding.valid() || decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

unsigned AudioClip::BufferOn(AudioDevice& target) {
    if (device.IsExpired()) {
        if (!decoding.valid() && !file.empty()) {
            decoding = DecodeMeanwhile(file, format); // the device that had it has gone
        }
        SoundSamples whole = decoding.valid() ? decoding.get() : samples;
        whole.resize(static_cast<std::size_t>(format.Length) * format.Channels);
        buffer = AudioDevice::CreateBuffer(format, whole);
        device = &target;
    }
    return buffer;
}

} // namespace Quandrel::Engine
