#pragma once

#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublerPanelBase.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpModel.h"

namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp {

/// Endless doublers for some minutes, for a price or for an advert.
class TokenDoublerPassPanel final : public TokenDoublerPanelBase {
public:
    static Ref<TokenDoublerPassPanel> Create(const CreateArgs& args, const TokenDoublerPurchasablePassPanelModel& model);
    static Ref<TokenDoublerPassPanel> Create(const CreateArgs& args, const TokenDoublerRewardablePassPanelModel& model);

    /// A hidden infinity sign over the one in the picture, for the view to fly off.
    const Ref<Image>& RewardIcon() const { return rewardIcon; }

private:
    static Ref<TokenDoublerPassPanel> CreateCard(const CreateArgs& args, bool available, TimeSpan duration);
    void BuildAmount(const Ref<Control>& content, TimeSpan duration);

    Ref<Image> rewardIcon;
};

} // namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp
