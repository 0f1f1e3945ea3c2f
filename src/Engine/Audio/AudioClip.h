#pragma once

#include "Engine/Audio/Sound.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <filesystem>
#include <future>
#include <string>
#include <string_view>

namespace Quandrel::Engine {

class AudioDevice;

/// A sound. A short one is decoded on the decoding thread once loaded, and kept until its last reference goes; a long one is
/// streamed.
class AudioClip final : public Object {
public:
    /// The resource at a path without its extension, such as "Audio/Tap"; null when it is missing or damaged.
    static Ref<AudioClip> Load(std::string_view resourcePath);
    /// Whether `Load` would take the file, and the file is whole. Any thread may ask.
    static bool IsLoadable(const std::filesystem::path& file);

    /// Missing samples are silence.
    AudioClip(std::string name, SoundFormat format, SoundSamples samples = {});
    ~AudioClip() override;

    const std::string& Name() const { return name; }
    const SoundFormat& Format() const { return format; }

private:
    friend class AudioSource;

    bool IsStreamed() const;
    /// Whether the buffer can be had without waiting for the decoding thread.
    bool IsDecoded() const;

    /// The device's buffer with the whole of this sound.
    unsigned BufferOn(AudioDevice& target);

    std::string name;
    SoundFormat format;
    SoundSamples samples;               ///< Of a clip made in code.
    std::filesystem::path file;         ///< Of a loaded one, which is read from it.
    std::future<SoundSamples> decoding; ///< Of a loaded short one, until it is first played.
    Weak<AudioDevice> device;
    unsigned buffer = 0;
};

} // namespace Quandrel::Engine
