/*
 * Decides whether an avatar is owned, for sale or out of reach, sells it for credits, and handles
 * the free gift avatar. A purchase asks AppRequestsAvatarStatus first, so the rule for what is on
 * sale lives in one place; collecting the gift leans on AppRequestsFreeGiftStatus in the same way.
 * Changes are made on the profile and then saved.
 */
#include "Application/UseCases/Avatars.h"

#include "Application/Config/VtxConfig.h"
#include "Application/IAnalytics.h"
#include "Application/UseCases/Reports.h"
#include "Domain.Static/Models/Season.h"
#include "Domain.Static/Models/SeasonTierReward.h"
#include "Domain.Static/Repos/AvatarRepo.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Text/Enum.h"

#include <algorithm>
#include <variant>

namespace Quandrel::Games::Vtx {

namespace {

bool Awards(const Season& season, AvatarId avatarId) {
    // A reward can be of several kinds; get_if gives null for those that are not avatars, and they
    // count as no match.
    const auto isAvatar = [=](const ISeasonTierReward& reward) {
        const auto* avatar = std::get_if<SeasonTierReward_Avatar>(&reward);
        return avatar && avatar->Id == avatarId;
    };
    return std::ranges::any_of(season.Tiers,
                               [&](const SeasonTier& tier) { return isAvatar(tier.RewardFree) || isAvatar(tier.RewardPremium); });
}

} // namespace

AvatarStatus AppRequestsAvatarStatus::Execute(AvatarId avatarId) {
    try {
        const auto profile = Profile();
        if (profile->Inventory().HasAvatar(avatarId)) {
            return AvatarStatus::Collected;
        }

        const auto awardedInThePast = [&](const Season& season) {
            // Strictly earlier seasons only: an avatar awarded in season 3 is not for sale during
            // season 3 and becomes so in season 4.
            return season.Number < profile->SeasonNum() && Awards(season, avatarId);
        };
        if (Resolve<IAvatarRepo>()->Item(avatarId).IsPurchasable() &&
            std::ranges::any_of(*Resolve<ISeasonRepo>(), awardedInThePast)) {
            return AvatarStatus::AvailableToPurchase;
        }
    } catch (...) {
        // A failed lookup is logged and falls through to Unavailable, so an error never puts an
        // avatar on sale.
        LogStandardError();
    }
    return AvatarStatus::Unavailable;
}

Bought<void> UserPurchasesAvatar::Execute(AvatarId avatarId) {
    if (Use<AppRequestsAvatarStatus>()->Execute(avatarId) != AvatarStatus::AvailableToPurchase) {
        throw QdInvalidOperationException("Avatar is not available to purchase.");
    }
    const auto price = Resolve<IAvatarRepo>()->Item(avatarId).Price;
    if (!price) {
        throw QdInvalidOperationException("Avatar has no price.");
    }

    const auto profile = Profile();
    const auto bought = ReportingShortfall(*Analytics(), EnumName(avatarId), VirtualCcySpendSite::AvatarConversion,
                                           [&] { return profile->PurchaseAvatar(avatarId, *price); });
    // A shortfall goes back to the caller before anything is selected, saved or reported as a
    // purchase.
    if (!bought) {
        return std::unexpected(bought.error());
    }
    profile->SelectAvatar(avatarId);
    profile->Save();
    Analytics()->AvatarPurchase(avatarId, *price);
    return {};
}

FreeGiftStatusSummary AppRequestsFreeGiftStatus::Execute() {
    return Guarded([&] {
        const auto gift = Config()->FreeGift();
        const auto profile = Profile();
        // Owning the avatar is what marks the gift as taken, so it cannot become available twice
        // while it stays in the inventory.
        return FreeGiftStatusSummary{gift.Enabled && profile->Level().Number >= gift.MinLevel &&
                                     !profile->Inventory().HasAvatar(UserProfile::FreeGift)};
    });
}

void UserCollectsFreeGift::Execute() {
    Guarded([&] {
        const auto profile = Profile();
        if (Use<AppRequestsFreeGiftStatus>()->Execute().IsAvailable) {
            profile->CollectFreeGift();
        }
        // Selection and save run either way, so a player who already has the gift simply has it
        // selected again.
        profile->SelectAvatar(UserProfile::FreeGift);
        profile->Save();
    });
}

} // namespace Quandrel::Games::Vtx
