#pragma once

#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain/History/UserHistory.h"
#include "Presentation/Controls/Timers/TimerModels.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"
#include "Quandrel.Games.Core/Commerce/Money.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games {
class TextProvider;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::VipConversion {

/// What the premium track holds, up to some tier.
struct RewardSummary {
    std::vector<AvatarId> Avatars; ///< In tier order.
    int NumCoins = 0;
    int NumGems = 0;
    int NumPowerPacks = 0;
};

/// The season's VIP pass, as one of its five pitches presents it.
struct VipConversionModel {
    Vtx::CharacterId CharacterId{}; ///< The one featured on the pass.
    VipConversionType ConversionType{};
    std::optional<Money> Price;
    std::string ProductId;
    RewardSummary Rewards;
    int SeasonNum = 1;
    std::optional<SeasonTimerModel> Timer;
    std::optional<int> ValueMult; ///< How many times its price the pass is worth.

    /// The pitch that asks the player to claim or skip, in place of showing the character and the buy button.
    bool IsLastChance() const { return ConversionType == VipConversionType::LastChance; }
    /// The pitches that count up what the pass would pay, in place of listing its perks.
    bool CountsUpRewards() const {
        return ConversionType != VipConversionType::Standard && ConversionType != VipConversionType::Reconversion;
    }

    Text Text1(const TextProvider& texts) const;
    Text Text2(const TextProvider& texts) const;
};

class VipConversionModelBuilder final : public ModelBuilder {
public:
    /// Throws for a season that has no pass on sale.
    VipConversionModel Build(VipConversionType conversionType) const;

private:
    RewardSummary GetRewardSummary(int seasonNum, int maxTier) const;
};

} // namespace Quandrel::Games::Vtx::Screens::VipConversion
