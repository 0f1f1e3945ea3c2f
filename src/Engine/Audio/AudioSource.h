#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioStream.h"
#include "Engine/Scene/Component.h"

#include <cstdint>
#include <optional>

namespace Quandrel::Engine {

/// Linear ends in silence; logarithmic halves the volume at each doubling of the distance.
enum class AudioRolloffMode { Linear, Logarithmic };

/// How the place of a source colours its sound.
struct SpatialSettings {
    float Blend = 0; ///< From 0, heard the same everywhere, to 1, fully positional.

    // The volume falls between the two.
    float MinDistance = 1;
    float MaxDistance = 500;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Linear;
    float DopplerLevel = 1; ///< How strongly movement bends the pitch; 1 is as in air.

    /// The share of the volume that is left at a distance from the listener.
    float GainAt(float distance) const;
    /// The factor on the pitch while the distance grows by so many metres a second.
    float PitchAt(float recedingSpeed) const;
};

/// Plays one clip at a time from its object's place, and stops with its object. A short clip keeps the voice of the mixer that
/// it first played on until the clip changes or the object stops, so that playing it again only starts that voice again; a
/// long one holds its voice only while it sounds. Headless, a start that needs what the decoding thread began in the same
/// frame is left to the mix after the frame, which joins it before it mixes a sample, so that the frame does not wait.
class AudioSource final : public Component {
public:
    const Ref<AudioClip>& Clip() const { return clip; }
    /// Stops what is playing.
    void SetClip(Ref<AudioClip> value);

    // These take effect at once, also in mid-sound.
    float Volume() const { return volume; }
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    void SetSpatial(SpatialSettings value) { spatial = value; }

    /// The position in the clip, in seconds.
    float Time() const;

    /// Starts from the beginning after the delay, in seconds. Without a clip, or when not running, it does nothing.
    void Play(float delay = 0);
    void Stop();
    void Pause();
    void UnPause();

    /// Also while it waits to start; not while it is paused.
    bool IsPlaying() const;

private:
    friend class AudioDevice;

    void OnFrame(float deltaTime) override;
    void OnStopRunning() override;

    /// What the voice was last told, so that only a change is told again.
    struct Applied {
        float Gain;
        float Pitch;
        bool Looping;
        float Pan;
    };

    void TryStart();
    void OweStart(AudioDevice& device);
    /// By the device, before it mixes the frame's sound: the start owed as `owed`, unless it has been stopped since.
    void JoinStart(std::uint64_t owed, AudioDevice& device);
    /// Makes a voice for the clip, or takes the one that it kept; false when every voice is busy.
    bool ReadyVoice(AudioDevice& device);
    void ReleaseVoice();
    void TrackMovement(float deltaTime);
    bool HasVoiceEnded() const;
    void ApplyToVoice();

    Ref<AudioClip> clip;
    SpatialSettings spatial;
    std::optional<float> delayLeft; ///< Set while it waits for its time.
    std::optional<unsigned> voice;
    Weak<AudioDevice> voiceDevice;          ///< Whose mixer made the voice; its voices go with it.
    std::optional<Applied> applied;         ///< To the voice.
    bool sounds = false;                    ///< The voice was started, and has not been seen to end or been stopped.
    bool isBufferOwed = false;              ///< The voice is to be given the clip's buffer as its start is joined.
    std::optional<std::uint64_t> owedStart; ///< The number of the start left to the mix.
    std::optional<float> lastDistance;      ///< From the listener, in the frame before.
    float recedingSpeed = 0;
    std::optional<AudioStream> stream; ///< Feeds the voice, when the clip is a long one.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

} // namespace Quandrel::Engine
