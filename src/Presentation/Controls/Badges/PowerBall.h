#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

namespace Quandrel::Games {
class Label;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A character's power level on a ball.
class PowerBall final : public VtxControl, public IFadableInstance {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material; ///< Else it makes its own of `Texture`.
        int PowerLevel = 0;
        Games::Sprite Sprite;
        Ref<QdTexture> Texture;
    };

    /// How bold the word for power is.
    struct Lettering {
        float CharacterSpacing = 0;
        float Dilation = 0;
        float OutlineThickness = 0;
    };

    static Ref<PowerBall> Create(const CreateArgs& args);

    /// The two texts on a picture of the ball; the power meter has one of its own.
    static Ref<Label> CreatePowerLabel(const Ref<Control>& ball, const Lettering& lettering);
    static Ref<Label> CreateLevelLabel(const Ref<Control>& ball, int powerLevel);

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override;

private:
    void Build(const CreateArgs& args);

    float alpha = 1;
    Ref<QdMaterial> commonMat;
    Ref<Label> level;
    Ref<Label> power;
};

} // namespace Quandrel::Games::Vtx
