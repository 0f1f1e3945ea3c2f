#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/Resources.h"
#include "Quandrel.Core/Async/MainThread.h"

#include <AL/al.h>

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <utility>

namespace Quandrel::Engine {

namespace {

/// A longer sound would hold up the frame in which it is decoded.
constexpr float MaxSecondsDecodedAtOnce = 1.5f;

/// Finding a sound's format sets up its whole decoder, and a screen loads its sounds anew each time it opens. The files are
/// the game's own, so what a file of a given length holds is known once it has been read.
std::optional<SoundFormat> FormatOf(const std::filesystem::path& file, std::string_view bytes) {
    static std::mutex guard;
    static std::map<std::pair<std::string, std::size_t>, SoundFormat, std::less<>> known;

    const std::lock_guard lock(guard);
    auto key = std::pair(file.string(), bytes.size());
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }
    const std::optional<SoundFormat> format = Vorbis::ReadFormat(bytes);
    if (format) {
        known.emplace(std::move(key), *format);
    }
    return format;
}

} // namespace

Ref<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    // Mapped, since a long sound is read a piece at a time as it plays.
    const std::string path = std::string(resourcePath) + ".ogg";
    std::unique_ptr<const Resources::MappedFile> file = Resources::Map(path);
    const std::optional<SoundFormat> format = file ? FormatOf(Resources::PathOf(path), file->Bytes()) : std::nullopt;
    if (!format) {
        ContentReport::AddMissing(std::string(resourcePath));
        return nullptr;
    }

    const auto clip = Make<AudioClip>(std::string(resourcePath.substr(resourcePath.rfind('/') + 1)), *format);
    clip->encoded = file->Bytes();
    clip->file = std::move(file);

    // A short sound is decoded meanwhile, so that the frame in which it first plays does not do it. The file is the clip's,
    // which waits for the task before it lets it go.
    if (!clip->IsStreamed()) {
        auto decode = [bytes = clip->encoded, format = *format, work = std::optional<OutstandingWork>(std::in_place)]() mutable {
            SoundSamples samples = Vorbis::Decoder(bytes, format).Read(format.Length);
            work.reset();
            return samples;
        };
        clip->decoding = std::async(std::launch::async, std::move(decode));
    }
    return clip;
}

AudioClip::AudioClip(std::string name, SoundFormat format, SoundSamples samples)
    : name(std::move(name)), format(format), samples(std::move(samples)) {}

AudioClip::~AudioClip() {
    if (!device.IsExpired()) {
        alDeleteBuffers(1, &buffer);
    }
}

bool AudioClip::IsStreamed() const {
    return !encoded.empty() && format.Seconds() > MaxSecondsDecodedAtOnce;
}

unsigned AudioClip::BufferOn(AudioDevice& target) {
    if (device.IsExpired()) {
        SoundSamples whole = decoding.valid()  ? decoding.get()
                             : encoded.empty() ? samples
                                               : Vorbis::Decoder(encoded, format).Read(format.Length);
        whole.resize(static_cast<std::size_t>(format.Length) * format.Channels);
        buffer = AudioDevice::CreateBuffer(format, whole);
        device = &target;
    }
    return buffer;
}

} // namespace Quandrel::Engine
