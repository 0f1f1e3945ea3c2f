/*
 * Plays a list of tracks in a loop on one audio source: a routine of the owner starts the next
 * track once the source has fallen silent. Pausing, resuming and stopping act on that same source,
 * at once or through a volume fade, and disposal stops the routine.
 */
#include "Quandrel.Games.Core.Engine/Audio/QdAudioZone.h"

#include "Quandrel.Games.Core.Engine/Animation/TweenBehaviour.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioClip.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioSource.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games {

QdAudioZone::QdAudioZone(std::string name, const Ref<Engine::Component>& owner, std::vector<QdTrack> tracks)
    : name(std::move(name)), owner(owner), tracks(std::move(tracks)), source(Make<QdAudioSource>(owner->Owner())) {}

void QdAudioZone::Play(std::optional<float> fadeTime) {
    RetainClips();
    isPlaying = true;
    // Has to be set before the routine starts, since StartTrack uses it up to begin the first
    // track at 0 instead of at the track's own volume.
    startVolumeAtZero = fadeTime.has_value();
    routine = owner.Lock()->StartRoutine(Bind(this, &QdAudioZone::StepPlaylist));

    if (fadeTime && !tracks.empty()) {
        FadeIn(*fadeTime, tracks.front().Volume);
    }
}

void QdAudioZone::Pause(std::optional<float> fadeTime) {
    // After a faded pause the volume is 0, and recording that as prePauseVolume would make UnPause
    // restore silence.
    if (source->IsPaused()) {
        return;
    }

    prePauseVolume = source->Volume();
    if (fadeTime) {
        pauseFades.push_back(source->StartFade({.Time = *fadeTime, .To = 0, .OnComplete = {source, &QdAudioSource::Pause}}));
    } else {
        source->Pause();
    }
}

void QdAudioZone::UnPause(std::optional<float> fadeTime) {
    // Goes before the resume, because a pause fade that runs to its end pauses the source.
    const bool wasPausing = CancelPauseFades();
    const bool wasPaused = source->IsPaused();
    source->UnPause();

    const bool isStopping = !isPlaying; // that fade owns the volume
    if (isStopping || (!wasPaused && !wasPausing)) {
        return;
    }

    if (fadeTime) {
        // A finished pause comes back from 0. One caught on its way down from 1, say at 0.4,
        // climbs from 0.4 back to 1.
        source->StartFade({.Time = *fadeTime, .From = wasPaused ? 0 : source->Volume(), .To = prePauseVolume});
    } else {
        source->SetVolume(prePauseVolume);
    }
}

void QdAudioZone::Stop(std::optional<float> fadeTime) {
    isPlaying = false;
    if (fadeTime) {
        FadeOut(*fadeTime).Then(Bind(this, &QdAudioZone::Dispose));
    } else {
        Dispose();
    }
}

void QdAudioZone::FadeIn(float time, float targetVolume) {
    source->StartFade({.Time = time, .From = 0, .To = targetVolume});
}

IPromise<> QdAudioZone::FadeOut(float time) {
    return Promise<>(
        [this, time](Action resolve) { source->StartFade({.Time = time, .To = 0, .OnComplete = std::move(resolve)}); });
}

void QdAudioZone::ApplyVolume() {
    source->ApplyVolume();
}

void QdAudioZone::OnDispose() {
    source->Dispose();
    if (const auto component = owner.Lock()) {
        component->StopRoutine(routine);
    }
}

void QdAudioZone::RetainClips() {
    for (auto track = tracks.begin(); track != tracks.end(); ++track) {
        // The search covers only the tracks before this one, so the list A, B, A retains A and B
        // once each.
        if (std::find(tracks.begin(), track, *track) == track) {
            track->AudioClip->Retain(this);
        }
    }
}

bool QdAudioZone::StepPlaylist() {
    // At most one pass a frame, so that a list of which nothing plays cannot hold the frame up.
    for (std::size_t attempt = 0; attempt < tracks.size() && !source->IsPlaying(); ++attempt) {
        // A stopped list may finish its pass but not begin another: if the second of three tracks
        // is playing, the third can still follow, then nextTrack is 0 and the routine ends.
        if (nextTrack == 0 && !isPlaying) {
            return false;
        }
        StartTrack(tracks[nextTrack]);
        nextTrack = (nextTrack + 1) % tracks.size();
    }
    return true;
}

void QdAudioZone::StartTrack(const QdTrack& track) {
    source->SetClip(*track.AudioClip);
    source->SetPitch(track.Pitch);
    source->SetVolume(std::exchange(startVolumeAtZero, false) ? 0 : track.Volume);
    source->Play();
}

bool QdAudioZone::CancelPauseFades() {
    const std::vector<Weak<TweenBehaviour>> fades = std::exchange(pauseFades, {});
    for (const Weak<TweenBehaviour>& fade : fades) {
        if (const auto tween = fade.Lock()) {
            tween->Abort();
        }
    }
    return !fades.empty();
}

} // namespace Quandrel::Games
