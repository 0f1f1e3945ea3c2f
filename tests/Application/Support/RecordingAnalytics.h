/*
 * Records analytics calls by name so that tests can compare the exact sequence of operations.
 * Nearly every override passes its own __func__ to Note, which appends it to one shared list.
 * Calls through the application interface and the domain interface land in that same list, so
 * their relative order is kept. The arguments are dropped, which means a test can tell that an
 * operation happened and when, but not with what values.
 */
#pragma once

#include "Application/IAnalytics.h"
#include "Application/UseCases/Summaries/MatchResults.h"
#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/AdBlock.h"
#include "Domain.Static/Models/AdPlacement.h"
#include "Domain.Static/Models/CurrencyPacks.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/Rank.h"
#include "Domain.Static/Models/SeasonVip.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain.Static/Models/TokenDoublers.h"
#include "Domain/Economy/Wallet.h"
#include "Domain/IDomainAnalytics.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Profile/UserProfile.h"
#include "Domain/Summaries/MatchSummaries.h"
#include "Domain/Summaries/RewardSummaries.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Notes the name of each operation, in order.
class RecordingAnalytics final : public IAnalytics, public IDomainAnalytics {
public:
    // Grows until a test takes it. The fixture's TakeEvents swaps in an empty list, so each check
    // sees only what came after the one before.
    std::vector<std::string> Events;

    // __func__ is the bare method name without class or parameters, here "Initialise". Renaming an
    // override therefore also changes the text that tests compare with, and overloads of one name
    // could not be told apart.
    void Initialise(const Ref<UserProfile>&, const std::string&) override { Note(__func__); }
    // The one operation that leaves no entry, so moving between screens does not disturb the
    // expected sequences.
    bool SetCurrentScreen(const std::type_info&) override { return false; }
    void UnsupportedProfileVersion(int, int) override { Note(__func__); }
    // The step is not part of the entry: each onboarding step is noted as plain "Onboarding", so a
    // test that cares about the step has to check the profile or the onboarding status instead.
    void Onboarding(OnboardingStep) override { Note(__func__); }
    void OnboardingFirstMatchLose() override { Note(__func__); }
    void OnboardingFirstMatchStart() override { Note(__func__); }
    void OnboardingFirstMatchWin() override { Note(__func__); }
    void MatchStart(const std::string&, bool, CharacterId, int, int, float, CharacterId, int) override { Note(__func__); }
    void MatchComplete(const MatchResults&, const MatchStanding&) override { Note(__func__); }
    void ChallengesExpired(const Challenges&, int) override { Note(__func__); }
    // An upgrade during onboarding shows up as "CharacterUpgrade" followed by "Onboarding", which
    // is how a test sees that the purchase was reported before the step it completed.
    void CharacterUpgrade(const InventoryCharacter&, SoftCcy, const Characters&) override { Note(__func__); }
    void LaunchPartyComplete(int) override { Note(__func__); }
    void LaunchPartyReward(CharacterId) override { Note(__func__); }
    void LevelUp(int, const std::optional<ILevelUpRewardSummary>&) override { Note(__func__); }
    void PowerPackOpen(PowerPackOpenSite, const OpenedPowerPackSummary&, const Characters&, std::optional<int>) override {
        Note(__func__);
    }
    void RankUp(const Rank&, const SoftCcyUpdateSummary&, CharacterId) override { Note(__func__); }
    void SeasonStart(int, bool) override { Note(__func__); }
    void SkinEventCollect(SkinEventId, CharacterId, int) override { Note(__func__); }
    // One entry is added per call, however many tiers the call covers, so the number of entries is
    // not the number of tiers gained.
    void TierUp(int, int, int, const Challenges&) override { Note(__func__); }
    void TrophiesReset(int) override { Note(__func__); }
    void AdBlockPurchase(AdBlockType, const StorePrice&, SpendProfile) override { Note(__func__); }
    void GemPackPurchase(GemPackType, const StorePrice&, HardCcy, SpendProfile) override { Note(__func__); }
    void SpecialPackPurchase(SpecialPackType, const StorePrice&, SpendProfile) override { Note(__func__); }
    void VipPurchase(SeasonVipType, const StorePrice&, int, int, int, SpendProfile) override { Note(__func__); }
    void AvatarPurchase(AvatarId, FirmCcy) override { Note(__func__); }
    void ChallengePurchase(const std::string&, HardCcy) override { Note(__func__); }
    void CharacterSkinPurchase(CharacterId, SkinId, FirmCcy) override { Note(__func__); }
    void CoinPackPurchase(CoinPackType, HardCcy) override { Note(__func__); }
    void CreditPackPurchase(CreditPackType, HardCcy) override { Note(__func__); }
    // A refused purchase can be noted as well as a successful one, so a sequence that includes
    // spending may hold this entry where the purchase would otherwise stand.
    void InsufficientVirtualCcy(const std::string&, VirtualCcySpendSite) override { Note(__func__); }
    void PowerPackPurchase(PowerPackType, HardCcy) override { Note(__func__); }
    void TokenDoublerPackPurchase(TokenDoublerPackType, ICurrency) override { Note(__func__); }
    void TokenDoublerPassPurchase(TokenDoublerPassType, ICurrency, int, int) override { Note(__func__); }
    void WinStreakShieldPurchase(HardCcy) override { Note(__func__); }
    void InterstitialAdWatched(AdPlacement) override { Note(__func__); }
    void PerformanceBonusPromptAccepted(int, int) override { Note(__func__); }
    void PerformanceBonusPromptRejected(int, int) override { Note(__func__); }
    void RewardAdCancelledByUser(AdPlacement) override { Note(__func__); }
    void RewardAdWatchedForCoins(AdPlacement, SoftCcy) override { Note(__func__); }
    void RewardAdWatchedForPerformanceBonus(AdPlacement) override { Note(__func__); }
    void RewardAdWatchedForTokenDoublerPass(AdPlacement, TokenDoublerPassType, int, int) override { Note(__func__); }
    void RewardAdWatchedForTokenDoublers(AdPlacement, int, int) override { Note(__func__); }
    void RewardAdWatchedForWinStreakShield(AdPlacement) override { Note(__func__); }
    void SpendEvaluationComplete(SpendProfile) override { Note(__func__); }
    void WinStreakEventExpired(int, int) override { Note(__func__); }

private:
    // The name has to be passed in by the caller, since __func__ used here would give "Note" each
    // time. The characters are copied into a string owned by the list.
    void Note(const char* operation) { Events.emplace_back(operation); }
};

} // namespace Quandrel::Games::Vtx
