#pragma once

#include "Presentation/Frame/CelebrationView.h"
#include "Presentation/Screens/AdBlockPurchased/AdBlockPurchasedModel.h"

namespace Quandrel::Games::Vtx::Screens::AdBlockPurchased {

class AdBlockPurchasedPresenter;

/// The ad-block badge turns in, lights up and is stamped with how long it lasts.
class AdBlockPurchasedView final : public ViewOf<AdBlockPurchasedModel, AdBlockPurchasedPresenter, CelebrationView> {
private:
    void Build() override;
    void BuildBadge();

    IPromise<> Celebrate() override;
    IPromise<> AnimateBadge();
    IPromise<> AnimateIcon();
    void SwellBadge(float amount, float brightness);
    void SetBadgeBrightness(float brightness);

    Ref<QdAudioClip> aclPop;
    Ref<Image> adBlock;
    Ref<Image> icon;
};

} // namespace Quandrel::Games::Vtx::Screens::AdBlockPurchased
