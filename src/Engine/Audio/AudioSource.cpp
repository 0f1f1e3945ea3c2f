#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/MixingThread.h"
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

// Each of these waits for the mixing thread before it asks the sound library anything: the main thread may call them
// between frames as well.

float AudioSource::Time() const {
    MixingThread::Await();
    if (stream) {
        return stream->Time();
    }

    float seconds = 0;
    if (voice) {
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
    MixingThread::Await();
    if (voice) {
        alDeleteSources(1, &*voice);
    }
    voice.reset();
    stream.reset();
    delayLeft.reset();
    lastDistance.reset();
    recedingSpeed = 0;
    paused = false;
}

void AudioSource::Pause() {
    paused = true;
    MixingThread::Await();
    if (voice) {
        alSourcePause(*voice);
    }
}

void AudioSource::UnPause() {
    MixingThread::Await();
    if (std::exchange(paused, false) && voice && !HasVoiceEnded()) {
        alSourcePlay(*voice);
    }
}

bool AudioSource::IsPlaying() const {
    return !paused && (delayLeft || (voice && !HasVoiceEnded()));
}

void AudioSource::OnFrame(float deltaTime) {
    if (paused) {
        return;
    }

    MixingThread::Await();
    if (stream) {
        stream->Feed(loop);
    }

    if (delayLeft) {
        *delayLeft -= deltaTime;
        TryStart();
    } else if (voice && HasVoiceEnded()) {
        Stop();
    } else if (spatial.Blend > 0) {
        TrackMovement(deltaTime);
        ApplyToVoice();
    }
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

    MixingThread::Await();
    ALuint generated = 0;
    alGetError();
    alGenSources(1, &generated);
    if (alGetError() != AL_NO_ERROR) {
        return; // every voice is busy, and one more would not be heard
    }

    voice = generated;
    if (clip->IsStreamed()) {
        stream.emplace(generated, clip->file, clip->format, device.WaitsForWork());
        ApplyToVoice(); // the stream starts the voice once it has something to play
        return;
    }
    alSourcei(generated, AL_BUFFER, static_cast<ALint>(clip->BufferOn(device)));
    ApplyToVoice();
    alSourcePlay(generated);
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
    MixingThread::Await();
    if (stream) {
        return stream->HasEnded();
    }

    ALint state = AL_STOPPED;
    alGetSourcei(*voice, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void AudioSource::ApplyToVoice() const {
    if (!voice) {
        return;
    }

    MixingThread::Await();
    const Placement placement = PlacementOf(Transform(), spatial);
    alSourcef(*voice, AL_GAIN, std::clamp(volume, 0.0f, 1.0f) * placement.Gain);
    alSourcef(*voice, AL_PITCH, std::max(pitch * spatial.PitchAt(recedingSpeed), MinPitch));
    alSourcei(*voice, AL_LOOPING, loop && !stream ? AL_TRUE : AL_FALSE);
    alSource3f(*voice, AL_POSITION, placement.Pan, 0, -std::sqrt(1 - placement.Pan * placement.Pan));
}

} // namespace Quandrel::Engine
