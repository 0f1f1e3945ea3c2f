#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/Resources.h"

#include <AL/al.h>

#include <chrono>
#include <utility>

namespace Quandrel::Engine {

namespace {

/// A longer sound would hold up the frame in which it is decoded.
constexpr float MaxSecondsDecodedAtOnce = 3;

constexpr int SilenceFrequency = 1000; // Hz

} // namespace

Ref<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    std::optional<std::string> bytes = Resources::Read(std::string(resourcePath) + ".ogg");
    const std::optional<SoundFormat> format = bytes ? Vorbis::ReadFormat(*bytes) : std::nullopt;
    if (!format) {
        ContentReport::AddMissing(std::string(resourcePath));
        return nullptr;
    }

    const auto clip = Make<AudioClip>(std::string(resourcePath.substr(resourcePath.rfind('/') + 1)), *format);
    clip->encoded = std::move(*bytes);
    return clip;
}

AudioClip::AudioClip(std::string name, SoundFormat format, SoundSamples samples)
    : name(std::move(name)), format(format), samples(std::move(samples)) {}

AudioClip::~AudioClip() {
    if (!device.IsExpired()) {
        alDeleteBuffers(1, &buffer);
    }
}

std::optional<unsigned> AudioClip::BufferOn(AudioDevice& target) {
    if (!device.IsExpired()) {
        return buffer;
    }

    if (encoded.empty()) {
        samples.resize(static_cast<std::size_t>(format.Length) * format.Channels);
        Upload(target, format, samples);
        return buffer;
    }

    if (format.Seconds() <= MaxSecondsDecodedAtOnce) {
        Upload(target, format, Vorbis::Decode(encoded, format));
        return buffer;
    }

    // Without a sound card nothing may wait for real time, and nobody listens: silence of the same length will do.
    if (!target.HasSoundCard()) {
        const SoundFormat silence{.Frequency = SilenceFrequency, .Length = static_cast<int>(format.Seconds() * SilenceFrequency)};
        Upload(target, silence, SoundSamples(silence.Length));
        return buffer;
    }

    if (!decoding.valid()) {
        decoding = std::async(std::launch::async, Vorbis::Decode, std::string_view(encoded), format);
    }
    if (decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return std::nullopt;
    }
    Upload(target, format, decoding.get());
    return buffer;
}

void AudioClip::Upload(AudioDevice& target, const SoundFormat& layout, const SoundSamples& decoded) {
    alGenBuffers(1, &buffer);
    alBufferData(buffer, layout.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, decoded.data(),
                 static_cast<ALsizei>(decoded.size() * sizeof(std::int16_t)), layout.Frequency);
    device = &target;
}

} // namespace Quandrel::Engine
