#pragma once

#include "Engine/Audio/Sound.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace Quandrel::Engine {

class AudioDevice;

/// A sound. It is decoded when it is first played, a long one beside the main thread, and freed with its last reference.
class AudioClip final : public Object {
public:
    /// The resource at a path without its extension, such as "Audio/Tap"; null when it is missing or damaged.
    static Ref<AudioClip> Load(std::string_view resourcePath);

    /// Missing samples are silence.
    AudioClip(std::string name, SoundFormat format, SoundSamples samples = {});
    ~AudioClip() override;

    const std::string& Name() const { return name; }
    const SoundFormat& Format() const { return format; }

private:
    friend class AudioSource;

    /// The device's buffer with this sound; nothing while it is still being decoded.
    std::optional<unsigned> BufferOn(AudioDevice& target);
    void Upload(AudioDevice& target, const SoundFormat& layout, const SoundSamples& decoded);

    std::string name;
    SoundFormat format;
    SoundSamples samples; ///< Of a clip made in code.
    std::string encoded;  ///< Of a loaded one.
    std::future<SoundSamples> decoding;
    Weak<AudioDevice> device;
    unsigned buffer = 0;
};

} // namespace Quandrel::Engine
