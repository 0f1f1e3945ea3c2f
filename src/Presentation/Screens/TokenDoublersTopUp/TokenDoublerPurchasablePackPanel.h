#pragma once

#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublerPanelBase.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpModel.h"

namespace Quandrel::Games {
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp {

/// A number of doublers for a price.
class TokenDoublerPurchasablePackPanel final : public TokenDoublerPanelBase {
public:
    static Ref<TokenDoublerPurchasablePackPanel> Create(const CreateArgs& args,
                                                        const TokenDoublerPurchasablePackPanelModel& model);

    /// The amount rises for `time` seconds, and fades in the second half.
    void AnimateReward(float time);

private:
    void BuildAmount(const Ref<Control>& content, int amount);

    Ref<Label> amountLabel;
};

} // namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp
