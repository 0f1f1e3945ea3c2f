#pragma once

#include "Engine/Scene/Component.h"
#include "Quandrel.Core/Async/Promise.h"
#include "Quandrel.Core/Lifetime/QdBase.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games {

class QdAudioClip;
class QdAudioSource;
class TweenBehaviour;

/// An entry of a playlist. Tracks of one clip are equal, whatever their pitch and volume.
struct QdTrack {
    Ref<QdAudioClip> AudioClip;
    float Pitch = 1;
    float Volume = 1;

    bool operator==(const QdTrack& other) const { return AudioClip == other.AudioClip; }
};

/// Plays a list of tracks round and round on one source. It is played once, and disposes itself when it has stopped.
/// Fade times are in seconds.
class QdAudioZone final : public QdBase {
public:
    /// The source lives on the owner's object, and the playlist runs as a routine of the owner.
    QdAudioZone(std::string name, const Ref<Engine::Component>& owner, std::vector<QdTrack> tracks);

    const std::string& Name() const { return name; }

    void Play(std::optional<float> fadeTime = {});
    void Pause(std::optional<float> fadeTime = {});

    /// Also calls off a pause that is still fading.
    void UnPause(std::optional<float> fadeTime = {});
    void Stop(std::optional<float> fadeTime = {});

    void FadeIn(float time, float targetVolume);
    IPromise<> FadeOut(float time);

    /// Lets a change of the player's audio setting reach the track that is playing.
    void ApplyVolume();

private:
    void OnDispose() override;

    void RetainClips();
    bool StepPlaylist();
    void StartTrack(const QdTrack& track);
    bool CancelPauseFades();

    std::string name;
    Weak<Engine::Component> owner;
    std::vector<QdTrack> tracks;
    Ref<QdAudioSource> source;
    Engine::RoutineId routine = Engine::RoutineId::None;
    std::vector<Weak<TweenBehaviour>> pauseFades;
    std::size_t nextTrack = 0;
    float prePauseVolume = 1;
    bool isPlaying = false;
    bool startVolumeAtZero = false;
};

} // namespace Quandrel::Games
