#pragma once

#include "Quandrel.Games.Core.Engine/Props/Prop.h"

#include <optional>

namespace Quandrel::Games {

class QdAudioSource;

/// A sound that comes from a place in the world, such as a bounce of the ball.
class QdAudioEmitter3D final : public Prop {
public:
    struct CreateArgs {
        PropArgs Prop;
        Ref<QdAudioClip> AudioClip;
        float SpatialBlend = 0; ///< From 0, heard the same everywhere, to 1, fully positional.
    };

    static Ref<QdAudioEmitter3D> Create(const CreateArgs& args);

    /// Starts afresh. A pitch or volume that is left out stays as it was.
    void Play(Engine::Vector3 position, std::optional<float> pitch = {}, std::optional<float> volume = {});
    void Stop();

private:
    Ref<QdAudioSource> audioSource;
};

} // namespace Quandrel::Games
