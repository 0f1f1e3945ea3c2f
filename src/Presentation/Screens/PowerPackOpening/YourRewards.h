/*
 * Declares a control that is built hidden from a model, revealed by one call to `Animate`, and
 * left through the event of its footer.
 */
#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Controls/Buttons/NavFooters.h"
#include "Presentation/Screens/PowerPackOpening/PowerPackOpeningModel.h"
#include "Presentation/Screens/PowerPackOpening/RewardPlacements.h"
#include "Presentation/Screens/PowerPackOpening/StageTitle.h"

#include <vector>

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

/// The last stage: everything that the pack gave, side by side.
class YourRewards final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> CommonMat;
    };

    /// Nothing shows until `Animate`.
    static Ref<YourRewards> Create(const CreateArgs& args, const YourRewardsModel& model);

    // Goes through the footer, which exists only after `Build`; `Create` returns a control for
    // which that has run.
    IEvent<>& Complete() { return navFooter->NextRequested(); }

    IPromise<> Animate();

private:
    struct CurrencyGroup;

    void Build(const YourRewardsModel& model);
    void CreateTitle();
    void CreateCards(const YourRewardsModel& model);
    void CreateCurrencyGroup(const CurrencyGroup& group);

    Ref<QdMaterial> commonMat;
    Ref<Image> characterCardGlow;
    // In the order of the model's rewards; `Animate` goes through them backwards.
    std::vector<Ref<Control>> characterCards;
    // Splash images of the currencies with an amount above zero, so possibly empty.
    std::vector<Ref<Control>> currencyGroups;
    std::vector<Ref<Control>> trays;
    Ref<NavFooterRight> navFooter;
    Ref<QdAudioEmitter2D> sfxCardIn;
    StageTitle title;
};

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
