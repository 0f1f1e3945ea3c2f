/*
 * Gathers what the VIP pass popup shows and chooses its wording. Build takes the season from the
 * profile, follows it to the pass and on to the store product, and has GetRewardSummary add up the
 * premium rewards. The conversion type decides how many tiers are counted and whether a value
 * multiplier is given; kept in the model, it later selects the texts.
 */
#include "Presentation/Screens/VipConversion/VipConversionModel.h"

#include "Domain.Static/Repos/InAppProductRepo.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Values/Overloaded.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"

#include <variant>

namespace Quandrel::Games::Vtx::Screens::VipConversion {

Text VipConversionModel::Text1(const TextProvider& texts) const {
    switch (ConversionType) {
    case VipConversionType::Reconversion: return texts.Format("screens.vipConversion.reconversion.text1", SeasonNum);
    case VipConversionType::MaxTier: return texts.Get("screens.vipConversion.maxTier.text1");
    case VipConversionType::FinalDay: return texts.Get("screens.vipConversion.finalDay.text1");
    case VipConversionType::LastChance: return texts.Get("screens.vipConversion.lastChanceS1.text1");
    // Covers Standard; of the five pitches, only this one and Reconversion put the season number
    // into the text.
    default: return texts.Format("screens.vipConversion.standard.text1", SeasonNum);
    }
}

Text VipConversionModel::Text2(const TextProvider& texts) const {
    switch (ConversionType) {
    case VipConversionType::MaxTier: return texts.Get("screens.vipConversion.maxTier.text3");
    case VipConversionType::FinalDay: return texts.Get("screens.vipConversion.finalDay.text3");
    case VipConversionType::LastChance: return texts.Get("screens.vipConversion.lastChanceS1.text3");
    // Reconversion has no case of its own here and shares the standard text, although its first
    // text differs.
    default: return texts.Get("screens.vipConversion.standard.text3");
    }
}

VipConversionModel VipConversionModelBuilder::Build(VipConversionType conversionType) const {
    const auto profile = Profile();
    const int seasonNum = profile->SeasonNum();
    const int lastTier = Resolve<ISeasonRepo>()->Item(seasonNum).MaxTier().Number;
    const SeasonVip& vip = Resolve<ISeasonVipRepo>()->Item(seasonNum);
    const InAppProduct& product = Resolve<IInAppProductRepo>()->Item(vip.ProductId);

    // On the final day only the tiers already reached are promised.
    const bool isFinalDay = conversionType == VipConversionType::FinalDay;
    // For a player at tier 12 of a season with 30, FinalDay sums tiers up to 12 and leaves
    // ValueMult empty; the other types sum all 30 and carry the pass's multiplier.
    VipConversionModel model{.CharacterId = vip.CharacterId,
                             .ConversionType = conversionType,
                             .Price = product.Price,
                             .ProductId = product.Id,
                             .Rewards = GetRewardSummary(seasonNum, isFinalDay ? profile->SeasonTier().Number : lastTier),
                             .SeasonNum = seasonNum,
                             .ValueMult = isFinalDay ? std::nullopt : std::optional(vip.ValueMultiplier)};
    // Without a refresh time the timer stays empty, so readers of the model must check it.
    if (const auto refreshTime = profile->SeasonRefreshTime()) {
        model.Timer = {.RefreshTime = *refreshTime};
    }
    return model;
}

RewardSummary VipConversionModelBuilder::GetRewardSummary(int seasonNum, int maxTier) const {
    RewardSummary summary;
    // One handler for each kind of reward: amounts are added up, power packs are counted one by
    // one, and badges are passed over. std::visit needs a handler for every kind, so a new one has
    // to be added here to compile.
    const Overloaded count{
        [&](const SeasonTierReward_Avatar& avatar) {
            // This one avatar is left out of the summary, so the list can be shorter than the
            // number of avatar rewards.
            if (avatar.Id != AvatarId::Paddle_Blue) {
                summary.Avatars.push_back(avatar.Id);
            }
        },
        [](const SeasonTierReward_Badge&) {},
        [&](const SeasonTierReward_CcyHard& gems) { summary.NumGems += gems.Amount.Amount; },
        [&](const SeasonTierReward_CcySoft& coins) { summary.NumCoins += coins.Amount.Amount; },
        [&](const SeasonTierReward_PowerPack&) { ++summary.NumPowerPacks; },
    };

    for (const SeasonTier& tier : Resolve<ISeasonRepo>()->Item(seasonNum).Tiers) {
        // The limit is inclusive. With 50 gems on tier 3 and 100 on tier 8, a limit of 7 gives 50
        // and a limit of 8 gives 150. A limit below the first tier gives an empty summary.
        if (tier.Number <= maxTier) {
            std::visit(count, tier.GetReward(SeasonRewardKind::Premium));
        }
    }
    return summary;
}

} // namespace Quandrel::Games::Vtx::Screens::VipConversion
