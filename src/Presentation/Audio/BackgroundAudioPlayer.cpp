/*
 * Keeps one zone of background music current in `curZone` and swaps it by name. The public Play
 * methods pick a zone name, tracks and a fade, and the private `Play` compares that name with the
 * current zone's before it replaces anything. Playing, pausing, resuming and stopping go through
 * `Guard`, which logs an exception instead of passing it to the caller. `StateChanged` and
 * `OnDestroy` call the zone directly, so an exception there does reach the caller.
 */
#include "Presentation/Audio/BackgroundAudioPlayer.h"

#include "Engine/Scene/SceneObject.h"
#include "Presentation/Audio/AudioClipLibrary.h"
#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games::Vtx {

namespace {

/// Music that fails is no reason to stop the game.
void Guard(std::string_view failure, const std::string& zoneName, const auto& action) {
    try {
        // Runs before `Guard` returns, so the lambdas may capture locals and parameters by
        // reference.
        action();
    } catch (...) {
        QdLog::Error(failure, {Arg::String("zone_name", zoneName), Arg::Exception(std::current_exception())});
    }
}

} // namespace

Ref<BackgroundAudioPlayer> BackgroundAudioPlayer::Create(Ref<AudioClipLibrary> library) {
    return Engine::SceneObject::Create("BackgroundAudioPlayer")->AddComponent<BackgroundAudioPlayer>(std::move(library));
}

void BackgroundAudioPlayer::Play_Arena(ArenaId arenaId) {
    // An arena without a track leaves the present music playing. All arenas share the zone name
    // "arena", so going straight from one arena to another keeps the first one's track until
    // `Stop` or another zone comes between.
    if (const auto track = TrackOf(arenaId)) {
        Play("arena", {*track}, std::nullopt);
    }
}

void BackgroundAudioPlayer::Play_Main(float fadeTime) {
    const QdTrack first{.AudioClip = library->Music_Main1(), .Volume = 0.15f};
    const QdTrack second{.AudioClip = library->Music_Main2(), .Volume = 0.15f};
    // The second clip fills two of the three entries.
    Play("main", {second, second, first}, fadeTime);
}

void BackgroundAudioPlayer::Play_Matchmaking(std::optional<float> fadeTime) {
    Play("matchmaking", {{.AudioClip = library->Music_Matchmaking(), .Pitch = 1.1f, .Volume = 0.2f}}, fadeTime);
}

void BackgroundAudioPlayer::Pause(std::optional<float> fadeTime) {
    if (curZone) {
        Guard("Unable to pause current background zone.", curZone->Name(), [&] { curZone->Pause(fadeTime); });
    }
}

void BackgroundAudioPlayer::UnPause(std::optional<float> fadeTime) {
    if (curZone) {
        Guard("Unable to un-pause current background zone.", curZone->Name(), [&] { curZone->UnPause(fadeTime); });
    }
}

void BackgroundAudioPlayer::Stop(std::optional<float> fadeTime) {
    if (curZone) {
        Guard("Unable to stop current background zone.", curZone->Name(), [&] {
            curZone->Stop(fadeTime);
            // Reached only if the zone's `Stop` did not throw; otherwise the zone stays current
            // and a later call can try again.
            curZone = nullptr;
        });
    }
}

void BackgroundAudioPlayer::StateChanged() {
    // A zone that `Stop` has let go is no longer reached from here, even if it is still fading
    // out.
    if (curZone) {
        curZone->ApplyVolume();
    }
}

void BackgroundAudioPlayer::OnDestroy() {
    if (curZone) {
        curZone->Dispose();
    }
}

void BackgroundAudioPlayer::Play(const std::string& zoneName, std::vector<QdTrack> tracks, std::optional<float> fadeTime) {
    if (curZone && curZone->Name() == zoneName) {
        return;
    }

    Guard("Unable to play background zone.", zoneName, [&] {
        if (curZone) {
            // The fade belongs to the new zone alone; the old one is stopped without a fade time.
            curZone->Stop();
        }
        curZone = Make<QdAudioZone>(zoneName, this, std::move(tracks));
        curZone->Play(fadeTime);
    });
}

std::optional<QdTrack> BackgroundAudioPlayer::TrackOf(ArenaId arenaId) const {
    switch (arenaId) {
    case ArenaId::Marva: return QdTrack{.AudioClip = library->Arena_Marva(), .Volume = 0.25f};
    case ArenaId::Brody: return QdTrack{.AudioClip = library->Arena_Brody(), .Volume = 0.2f};
    case ArenaId::Sherman: return QdTrack{.AudioClip = library->Arena_Sherman(), .Volume = 0.15f};
    case ArenaId::Jatt: return QdTrack{.AudioClip = library->Arena_Jatt(), .Volume = 0.25f};
    case ArenaId::Nana: return QdTrack{.AudioClip = library->Arena_Nana(), .Volume = 0.6f};
    case ArenaId::JiYu: return QdTrack{.AudioClip = library->Arena_JiYu(), .Volume = 0.8f};
    case ArenaId::Rune: return QdTrack{.AudioClip = library->Arena_Rune(), .Volume = 0.2f};
    case ArenaId::Kosmo: return QdTrack{.AudioClip = library->Arena_Kosmo(), .Volume = 0.6f};
    case ArenaId::Romy: return QdTrack{.AudioClip = library->Arena_Romy(), .Volume = 0.15f};
    case ArenaId::Cho: return QdTrack{.AudioClip = library->Arena_Cho(), .Volume = 0.15f};
    // A new arena needs a case of its own above, or it has no music of its own.
    default: return std::nullopt;
    }
}

} // namespace Quandrel::Games::Vtx
