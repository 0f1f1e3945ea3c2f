/*
 * Wraps an engine source, adding the player's sound setting and volume fades. The wanted volume is
 * stored apart from the one given to the engine, so muting does not lose it. Fades run as tweens
 * on the source's object and write through SetVolume, and the list of them lets a stop or a new
 * play abort them.
 */
#include "Quandrel.Games.Core.Engine/Audio/QdAudioSource.h"

#include "Quandrel.Games.Core.Engine/Animation/TweenBehaviour.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioClip.h"

#include <utility>

namespace Quandrel::Games {

namespace {

Ref<IAudioSettings> sharedSettings;

} // namespace

void QdAudioSource::Initialise(Ref<IAudioSettings> settings) {
    sharedSettings = std::move(settings);
}

void QdAudioSource::SetVolume(float value) {
    volume = value;
    ApplyVolume();
}

void QdAudioSource::ApplyVolume() {
    // Without settings the sound counts as on. With a volume of 0.8 and sound off, the engine gets
    // 0 and the field keeps 0.8.
    source->SetVolume(!sharedSettings || sharedSettings->Enabled() ? volume : 0);
}

void QdAudioSource::SetClip(const QdAudioClip& clip) {
    source->SetClip(clip.EngineClip());
}

void QdAudioSource::PlayDelayed(float delay) {
    isPaused = false;
    // The setting may have changed since the volume was last applied.
    ApplyVolume();
    source->Play(delay);
}

void QdAudioSource::Stop() {
    isPaused = false;
    source->Stop();
}

void QdAudioSource::Pause() {
    isPaused = true;
    source->Pause();
}

void QdAudioSource::UnPause() {
    isPaused = false;
    source->UnPause();
}

Weak<TweenBehaviour> QdAudioSource::StartFade(Fade fade) {
    if (source->IsDestroyed() || source->Owner().IsDestroyed()) {
        return nullptr;
    }
    // This writes to the engine source only, so the stored volume is untouched. A From that is
    // left out does not equal 0 and skips it.
    if (fade.From == 0.0f) {
        source->SetVolume(0); // the first report comes a frame later, which would be heard as a click
    }

    const Ref<QdAudioSource> self = this;
    // The start is read when the tween starts, so without From a delayed fade begins at the volume
    // after the delay. Holding self keeps this wrapper alive for the callbacks.
    TweenTrack<float> track{.GetStart = [self, from = fade.From] { return from.value_or(self->Volume()); },
                            .GetEnd = [to = fade.To] { return to; },
                            .OnUpdate = [self](const TweenStep<float>& step) { self->SetVolume(step.Value); }};
    // Several sources can share an object, and their fades share a kind, so replacing the same
    // kind would end the fades of other sources.
    TweenOptions options{.Delay = fade.Delay, .OnComplete = std::move(fade.OnComplete), .DestroySameKind = false};

    std::erase_if(fades, std::mem_fn(&Weak<TweenBehaviour>::IsExpired));
    return fades.emplace_back(source->Owner().AddComponent<FloatTweenBehaviour>(fade.Time, std::move(track), std::move(options)));
}

void QdAudioSource::DestroyFades() {
    // The list is emptied before the loop, so nothing that an abort sets off can change what is
    // being walked.
    for (const Weak<TweenBehaviour>& fade : std::exchange(fades, {})) {
        if (const auto tween = fade.Lock()) {
            tween->Abort();
        }
    }
}

void QdAudioSource::Dispose() {
    // Fades go first, as they would otherwise go on setting the volume of a destroyed source.
    DestroyFades();
    source->SetClip(nullptr);
    source->Destroy();
}

} // namespace Quandrel::Games
