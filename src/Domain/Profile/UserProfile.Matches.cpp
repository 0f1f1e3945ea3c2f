/*
 * Takes the profile through a match by passing each event to the season, inventory, statistics,
 * win streak and offers, and gathering their answers into a summary for the caller. Preparing
 * selects the character, starting updates the counters, and a win or loss updates the season and
 * streak. Trophies arrive through a separate call, which compares the profile before and after and
 * pays for a new level or rank.
 */
#include "Domain/Profile/UserProfile.h"

#include "Domain.Static/Models/LevelReward.h"
#include "Domain.Static/Repos/Lookup.h"
#include "Domain/DomainExceptions.h"
#include "Domain/DomainMessages.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Values/Overloaded.h"

#include <variant>

namespace Quandrel::Games::Vtx {

PrepareMatchSummary UserProfile::PrepareMatch(std::optional<CharacterId> characterId) {
    season.PrepareMatch();
    if (characterId) {
        // Selection comes before the summary is built, and the summary asks for the selected
        // character again, because an id that is not owned selects another one. Without an id the
        // current selection stays.
        inventory.SelectCharacter(*characterId);
    }

    return {
        .DailyChallenges = Lookup::Select(dailyChallenges.Unfinished(), &ActiveChallenge::InMatch),
        .IsFtueMatch = Stats().Won == 0,
        .Name = Name(),
        .SeasonChallenges = season.Challenges().Unfinished(),
        .SelectedChar = SelectedCharacter(),
        .TotalTrophyCount = TrophyCount(),
        .Level = Level(),
    };
}

void UserProfile::StartMatch() {
    inventory.StartMatch();
    stats.StartMatch();
    winStreakEvent.StartMatch();
}

MatchWonSummary UserProfile::MatchWon(const MatchStatsUpdate& statsUpdate, int tokenAward) {
    // The season goes first because its result carries the tier to announce. No trophies are added
    // here, so the offer below is tried with the level as it stands at this call.
    const MatchWonSeasonUpdate seasonUpdate = season.MatchWon(tokenAward);
    AnnounceTier(seasonUpdate.Tier);
    stats.UpdateForWin(statsUpdate);
    offers.TryStartLocalOffer(Level().Number);
    return {.SeasonUpdate = seasonUpdate, .WinStreakUpdate = winStreakEvent.MatchWon()};
}

MatchLostSummary UserProfile::MatchLost(const MatchStatsUpdate& statsUpdate) {
    stats.UpdateForLoss(statsUpdate);
    // Braced initialisers run left to right, so the season handles the loss before the win streak
    // does.
    return {.SeasonUpdate = season.MatchLost(), .WinStreakUpdate = winStreakEvent.MatchLost()};
}

ReceiveTrophiesSummary UserProfile::ReceiveTrophies(CharacterId characterId, int trophyDelta) {
    // These must be read before the trophies are added, since the summary reports old and new
    // values side by side.
    const int oldLegendStatus = legendStatus;
    const int oldTrophyCount = TrophyCount();
    const Vtx::Milestone oldMilestone = Milestone();
    const Vtx::Level& oldLevel = Level();

    const auto received = inventory.TryAddTrophies(characterId, trophyDelta);
    if (!received) {
        throw CharacterNotFoundException(characterId);
    }

    const Vtx::Level& newLevel = Level();
    // Counts arrivals at the top level: gaining trophies while already there adds nothing.
    if (newLevel.IsMaxLevel && !oldLevel.IsMaxLevel) {
        legendStatus = SaturatingAdd(legendStatus, 1);
    }

    ReceiveTrophiesSummary summary{
        .CharRank = received->Rank,
        .CharTrophyCount = received->TrophyCount,
        .LegendStatus = {oldLegendStatus, legendStatus},
        .Milestone = {oldMilestone, Milestone()},
        .TrophyCount = {oldTrophyCount, TrophyCount()},
        .UserLevel = {oldLevel, newLevel},
    };
    // Only the level reached is paid: a jump from 3 to 5 pays the reward of 5. The summary's old
    // and new values are already fixed by then, and a rank reward can follow in the same call.
    if (newLevel > oldLevel) {
        summary.LevelUpReward = PayLevelReward(newLevel);
    }
    if (received->RankUpReward) {
        summary.RankUpReward = wallet.AddSoft(*received->RankUpReward, "Rank up");
    }
    return summary;
}

// `std::visit` needs one return type from every handler, hence the explicit `Paid`. The result is
// empty only when a character reward turns out to be owned already.
std::optional<ILevelUpRewardSummary> UserProfile::PayLevelReward(const Vtx::Level& level) {
    using Paid = std::optional<ILevelUpRewardSummary>;
    return std::visit(Overloaded{
                          [&](const CharLevelReward& reward) -> Paid { return UnlockCharacter(reward.Character, level); },
                          [&](const FirmCcyLevelReward& reward) -> Paid { return wallet.AddFirm(reward.Amount, "Level up"); },
                          [&](const HardCcyLevelReward& reward) -> Paid { return wallet.AddHard(reward.Amount, "Level up"); },
                          [&](const SoftCcyLevelReward& reward) -> Paid { return wallet.AddSoft(reward.Amount, "Level up"); },
                          [&](const PowerPackLevelReward& reward) -> Paid {
                              return OpenPowerPack(services->PowerPacks->Item(reward.PowerPack), "Level up reward");
                          },
                      },
                      level.Reward);
}

std::optional<ILevelUpRewardSummary> UserProfile::UnlockCharacter(CharacterId characterId, const Vtx::Level& level) {
    const InventoryCharacter* added = inventory.TryAddCharacter(characterId);
    // An owned character is logged and skipped, with no other reward in its place, and the
    // level-up still stands.
    if (!added) {
        QdLog::Warning(
            "Unable to reward user with new character. The character is already in the user's inventory.",
            {Arg::Enum("character", characterId), Arg::Int("level", level.Number), Arg::Int("trophyCount", TrophyCount())});
        return std::nullopt;
    }

    return CharLevelUpRewardSummary{
        .Character = added->Character(),
        .PowerLevel = added->PowerLevel(),
        .PowerPointsCount = added->PowerPointsCount(),
        .Rank = added->Rank(),
        .TrophyCount = added->TrophyCount(),
        .UpgradeAvailable = added->UpgradeAvailable(),
    };
}

void UserProfile::AnnounceTier(const UpdatedField<Vtx::SeasonTier>& tier) {
    // A win that leaves the tier as it was broadcasts nothing.
    if (tier.HasUpdated()) {
        services->Bus->Broadcast(UserSeasonTierUpdated{SeasonNum(), tier.NewValue});
    }
}

} // namespace Quandrel::Games::Vtx
