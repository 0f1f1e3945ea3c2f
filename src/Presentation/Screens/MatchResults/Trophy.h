#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Controls/Effects/Sparkle.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::MatchResults {

/// The winner's cup, with a lid that opens on a ray of light.
class Trophy final : public VtxControl, public IFadableInstance {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
    };

    static Ref<Trophy> Create(const CreateArgs& args);

    float Alpha() const override;
    void SetAlpha(float alpha) override;

    /// Enables the trophy and grows it from nothing.
    IPromise<> AnimateIn();
    IPromise<> AnimateOut();
    IPromise<> OpenLid();
    IPromise<> CloseLid();
    IPromise<> JiggleLid(int times);

private:
    void Build(const Ref<QdTexture>& texture);
    void BuildSparkles(const Ref<QdTexture>& texture);
    IPromise<> DriftAway(Ref<Sparkle> sparkle);
    IPromise<> PulseOpenRay();

    Ref<QdMaterial> commonMat;
    Ref<Image> lid;
    Ref<Image> openRay;
    Ref<QdAudioEmitter2D> sfxLidJiggle;
    Ref<QdAudioEmitter2D> sfxTrophyIn;
    Sparkles sparkles;
};

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
