#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/Resources.h"

#include <AL/al.h>

#include <utility>

namespace Quandrel::Engine {

namespace {

/// A longer sound would hold up the frame in which it is decoded.
constexpr float MaxSecondsDecodedAtOnce = 1.5f;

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

bool AudioClip::IsStreamed() const {
    return !encoded.empty() && format.Seconds() > MaxSecondsDecodedAtOnce;
}

unsigned AudioClip::BufferOn(AudioDevice& target) {
    if (device.IsExpired()) {
        SoundSamples whole = encoded.empty() ? samples : Vorbis::Decoder(encoded, format).Read(format.Length);
        whole.resize(static_cast<std::size_t>(format.Length) * format.Channels);
        buffer = AudioDevice::CreateBuffer(format, whole);
        device = &target;
    }
    return buffer;
}

} // namespace Quandrel::Engine
