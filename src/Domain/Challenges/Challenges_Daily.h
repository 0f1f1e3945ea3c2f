#pragma once

#include "Core/Currency.h"
#include "Core/Ids.h"
#include "Domain.Static/Repos/ChallengeRepo_Daily.h"
#include "Domain/Challenges/ActiveChallenge.h"
#include "Domain/Challenges/ChallengePool.h"
#include "Domain/Challenges/ChallengeSet.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Quandrel.Core/Lifetime/Frozen.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx {

struct DailyChallengesState {
    Frozen<std::vector<ActiveChallenge>> Actives;
    std::vector<std::string> Pools; ///< The keys of each slot's pool, from slot 1.

    bool operator==(const DailyChallengesState&) const = default;
};

/// Who a daily challenge is drawn for.
struct ChallengeDraw {
    int LeagueNum = 1;
    std::span<const InventoryCharacter> Characters;
    std::vector<std::string> IdsToAvoid; ///< The unfinished season challenges, which a day should not repeat.
};

/// The day's five challenges, and a sixth for VIP owners or for watching adverts.
class Challenges_Daily : public ChallengeSet {
public:
    Challenges_Daily(Ref<IChallengeRepo_Daily> repo, const DailyChallengesState& state);

    /// A new player's pools; the first game day fills the slots.
    static DailyChallengesState CreateForFtue(int leagueNum, std::span<const InventoryCharacter> characters,
                                              const Ref<IChallengeRepo_Daily>& repo);

    static CharacterId GetCharacterInMostNeedOfTrophies(std::span<const InventoryCharacter> characters);

    DailyChallengesState State() const;
    std::vector<ActiveChallenge> BonusesPendingCollection() const;
    std::optional<HardCcy> GetCost(std::string_view challengeId) const { return GetActiveChallenge(challengeId).Cost; }

    /// The challenge that must be played with a given character; throws before the first game day.
    const ActiveChallenge& GetWithRequiredChar() const;
    CharacterId GetRequiredChar() const;

    void StartNewDay(const ChallengeDraw& draw, bool isVip, bool canWatchRewardAd);
    void SeasonVipPurchased(const ChallengeDraw& draw);
    void SeasonVipExpired(bool canWatchRewardAd);
    ActiveChallenge Unlock(std::string_view challengeId);

private:
    void AddPool(std::string keys);
    ActiveChallenge DrawFrom(int slot, const ChallengeDraw& draw);
    void AddVipChallenge(ChallengeDraw draw);
    void AddWatchRewardAdsChallenge();
    void ClearExtraSlot();

    Ref<IChallengeRepo_Daily> repo;
    std::vector<ChallengePool> pools;
};

using IReadonlyChallenges_Daily = Challenges_Daily;

} // namespace Quandrel::Games::Vtx
