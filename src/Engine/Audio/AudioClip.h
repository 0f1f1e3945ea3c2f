#pragma once

#include "Engine/Audio/Sound.h"
#include "Engine/Platform/Resources.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <future>
#include <memory>
#include <string>
#include <string_view>

namespace Quandrel::Engine {

class AudioDevice;

/// A sound. A short one is decoded in the background once loaded, and kept until its last reference goes; a long one is
/// streamed.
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

    bool IsStreamed() const;

    /// The device's buffer with the whole of this sound.
    unsigned BufferOn(AudioDevice& target);

    std::string name;
    SoundFormat format;
    SoundSamples samples;                              ///< Of a clip made in code.
    std::unique_ptr<const Resources::MappedFile> file; ///< Of a loaded one, which is read from it.
    std::string_view encoded;
    std::future<SoundSamples> decoding; ///< Of a loaded short one, until it is first played.
    Weak<AudioDevice> device;
    unsigned buffer = 0;
};

} // namespace Quandrel::Engine
