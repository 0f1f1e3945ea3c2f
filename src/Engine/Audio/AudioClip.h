#pragma once

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Scene/BegunInFrame.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quandrel::Engine {

/// A sound. A short one is decoded on the decoding thread once loaded, and handed to the mixer there when one is open or
/// opening, and kept until its last reference goes; a long one is streamed.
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
    /// Whether its decoding began in this frame, so that it may still be under way whenever the frame asks: on a clock that
    /// waits for outstanding work, one begun before has always ended.
    bool IsDecodingInThisFrame() const;

    /// The device's buffer with the whole of this sound.
    unsigned BufferOn(AudioDevice& target);

    /// What the decoding thread makes of a short sound: the mixer's buffer of it when a mixer was open or opening, else its
    /// samples.
    struct Decoded {
        SoundSamples Samples;
        std::optional<AudioDevice::MadeBuffer> Buffer;
    };
    static std::future<Decoded> DecodeMeanwhile(std::shared_ptr<const std::filesystem::path> file, const SoundFormat& format,
                                                bool makesBuffer);
    unsigned TakeDecoded(const AudioDevice& target);
    /// The samples, whole; missing ones are silence.
    const SoundSamples& WholeSamples();

    std::string name;
    SoundFormat format;
    SoundSamples samples;                              ///< Of a clip made in code.
    std::shared_ptr<const std::filesystem::path> file; ///< Of a loaded one, which is read from it.
    std::future<Decoded> decoding;                     ///< Of a loaded short one, until it is first played.
    std::optional<BegunInFrame> decodingBegun;
    Weak<AudioDevice> device;
    unsigned buffer = 0;
};

} // namespace Quandrel::Engine
