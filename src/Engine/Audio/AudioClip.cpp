#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/DecodingThread.h"
#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/FoundResources.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Runtime.h"
#include "Quandrel.Core/Threading/AwaitAwake.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace Quandrel::Engine {

namespace {

/// A larger sound would be long in memory whole, and long to wait for before it could start. A streamed one costs the frame
/// that starts it its first pieces, and the frame that ends it their buffers: more than decoding the whole of a few seconds
/// of a mono effect on the decoding thread as it loads. So an effect of up to about three seconds is decoded whole, and a
/// stereo sound of up to one and a half.
constexpr std::size_t MaxBytesDecodedAtOnce = std::size_t{256} * 1024;

/// A screen loads its sounds anew each time it opens. The files are the game's own and do not change while it runs, so what
/// a file holds is known once it has been read, and a sound loaded again is not even opened here. The first time, the format
/// is read from the file's first and last pages; only a file that is not laid out so simply has the whole decoder set up.
std::optional<SoundFormat> FormatOf(const std::filesystem::path& file) {
    static std::mutex guard;
    static std::map<std::string, SoundFormat, std::less<>> known;

    const std::lock_guard lock(guard);
    if (const auto found = known.find(file.native()); found != known.end()) {
        return found->second;
    }
    const std::optional<Resources::FileEnds> ends = Resources::ReadEnds(file, Vorbis::PeekedStart, Vorbis::PeekedEnd);
    std::optional<SoundFormat> format = ends ? Vorbis::PeekFormat(ends->Start, ends->End) : std::nullopt;
    if (!format) {
        const std::unique_ptr<const Resources::MappedFile> mapped = Resources::MapFile(file);
        format = mapped ? Vorbis::ReadFormat(mapped->Bytes()) : std::nullopt;
    }
    if (format) {
        known.emplace(file.native(), *format);
    }
    return format;
}

/// A sound's file and what it holds, by its resource path.
struct FoundSound {
    std::shared_ptr<const std::filesystem::path> File;
    SoundFormat Format;
};

/// Each sound is found once, by its resource path, so that loading it again works out no path; its clips share the path
/// with the decoding thread rather than copy it.
std::optional<FoundSound> FindSound(std::string_view resourcePath) {
    static FoundResources<FoundSound> sounds;
    return sounds.Get(resourcePath, [](std::string_view path) -> std::optional<FoundSound> {
        auto file = std::make_shared<const std::filesystem::path>(Resources::PathOf(std::string(path) + ".ogg"));
        const std::optional<SoundFormat> format = FormatOf(*file);
        if (!format) {
            return std::nullopt;
        }
        return FoundSound{.File = std::move(file), .Format = *format};
    });
}

std::size_t WholeLength(const SoundFormat& format) {
    return static_cast<std::size_t>(format.Length) * format.Channels;
}

} // namespace

bool AudioClip::IsLoadable(const std::filesystem::path& file) {
    const std::optional<Resources::FileEnds> ends = Resources::ReadEnds(file, 0, Vorbis::PeekedEnd);
    return ends && Vorbis::EndsStream(ends->End) && FormatOf(file);
}

Ref<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    std::optional<FoundSound> found = FindSound(resourcePath);
    if (!found) {
        ContentReport::AddMissing(std::string(resourcePath));
        return nullptr;
    }

    const auto clip = Make<AudioClip>(std::string(resourcePath.substr(resourcePath.rfind('/') + 1)), found->Format);
    clip->file = std::move(found->File);
    // A short sound is decoded meanwhile, so that the frame in which it first plays does not do it. The decoding thread
    // hands it to the mixer, once the one that is opening has opened, so that that frame need not copy it into a buffer.
    if (!clip->IsStreamed()) {
        if (Runtime::Exists()) {
            Runtime::Current().Audio().Open();
            clip->decodingBegun.emplace();
        }
        clip->decoding = DecodeMeanwhile(clip->file, clip->format, true);
    }
    return clip;
}

AudioClip::AudioClip(std::string name, SoundFormat format, SoundSamples samples)
    : name(std::move(name)), format(format), samples(std::move(samples)) {}

AudioClip::~AudioClip() {
    if (const Ref<AudioDevice> owner = device.Lock()) {
        // Deleting the buffer frees its samples: in the frame that frees a closed screen's sounds, that could take longer than
        // the rest of their freeing. It is deleted after the frame, on the decoding thread, as a sound's that was never played
        // is. No voice holds it by then, as a source gives its voice back whenever it stops running and before it lets its clip
        // go; and once the mixer has closed, the deletion does nothing, as closing freed the buffer.
        DecodingThread::PostAfterFrame([made = owner->Made(buffer)] { AudioDevice::DeleteMeanwhile(made); });
    } else if (decoding.valid()) {
        // A sound that was never played may have been handed to the mixer meanwhile; if so, it is taken back once it has been.
        auto decoded = std::make_shared<std::future<Decoded>>(std::move(decoding));
        DecodingThread::PostAfterFrame([decoded] {
            if (const std::optional<AudioDevice::MadeBuffer> made = decoded->get().Buffer) {
                AudioDevice::DeleteMeanwhile(*made);
            }
        });
    }
}

/// The file is read there as well, and let go there, as are the samples once they are in the mixer's buffer.
std::future<AudioClip::Decoded> AudioClip::DecodeMeanwhile(std::shared_ptr<const std::filesystem::path> file,
                                                           const SoundFormat& format, bool makesBuffer) {
    auto decoded = std::make_shared<std::promise<Decoded>>();
    std::future<Decoded> result = decoded->get_future();
    DecodingThread::Post([decoded, file = std::move(file), format, makesBuffer] {
        const std::unique_ptr<const Resources::MappedFile> mapped = Resources::MapFile(*file);
        SoundSamples samples = Vorbis::Decoder(mapped ? mapped->Bytes() : std::string_view(), format).Read(format.Length);
        samples.resize(WholeLength(format));
        // Copying the samples into the mixer's buffer, in its own form, would otherwise take a part of the frame that
        // first plays the sound.
        if (const auto made = makesBuffer ? AudioDevice::CreateBufferMeanwhile(format, samples) : std::nullopt) {
            decoded->set_value({.Buffer = made});
        } else {
            decoded->set_value({.Samples = std::move(samples)});
        }
    });
    return result;
}

bool AudioClip::IsStreamed() const {
    return file && WholeLength(format) * sizeof(std::int16_t) > MaxBytesDecodedAtOnce;
}

bool AudioClip::IsDecoded() const {
    return !decoding.valid() || decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool AudioClip::IsDecodingInThisFrame() const {
    return decoding.valid() && decodingBegun && !decodingBegun->IsPast();
}

unsigned AudioClip::BufferOn(AudioDevice& target) {
    if (device.IsExpired()) {
        buffer = !file ? AudioDevice::CreateBuffer(format, WholeSamples()) : TakeDecoded(target);
        device = &target;
    }
    return buffer;
}

unsigned AudioClip::TakeDecoded(const AudioDevice& target) {
    if (!decoding.valid()) {
        decoding = DecodeMeanwhile(file, format, true); // the device that had it has gone
    }
    AwaitAwake([this] { return IsDecoded(); });
    Decoded decoded = decoding.get();
    if (decoded.Buffer && !target.Owns(*decoded.Buffer)) {
        AudioDevice::DeleteMeanwhile(*decoded.Buffer); // made on a mixer that has closed since
        decoded = DecodeMeanwhile(file, format, false).get();
    }
    return decoded.Buffer ? decoded.Buffer->Buffer : AudioDevice::CreateBuffer(format, decoded.Samples);
}

const SoundSamples& AudioClip::WholeSamples() {
    samples.resize(WholeLength(format));
    return samples;
}

} // namespace Quandrel::Engine
