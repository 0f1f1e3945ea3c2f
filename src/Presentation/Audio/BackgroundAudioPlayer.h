#pragma once

#include "Core/Ids.h"
#include "Engine/Scene/Component.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioZone.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

class AudioClipLibrary;

/// Plays the background music, one named zone at a time. Asking for the current zone again changes nothing, even while it is
/// paused. Fade times are in seconds.
class BackgroundAudioPlayer final : public Engine::Component {
public:
    static Ref<BackgroundAudioPlayer> Create(Ref<AudioClipLibrary> library);

    explicit BackgroundAudioPlayer(Ref<AudioClipLibrary> library) : library(std::move(library)) {}

    void Play_Arena(ArenaId arenaId);
    void Play_Main(float fadeTime);
    void Play_Matchmaking(std::optional<float> fadeTime = {});
    void Play_MatchResults(std::optional<float> fadeTime = {}) { Play_Matchmaking(fadeTime); }

    void Pause(std::optional<float> fadeTime = {});
    void UnPause(std::optional<float> fadeTime = {});

    /// Forgets the zone at once, so that another can start while it fades out.
    void Stop(std::optional<float> fadeTime = {});

    /// Follows a change of the player's sound setting.
    void StateChanged();

private:
    void OnDestroy() override;
    void Play(const std::string& zoneName, std::vector<QdTrack> tracks, std::optional<float> fadeTime);
    std::optional<QdTrack> TrackOf(ArenaId arenaId) const;

    Ref<QdAudioZone> curZone;
    Ref<AudioClipLibrary> library;
};

using IQdBackgroundAudioPlayer = BackgroundAudioPlayer;

} // namespace Quandrel::Games::Vtx
