#pragma once

#include "Presentation/Controls/Trays/ICurrencySource.h"
#include "Presentation/Screens/Home/HomeControl.h"
#include "Presentation/Screens/Home/PanelModels.h"

namespace Quandrel::Games::Vtx::Screens::Home {

/// Offers coins for watching an advert, and is where they fly from.
class FreeCoinsButton final : public HomeControl, public ICurrencySource {
public:
    static Ref<FreeCoinsButton> Create(const CreateArgs& args, const FreeCoinsButtonModel& model);

    void StopAttractAttention();
    void AnimateIn();
    /// Leaves the button switched off.
    IPromise<> AnimateOut();

    Engine::Vector2 GetPosInSpaceOf(const Engine::Transform& target) const override;
    void Pulse() override;
    void StopPulsing() override;

private:
    void Build(const FreeCoinsButtonModel& model);
    void Beckon();

    Ref<Image> coinsCluster;
    Ref<Image> movie;
};

} // namespace Quandrel::Games::Vtx::Screens::Home
