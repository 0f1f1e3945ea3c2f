#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Transform.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quandrel::Engine {

namespace {

constexpr float MinPitch = 0.01f;   // at zero a sound would never end
constexpr float SpeedOfSound = 343; // metres a second
constexpr float MaxSpeed = 20;      // anything faster was put in its place, and did not travel there

struct Placement {
    float Gain = 1;
    float Pan = 0; ///< From -1, left, to 1, right.
};

Placement PlacementOf(const Transform& source, const SpatialSettings& spatial) {
    const AudioListener* listener = AudioListener::Current();
    if (listener == nullptr || spatial.Blend <= 0) {
        return {};
    }

    const Transform& ear = listener->Transform();
    const Vector3 offset = source.WorldPosition() - ear.WorldPosition();
    const float distance = glm::length(offset);
    const float side = distance > 0 ? glm::dot(offset, ear.WorldRotation() * Vector3(1, 0, 0)) / distance : 0;

    const float blend = std::min(spatial.Blend, 1.0f);
    return {.Gain = spatial.GainAt(distance), .Pan = std::clamp(blend * side, -1.0f, 1.0f)};
}

} // namespace

float SpatialSettings::GainAt(float distance) const {
    const float range = std::max(MaxDistance - MinDistance, 0.001f);
    const float beyond = std::clamp(distance - MinDistance, 0.0f, range);
    const float loss = RolloffMode == AudioRolloffMode::Linear ? beyond / range : beyond / std::max(MinDistance + beyond, 0.001f);
    return 1 - std::clamp(Blend, 0.0f, 1.0f) * loss;
}

float SpatialSettings::PitchAt(float recedingSpeed) const {
    return SpeedOfSound / (SpeedOfSound + std::clamp(Blend, 0.0f, 1.0f) * DopplerLevel * recedingSpeed);
}

void AudioSource::SetClip(Ref<AudioClip> value) {
    Stop();
    ReleaseVoice(); // it holds the clip's buffer
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    ApplyToVoice();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    ApplyToVoice();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    ApplyToVoice();
}

float AudioSource::Time() const {
    if (stream) {
        return stream->Time();
    }

    float seconds = 0;
    if (sounds) {
        alGetSourcef(*voice, AL_SEC_OFFSET, &seconds);
    }
    return seconds;
}

void AudioSource::Play(float delay) {
    Stop();
    if (!clip || !IsRunning()) {
        return;
    }

    ListenTo(FramePhase::Frame);
    delayLeft = delay;
    TryStart();
}

void AudioSource::Stop() {
    owedStart.reset();
    if (stream) {
        ReleaseVoice(); // before the stream, whose buffers it holds
        stream.reset();
    } else if (sounds) {
        alSourceStop(*voice);
    }
    sounds = false;
    delayLeft.reset();
    lastDistance.reset();
    recedingSpeed = 0;
    paused = false;
}

void AudioSource::Pause() {
    paused = true;
    if (sounds && !owedStart) {
        alSourcePause(*voice); // one yet to start is paused as it starts
    }
}

void AudioSource::UnPause() {
    if (std::exchange(paused, false) && sounds && !owedStart && !HasVoiceEnded()) {
        alSourcePlay(*voice);
    }
}

bool AudioSource::IsPlaying() const {
    return !paused && (delayLeft || (sounds && !HasVoiceEnded()));
}

void AudioSource::OnFrame(float deltaTime) {
    if (paused) {
        return;
    }

    if (stream) {
        stream->Feed(loop);
        if (stream->IsJoinOwed()) {
            OweStart(Runtime::Current().Audio());
        }
    }

    if (delayLeft) {
        *delayLeft -= deltaTime;
        TryStart();
    } else if (sounds && HasVoiceEnded()) {
        sounds = false;
        Stop();
    } else if (sounds && spatial.Blend > 0) {
        TrackMovement(deltaTime);
        ApplyToVoice();
    }
}

void AudioSource::OnStopRunning() {
    Stop();
    ReleaseVoice();
}

void AudioSource::TryStart() {
    AudioDevice& device = Runtime::Current().Audio();
    if (delayLeft > 0.0f || !device.Open()) {
        return; // a sound asked for before the mixer is ready waits for it, as for its delay
    }
    if (!clip->IsDecoded() && !device.WaitsForWork()) {
        return; // and so does one that the decoding thread has not come to yet
    }
    delayLeft.reset();

    if (!ReadyVoice(device)) {
        return; // every voice is busy, and one more would not be heard
    }

    sounds = true;
    if (clip->IsStreamed()) {
        stream.emplace(*voice, *clip->file, clip->format, device.WaitsForWork());
        ApplyToVoice(); // the stream starts the voice once it has something to play
        return;
    }
    ApplyToVoice();
    if (isBufferOwed) {
        OweStart(device);
    } else {
        alSourcePlay(*voice);
    }
}

void AudioSource::OweStart(AudioDevice& device) {
    owedStart = device.OweStart(*this);
}

void AudioSource::JoinStart(std::uint64_t owed, AudioDevice& device) {
    if (owedStart != owed) {
        return; // stopped since, or owed again later
    }
    owedStart.reset();
    if (stream) {
        stream->Join();
    } else {
        if (std::exchange(isBufferOwed, false)) {
            alSourcei(*voice, AL_BUFFER, static_cast<ALint>(clip->BufferOn(device)));
        }
        alSourcePlay(*voice);
    }
    if (paused) {
        alSourcePause(*voice); // paused since it was started
    }
}

bool AudioSource::ReadyVoice(AudioDevice& device) {
    if (voice && voiceDevice.Lock().Get() == &device) {
        return true;
    }

    voice.reset(); // one of a mixer that has closed went with it
    applied.reset();
    ALuint generated = 0;
    alGetError();
    alGenSources(1, &generated);
    if (alGetError() != AL_NO_ERROR) {
        return false;
    }

    voice = generated;
    voiceDevice = &device;
    // Headless, a clip still being decoded meanwhile is given to its voice as the start is joined.
    isBufferOwed = !clip->IsStreamed() && device.WaitsForWork() && clip->IsDecodingInThisFrame();
    if (!clip->IsStreamed() && !isBufferOwed) {
        alSourcei(generated, AL_BUFFER, static_cast<ALint>(clip->BufferOn(device)));
    }
    return true;
}

void AudioSource::ReleaseVoice() {
    if (voice && !voiceDevice.IsExpired()) {
        alDeleteSources(1, &*voice);
    }
    voice.reset();
    applied.reset();
    owedStart.reset();
    isBufferOwed = false;
}

void AudioSource::TrackMovement(float deltaTime) {
    const AudioListener* listener = AudioListener::Current();
    if (listener == nullptr || deltaTime <= 0) {
        return;
    }

    const float distance = glm::distance(Transform().WorldPosition(), listener->Transform().WorldPosition());
    const float speed = (distance - lastDistance.value_or(distance)) / deltaTime;
    recedingSpeed = std::abs(speed) <= MaxSpeed ? speed : 0;
    lastDistance = distance;
}

bool AudioSource::HasVoiceEnded() const {
    if (owedStart) {
        return false; // it has yet to start
    }
    if (stream) {
        return stream->HasEnded();
    }

    ALint state = AL_STOPPED;
    alGetSourcei(*voice, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void AudioSource::ApplyToVoice() {
    if (!sounds) {
        return; // the next start tells the voice
    }

    const Placement placement = PlacementOf(Transform(), spatial);
    const Applied now{.Gain = std::clamp(volume, 0.0f, 1.0f) * placement.Gain,
                      .Pitch = std::max(pitch * spatial.PitchAt(recedingSpeed), MinPitch),
                      .Looping = loop && !stream,
                      .Pan = placement.Pan};
    const std::optional<Applied> before = std::exchange(applied, now);
    if (!before || before->Gain != now.Gain) {
        alSourcef(*voice, AL_GAIN, now.Gain);
    }
    if (!before || before->Pitch != now.Pitch) {
        alSourcef(*voice, AL_PITCH, now.Pitch);
    }
    if (!before || before->Looping != now.Looping) {
        alSourcei(*voice, AL_LOOPING, now.Looping ? AL_TRUE : AL_FALSE);
    }
    if (!before || before->Pan != now.Pan) {
        alSource3f(*voice, AL_POSITION, now.Pan, 0, -std::sqrt(1 - now.Pan * now.Pan));
    }
}

} // namespace Quandrel::Engine
