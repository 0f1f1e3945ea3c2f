#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneObject.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Games.Core.Engine/Audio/AudioSettings.h"

#include <optional>
#include <vector>

namespace Quandrel::Games {

class QdAudioClip;
class TweenBehaviour;

/// An audio source that obeys the player's setting. With the sound off it plays at volume 0, so that timing stays the same.
class QdAudioSource final : public virtual IDisposable {
public:
    struct Fade {
        float Time = 0;            // seconds
        std::optional<float> From; // else the volume when the fade starts
        float To = 0;
        float Delay = 0;
        Action OnComplete;
    };

    /// Until then, sound is on.
    static void Initialise(Ref<IAudioSettings> settings);

    /// Adds an engine source to the object.
    explicit QdAudioSource(Engine::SceneObject& object) : source(object.AddComponent<Engine::AudioSource>()) {}

    /// The volume asked for, before the setting.
    float Volume() const { return volume; }
    void SetVolume(float value);
    void ApplyVolume();

    void SetClip(const QdAudioClip& clip);
    void SetLoop(bool loop) { source->SetLoop(loop); }
    void SetPitch(float pitch) { source->SetPitch(pitch); }
    void SetSpatial(Engine::SpatialSettings spatial) { source->SetSpatial(spatial); }

    /// From the beginning.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float delay);
    void Stop();
    void Pause();
    void UnPause();

    bool IsPaused() const { return isPaused; }

    /// Also while it is paused, or waits for its delay.
    bool IsPlaying() const { return isPaused || source->IsPlaying(); }

    /// Runs beside any other fades.
    Weak<TweenBehaviour> StartFade(Fade fade);
    void DestroyFades();

    void Dispose() override;

private:
    Ref<Engine::AudioSource> source;
    std::vector<Weak<TweenBehaviour>> fades;
    float volume = 1;
    bool isPaused = false;
};

} // namespace Quandrel::Games
