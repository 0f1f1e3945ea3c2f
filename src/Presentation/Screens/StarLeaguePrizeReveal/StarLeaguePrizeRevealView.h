#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/StarLeaguePrizeReveal/StarLeaguePrizeRevealModel.h"

#include <deque>

namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal {

class StarLeagueChestOpen;
class StarLeaguePrizeRevealPresenter;

/// Shows the chest, and then what was in it: badge, credits, coins and gems, one to a touch.
class StarLeaguePrizeRevealView final : public PopupViewOf<StarLeaguePrizeRevealModel, StarLeaguePrizeRevealPresenter> {
public:
    void Build() override;
    Task<> OnOpen(bool animate) override;

private:
    void QueueCurrency(const CurrencyRevealModel& currency);
    template <class Reveal>
    void Queue(const Ref<Reveal>& reveal);

    IPromise<> ChestOpenRequested();
    void RevealNext();
    void RequestClose();

    Ref<QdAudioClip> aclClosingSound;
    Ref<StarLeagueChestOpen> chestOpen;
    Ref<QdMaterial> commonMat;
    Ref<Control> glow;
    std::deque<Action> reveals; ///< Each starts one that has yet to be shown.
};

} // namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal
