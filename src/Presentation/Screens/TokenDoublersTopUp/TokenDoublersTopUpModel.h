#pragma once

#include "Application/UseCases/TokenDoublerTopUp.h"
#include "Presentation/Frame/ServiceAccess.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {
class TokenDoublerPanel;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp {

// A panel shows its product as it is.
using TokenDoublerPurchasablePackPanelModel = TokenDoublerPurchasablePackProduct;
using TokenDoublerPurchasablePassPanelModel = TokenDoublerPurchasablePassProduct;
using TokenDoublerRewardablePassPanelModel = TokenDoublerRewardablePassProduct;
using ITokenDoublerTopUpPanelModel = ITokenDoublerProduct;

/// Two ways to get doublers, side by side.
struct TokenDoublersTopUpModel {
    ITokenDoublerTopUpPanelModel Product1;
    ITokenDoublerTopUpPanelModel Product2;
    std::string SpeechBubbleT9NId;
    Action LaterRequested;                       ///< Without one there is no Later button.
    Ref<TokenDoublerPanel> TokenDoublerReceiver; ///< The opener's, where the doublers land.
};

/// What the popup closes with when the player got something.
struct TokenDoublersTopUpResult {
    std::optional<UserWatchedRewardAdChallengeSummary> RewardAdChallengeSummary;
};

class TokenDoublersTopUpModelBuilder final : public ModelBuilder {
public:
    TokenDoublersTopUpModelBuilder& SetOnLaterRequested(Action action);
    TokenDoublersTopUpModelBuilder& SetSpeechBubbleT9NIdForPreMatch();

    TokenDoublersTopUpModel Build(const Ref<TokenDoublerPanel>& receiver) const;

private:
    Action onLaterRequested;
    std::optional<std::string> speechBubbleT9NId;
};

} // namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp
