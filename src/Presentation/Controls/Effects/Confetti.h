#pragma once

#include "Presentation/Atlases/Interfaces/IConfettiSprites.h"
#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <optional>
#include <vector>

namespace Quandrel::Games {
class Image;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A shower of paper across the width of the screen. It falls once. The pieces are made as their waves begin to fall.
class Confetti final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        int NumSlots = 10;
        int NumWaves = 30;
        const IConfettiSprites* Sprites = nullptr;
    };

    static Ref<Confetti> Create(const CreateArgs& args);

    int NumConfetti() const { return numSlots * numWaves; }

    /// `onProgress` gets the share of the pieces that have landed.
    IPromise<> Animate(std::optional<float> delay = {}, Callback<void(float)> onProgress = nullptr);

private:
    void Build(const CreateArgs& args);
    IPromise<> DropWave(int wave, Callback<void(float)> onProgress);
    IPromise<> DropPiece(Ref<Image> piece, int slot, Callback<void(float)> onProgress);
    Ref<Image> CreatePiece(int index, const Ref<QdMaterial>& material);

    Ref<QdAudioClip> audioClip;
    Ref<QdMaterial> commonMat;
    int landed = 0;
    int numSlots = 0;
    int numWaves = 0;
    std::vector<Sprite> sprites; ///< Of the pieces, wave after wave.
};

} // namespace Quandrel::Games::Vtx
