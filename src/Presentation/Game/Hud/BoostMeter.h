#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Game/Hud/ScorerSide.h"

#include <array>

namespace Quandrel::Games {
class Image;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// Shows a player's boost building up in eight steps, and sparkles while it can be used.
class BoostMeter final : public VtxControl, public IFadableInstance {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material; ///< The scorer's common one.
        ScorerSide Side;
    };

    static Ref<BoostMeter> Create(const CreateArgs& args);

    float Alpha() const override;
    void SetAlpha(float alpha) override;

    /// How far the fill reaches across the meter; a full one overshoots 1.
    float Progress() const;

    void Prepare();
    void AnimateIn(float delay);

    /// Ends the intro, during which the meter fades with a material of its own.
    void ConsolidateMaterials(const Ref<QdMaterial>& commonMaterial);

    void AnimateIncrease(int value, bool showSparkles);
    void AnimateToFull(float delay, float time);
    void AnimateReset();

private:
    class Sparkles;

    struct FillTrack;

    void Build(const CreateArgs& args);
    /// For the fills that nobody waits for, which make no promise.
    void FillTo(float time, float progress, TweenOptions options = {});

    int currentValue = 0;
    Ref<QdMaterial> currentMaterial;
    Ref<QdMaterial> middleMaterial;
    Ref<Image> imgBack;
    Ref<Image> imgMiddle;
    Ref<Image> imgFront;
    Ref<Sparkles> sparkles;
};

} // namespace Quandrel::Games::Vtx
