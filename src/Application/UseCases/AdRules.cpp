/*
 * Decides whether an advert may be offered at a given moment. Each rule needs both the regulator's
 * consent for its placement and a switch in the config, and some add conditions on the player, the
 * event or the match.
 */
#include "Application/UseCases/AdRules.h"

#include "Application/Config/VtxConfig.h"
#include "Application/Services/Ads/Ads.h"
#include "Application/UseCases/WinStreak.h"
#include "Core/Currency.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Profile/UserProfile.h"

namespace Quandrel::Games::Vtx {

namespace {

constexpr int PerformanceBonusMinLevel = 5;

// A win is always enough, and a loss must be close: 3 to 7 passes and 2 to 7 does not. Past 11 the
// loser needs at least 11, so 12 to 14 passes, while a loss to 8 or 10 fails.
bool ScoredEnough(int p1Score, int p2Score) {
    if (p1Score > p2Score) {
        return true;
    }
    // These are the winning scores of the three match lengths.
    switch (p2Score) {
    case 7: return p1Score >= 3;
    case 9: return p1Score >= 4;
    case 11: return p1Score >= 5;
    default: return p1Score >= 11 && p2Score > 11;
    }
}

} // namespace

bool AdRule::RegulatorAllows(AdPlacement placement) const {
    return Resolve<IAdsRegulator>()->ShouldShowForPlacement(placement);
}

bool CanUserWatchAdForSoftCcy::Execute() {
    return Execute(Config()->FreeSoftCcyAd());
}

bool CanUserWatchAdForSoftCcy::Execute(const IFreeSoftCcyAdConfig& ad) const {
    // A reward set to nothing would only be refused once the player had sat through the advert.
    return RegulatorAllows(Placement) && ad.Enabled && ad.Reward > SoftCcy::Zero;
}

bool CanUserWatchAdForTokenDoublers::Execute() {
    return RegulatorAllows(Placement) && Config()->TokenDoublersAdEnabled();
}

bool CanUserWatchAdForWinStreakShield::Execute() {
    // Read once, so that the event and its shield are judged from the same status.
    const auto event = Use<AppRequestsWinStreakEventStatus>()->Execute();
    return event.IsActive && !event.Shield.IsActive && RegulatorAllows(Placement) && Config()->WinStreakShieldAdEnabled();
}

bool CanUserWatchAdForPerformanceBonus::Execute(CharacterId selectedCharacterId, int p1Score, int p2Score) {
    const auto bonus = Config()->TrophyBonusAd();
    const auto profile = Profile();
    // Level 5 itself passes. These checks come before the inventory is searched.
    if (!bonus.Enabled || !RegulatorAllows(Placement) || profile->Level().Number < PerformanceBonusMinLevel) {
        return false;
    }

    const InventoryCharacter* character = profile->Inventory().TryGetCharacterById(selectedCharacterId);
    // A character that is not found gives false, and one with fewer trophies available than the
    // reward is refused.
    return character && character->TrophiesAvailable() >= bonus.Reward && ScoredEnough(p1Score, p2Score);
}

bool ShouldShowUserAdForMatchResults::Execute(bool isP1Winner) {
    return RegulatorAllows(Placement) && isP1Winner && Config()->InterstitialAdEnabled();
}

} // namespace Quandrel::Games::Vtx
