/*
 * Ties an engine clip to a count of holds, each released by the scope that took it.
 */
#include "Quandrel.Games.Core.Engine/Audio/QdAudioClip.h"

#include <utility>

namespace Quandrel::Games {

// Name and length are stored, so they can still be read when the engine clip is gone.
QdAudioClip::QdAudioClip(Ref<Engine::AudioClip> clip)
    : audioClip(std::move(clip)), name(audioClip->Name()), numSamples(audioClip->Format().Length), refCounter(name, *this) {}

CompleteToken QdAudioClip::Retain(const Ref<IScope>& scope) {
    // A scope that has ended would never release the hold.
    if (!scope->IsDisposed()) {
        refCounter.Retain();
    }
    return scope->Join(Hold::Of<&QdAudioClip::Release>(*this));
}

void QdAudioClip::Dispose() {
    if (std::exchange(audioClip, nullptr)) {
        // A Disposed handler may drop the last reference, as the loader's cache does, and the
        // steps below still need this object.
        const Ref<QdAudioClip> keptAlive(this);
        refCounter.Dispose();
        disposed.Invoke();
        lifetime->Dispose();
    }
}

} // namespace Quandrel::Games
