/*
 * Answers which store offers a player sees and whether a store purchase may start. The ad-block
 * rule is shared: the offer's status and the purchase check both run it, then look for an active
 * ad block. The ad-block and season VIP checks log a warning with the reason when they refuse,
 * while the special-pack check refuses without one.
 */
#include "Application/UseCases/StoreOffers.h"

#include "Domain.Static/Models/AdPlacement.h"
#include "Domain.Static/Models/SeasonVip.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx {

namespace {

// The result is always false, so a caller can log its reason and refuse in one return statement.
bool Deny(std::string_view product, std::string_view reason) {
    QdLog::Warning(fmt::format("Denying {} purchase: {}", product, reason));
    return false;
}

} // namespace

bool IsUserEligibleToPurchaseAdBlock::Execute() {
    const auto profile = Profile();
    // An unknown spend profile is enough by itself. Otherwise the ad profile must rank above
    // OptIn, so the order of the AdProfile enumerators matters here.
    return profile->SpendProfile() == SpendProfile::Unknown || profile->AdProfile() > AdProfile::OptIn;
}

bool AppRequestsAdBlockStatus::Execute() {
    return Use<IsUserEligibleToPurchaseAdBlock>()->Execute() && !Profile()->HasActiveAdBlock();
}

std::vector<ActiveOffer> AppRequestsActiveOffers::Execute() {
    return Guarded([&] { return Profile()->ActiveOffers(); });
}

std::optional<ActiveOffer> AppRequestsActiveGlobalOffer::Execute() {
    return Profile()->TryGetGlobalOffer();
}

bool UserRequestsAdBlockPurchase::Execute() {
    if (!Use<IsUserEligibleToPurchaseAdBlock>()->Execute()) {
        return Deny("AdBlock", "User is not eligible.");
    }
    if (Profile()->HasActiveAdBlock()) {
        return Deny("AdBlock", "User already has an active AdBlock.");
    }
    return true;
}

bool UserRequestsSeasonVipPurchase::Execute(std::string_view productId) {
    const auto profile = Profile();
    if (profile->IsVip()) {
        return Deny("SeasonVip", "User is already VIP.");
    }

    const SeasonVip* vip = Resolve<ISeasonVipRepo>()->TryGetByProductId(productId);
    if (!vip) {
        return Deny("SeasonVip", fmt::format("Unable to find SeasonVip '{}'.", productId));
    }
    // A known product may still belong to another season: while season 12 runs, a VIP with
    // SeasonNum 11 is refused.
    if (vip->SeasonNum != profile->SeasonNum()) {
        return Deny("SeasonVip", fmt::format("The requested SeasonVip '{}' is for a different Season. Current:{} Requested:{}",
                                             productId, profile->SeasonNum(), vip->SeasonNum));
    }
    return true;
}

bool UserRequestsSpecialPackPurchase::Execute(SpecialPackType id) {
    return Guarded([&] { return Profile()->TryGetActiveOffer(id).has_value(); });
}

} // namespace Quandrel::Games::Vtx
