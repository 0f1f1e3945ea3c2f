#pragma once

#include "Core/Currency.h"
#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <optional>
#include <vector>

namespace Quandrel::Games {
class Image;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// One flight of a flock. Positions are in the flocker's space, times in seconds and rotations in degrees.
struct FlockFlight {
    int TargetNum = 0; ///< No more fly than the flocker has.
    Engine::Vector2 StartPos{};
    Engine::Vector2 TargetPos{};
    float WaitTime = 0.1f; ///< Between two launches.
    float TravelTime = 0.25f;
    std::optional<float> SourceScale;
    std::optional<float> SourceRotation;
    std::optional<float> TargetScale;
    std::optional<float> TargetRotation;
    bool PlayAudio = true;
    Ref<QdAudioClip> AudioClip;       ///< In place of the flocker's own.
    Callback<void(float)> OnProgress; ///< The share that has landed.
};

/// A pool of images that fly one after another from one point to another. It is enabled only during a flight. An image is
/// made when it first flies: most screens that hold a flocker are left without a flight.
class Flocker final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdAudioClip> AudioClip;
        float AudioPitchInc = 0; ///< Added with each launch.
        Ref<QdMaterial> Material;
        int NumImages = 0;
        Games::Sprite Sprite;
        float SpriteRotationZ = 0;
        float SpriteScaleF = 0.5f;
    };

    static Ref<Flocker> Create(const CreateArgs& args);

    void SetSprite(const Sprite& sprite);
    void SetAudioPitchFor(CurrencyType currencyType);

    /// Resolved when the last image has landed.
    IPromise<> Animate(FlockFlight flight);

    /// How long `Animate` takes.
    float FlockTime(const FlockFlight& flight) const;
    /// How many images `Animate` flies.
    int CountOf(const FlockFlight& flight) const;

private:
    void Build(const CreateArgs& args);
    /// The pool's image at that place, made first if it has not flown yet.
    Image& ImageAt(int index);
    IPromise<> Fly(int index, FlockFlight flight);

    Ref<QdAudioClip> audioClip;
    float audioPitch = 1;
    float audioPitchInc = 0;
    Ref<QdMaterial> material;
    int numImages = 0;
    /// An image takes its size from the first sprite, and shows the last one set.
    Games::Sprite firstSprite;
    std::optional<Games::Sprite> shownSprite;
    std::vector<Ref<Image>> images;
    float spriteRotationZ = 0;
    float spriteScaleF = 0;
};

} // namespace Quandrel::Games::Vtx
