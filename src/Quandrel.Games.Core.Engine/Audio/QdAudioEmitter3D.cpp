/*
 * Builds a prop with its own audio source and plays the clip from wherever the prop is moved to.
 */
#include "Quandrel.Games.Core.Engine/Audio/QdAudioEmitter3D.h"

#include "Quandrel.Games.Core.Engine/Audio/QdAudioClip.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioSource.h"

namespace Quandrel::Games {

Ref<QdAudioEmitter3D> QdAudioEmitter3D::Create(const CreateArgs& args) {
    const auto emitter = Prop::Create<QdAudioEmitter3D>(args.Prop);
    // The emitter is the scope of this hold, so the clip stays loaded until the emitter ends.
    args.AudioClip->Retain(emitter);

    emitter->audioSource = Make<QdAudioSource>(emitter->Owner());
    emitter->audioSource->SetClip(*args.AudioClip);
    emitter->audioSource->SetSpatial({.Blend = args.SpatialBlend, .MinDistance = 1, .MaxDistance = 10});
    return emitter;
}

void QdAudioEmitter3D::Play(Engine::Vector3 position, std::optional<float> pitch, std::optional<float> volume) {
    // The prop moves first, so that the sound starts at its new place. Pitch and volume are kept
    // by the source from one call to the next.
    SetWorldPos(position);
    if (pitch) {
        audioSource->SetPitch(*pitch);
    }
    if (volume) {
        audioSource->SetVolume(*volume);
    }
    audioSource->Play();
}

void QdAudioEmitter3D::Stop() {
    audioSource->Stop();
}

} // namespace Quandrel::Games
