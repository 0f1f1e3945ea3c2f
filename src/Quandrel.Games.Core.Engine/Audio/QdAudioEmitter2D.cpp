/*
 * Plays one clip through one source and turns the end of the sound into a promise. Play subscribes
 * the emitter to an event shared by all emitters, the frame tick invokes that event, and the first
 * check that finds the source silent completes the play. Stop takes the same way out through
 * Complete.
 */
#include "Quandrel.Games.Core.Engine/Audio/QdAudioEmitter2D.h"

#include "Quandrel.Games.Core.Engine/Audio/QdAudioClip.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioSource.h"
#include "Quandrel.Games.Core.Engine/Components/QdBehaviour.h"
#include "Quandrel.Games.Core/Events/Event.h"

#include <utility>

namespace Quandrel::Games {

namespace {

// Defined before endTests, which takes it as its lifetime.
const Ref<Scope> processScope = Make<Scope>();
Event<> endTests{processScope};

const Ref<NullAudioEmitter2D> nullEmitter = Make<NullAudioEmitter2D>();

} // namespace

QdAudioEmitter2D::QdAudioEmitter2D(const Ref<QdBehaviour>& owner, Ref<QdAudioClip> clip)
    : QdBase(owner), audioClip(std::move(clip)), audioSource(Make<QdAudioSource>(owner->Owner())) {
    audioClip->Retain(this);
    audioSource->SetClip(*audioClip);

    if (owner->IsDisposed()) {
        Dispose(); // nobody else would, and the clip would stay loaded
    }
}

void QdAudioEmitter2D::OnFrameTick(const FrameTick&) {
    endTests.Invoke();
}

void QdAudioEmitter2D::SetPitch(float pitch) {
    audioSource->SetPitch(pitch);
}

void QdAudioEmitter2D::SetVolume(float volume) {
    audioSource->SetVolume(volume);
}

IPromise<> QdAudioEmitter2D::Play(const PlayOptions& options) {
    // A pending play is shared: the caller gets the same promise, and the new options are ignored.
    if (IsPlayPending()) {
        return *playPromise;
    }
    if (IsDisposed()) {
        return Promise<>();
    }

    // A fade can outlast the sound it began with, and would go on changing the volume of this
    // play.
    audioSource->DestroyFades();
    playPromise = Promise<>();
    endTests.Add(this, {this, &QdAudioEmitter2D::CompleteIfEnded});

    audioSource->SetLoop(options.Loop.value_or(loop));
    if (options.Pitch) {
        SetPitch(*options.Pitch);
    }
    SetVolume(options.Volume.value_or(audioSource->Volume()));
    audioSource->PlayDelayed(options.Delay);

    if (options.FadeTime) {
        // This follows PlayDelayed, which applies the full volume and would undo the fade's silent
        // start. With Volume 0.8, Delay 1 and FadeTime 2, the volume rises from 0 to 0.8 between
        // seconds 1 and 3.
        audioSource->StartFade({.Time = *options.FadeTime, .From = 0, .To = audioSource->Volume(), .Delay = options.Delay});
    }
    return *playPromise;
}

void QdAudioEmitter2D::Stop() {
    audioSource->DestroyFades();
    audioSource->Stop();
    Complete();
}

void QdAudioEmitter2D::FadeOut(float time) {
    if (audioSource->IsPlaying()) {
        audioSource->DestroyFades();
        // From is left out, so the fade begins at the volume of the moment.
        audioSource->StartFade({.Time = time, .To = 0, .OnComplete = {this, &QdAudioEmitter2D::Stop}});
    }
}

IPromise<> QdAudioEmitter2D::StopRespectingLoop() {
    // Only the source is changed. The loop field keeps its value, so the next Play may loop again.
    audioSource->SetLoop(false);
    return playPromise ? playPromise->Outcome() : nullptr;
}

void QdAudioEmitter2D::OnDispose() {
    audioSource->Dispose();
}

void QdAudioEmitter2D::CompleteIfEnded() {
    if (!audioSource->IsPlaying()) {
        Complete();
    }
}

void QdAudioEmitter2D::Complete() {
    endTests.Remove({this, &QdAudioEmitter2D::CompleteIfEnded});
    // Stop may be called with no play pending, and then there is nothing to resolve.
    if (IsPlayPending() && !IsDisposed()) {
        playPromise->Resolve();
    }
}

Ref<NullAudioEmitter2D> NullAudioEmitter2D::Instance() {
    return nullEmitter;
}

} // namespace Quandrel::Games
