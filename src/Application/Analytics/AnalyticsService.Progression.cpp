/*
 * Reports matches, challenges, upgrades, rewards and season events. Each method reports to the
 * cloud inside Guard; LevelUp alone also tells the attribution service. Where currency is earned
 * or spent, that is reported before the event that describes the action. Two events list a value
 * per owned character and one a value per season challenge, so their parameter names and number
 * depend on the collections passed in.
 */
#include "Application/Analytics/AnalyticsService.h"

#include "Application/Analytics/AnalyticsTexts.h"
#include "Domain/Challenges/ActiveChallenge.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Values/Overloaded.h"

#include <fmt/format.h>

#include <utility>
#include <variant>

namespace Quandrel::Games::Vtx {

namespace {

// A fraction, not limited to 1: 3 of 4 gives 0.75 and 5 of 4 gives 1.25. A zero target gives 0
// instead of a division by zero. Both numbers are converted first, since whole-number division
// would turn 3 of 4 into 0.
float ProgressOf(const ActiveChallenge& challenge) {
    return challenge.Target == 0 ? 0 : static_cast<float>(challenge.Count) / static_cast<float>(challenge.Target);
}

/// How a character is named at the end of a parameter's name. Only the roster's are in lower case.
std::string SuffixOf(const InventoryCharacter& character) {
    // The suffix becomes part of parameter names in upgrade_character and open_powerPack, so a
    // change of spelling here starts a different parameter in both.
    return character.Id() == CharacterId::Coach ? EnumName(character.Id()) : AnalyticsText(character.Id());
}

} // namespace

void AnalyticsService::MatchStart(const std::string& matchId, bool arenaChanged, CharacterId p1CharacterId, int p1Rank,
                                  int p1Power, float p2BotRating, CharacterId p2CharacterId, int p2Power) {
    Guard(__func__, [&] {
        cloud->LogEvent("match_start", {
                                           {"match_arena_changed", arenaChanged},
                                           {"match_id", matchId},
                                           {"p1_character", p1CharacterId},
                                           {"p1_power", p1Power},
                                           {"p1_rank", p1Rank},
                                           {"p2_botRating", p2BotRating},
                                           {"p2_character", p2CharacterId},
                                           {"p2_power", p2Power},
                                       });
    });
}

void AnalyticsService::MatchComplete(const MatchResults& results, const MatchStanding& standing) {
    Guard(__func__, [&] {
        const auto& p1 = results.Player1;
        const auto& p2 = results.Player2;
        // The score is the margin, not player one's points: 11 to 7 gives 4, and losing 7 to 11
        // gives -4.
        cloud->LogEvent("post_score", {{"score", p1.PointsScored - p2.PointsScored}, {"character", p1.CharacterId}});
        cloud->LogEvent("match_complete", {
                                              {"duration_secs", RoundToInt(results.Duration.TotalSeconds())},
                                              {"league", standing.LeagueNum},
                                              {"match_id", results.MatchId},
                                              {"p1_character", p1.CharacterId},
                                              {"p1_balls_hit", p1.NumBallsHit},
                                              {"p1_points", p1.PointsScored},
                                              {"p1_points_pct", results.P1PointsScoredPct()},
                                              {"p1_power", p1.PowerLevel},
                                              {"p1_rank", standing.Rank},
                                              {"p1_skill", p1.SkillScore},
                                              {"p2_botRating", p2.BotRating},
                                              {"p2_character", p2.CharacterId},
                                              {"p2_points", p2.PointsScored},
                                              {"p2_power", p2.PowerLevel},
                                              {"tokens_available", standing.TokensAvailable},
                                              {"winner", standing.Winner},
                                          });
    });
}

void AnalyticsService::ChallengesExpired(const Challenges& dailyChallenges, int leagueNum) {
    Guard(__func__, [&] {
        // One event for each challenge, so an empty list sends nothing. A failure ends the loop,
        // as Guard is around the whole of it.
        for (const ActiveChallenge& challenge : dailyChallenges) {
            // Without a required character the parameter is still sent, as an empty text. The
            // progress is the fraction from ProgressOf, next to the count and target it comes
            // from.
            cloud->LogEvent("challenge_expired",
                            {
                                {"challenge", challenge.Id},
                                {"character", challenge.RequiredCharId ? AnalyticsText(*challenge.RequiredCharId) : ""},
                                {"count", challenge.Count},
                                {"is_locked", challenge.IsLocked},
                                {"league", leagueNum},
                                {"progress_pct", ProgressOf(challenge)},
                                {"reward", challenge.RewardTokenCount},
                                {"slot", challenge.Slot},
                                {"status", challenge.Status},
                                {"target", challenge.Target},
                            });
        }
    });
}

void AnalyticsService::CharacterUpgrade(const InventoryCharacter& character, SoftCcy price, const Characters& characters) {
    Guard(__func__, [&] {
        cloud->VirtualCurrencySpend(price, "upgrade_" + AnalyticsText(character.Id()), "upgrade_character");
        cloud->LevelUp(character.Id(), character.PowerLevel().Number);

        AnalyticsParameters parameters;
        // One place for the upgraded character and one for each in the list: five characters make
        // six entries.
        parameters.reserve(1 + characters.size());
        parameters.emplace_back("character", character.Id());
        for (const InventoryCharacter& owned : characters) {
            parameters.emplace_back("powerLevel_" + SuffixOf(owned), owned.PowerLevel().Number);
        }
        cloud->LogEvent("upgrade_character", std::move(parameters));
    });
}

void AnalyticsService::LaunchPartyComplete(int eventDay) {
    Guard(__func__, [&] { cloud->LogEvent("launchParty_complete", {{"value", eventDay}}); });
}

void AnalyticsService::LaunchPartyReward(CharacterId characterId) {
    Guard(__func__, [&] { cloud->LogEvent("launchParty_reward", {{"value", characterId}}); });
}

void AnalyticsService::LevelUp(int levelNum, const std::optional<ILevelUpRewardSummary>& reward) {
    Guard(__func__, [&] {
        // Picks the report by the kind of reward. The exact types win over the generic branch,
        // which takes every other kind and needs a Delta to compile; a new reward without one must
        // get its own branch. An unlocked character is reported as reaching level 1.
        const auto logReward = Overloaded{
            [&](const CharLevelUpRewardSummary& unlocked) { cloud->LevelUp(unlocked.Character.Id, 1); },
            [](const PowerPackLevelUpRewardSummary&) {}, // Reported when it is opened.
            [&](const auto& currency) { cloud->VirtualCurrencyEarn(currency.Delta, "unlock_level"); },
        };
        // A level can come without a reward; its events below are sent all the same.
        if (reward) {
            std::visit(logReward, *reward);
        }

        // The level goes out as text here, 7 as "7", but as a number to the attribution service.
        cloud->LogEvent("level_start", {{"level_name", std::to_string(levelNum)}});
        cloud->LogEvent("unlock_level");
        attribution->LevelAchieved(levelNum);
    });
}

void AnalyticsService::PowerPackOpen(PowerPackOpenSite site, const OpenedPowerPackSummary& pack, const Characters& characters,
                                     std::optional<int> winStreakBonus) {
    Guard(__func__, [&] {
        // Generic because the three currencies need not share a type. The check for presence must
        // come before the amount is read, and a zero amount is not reported as earned.
        const auto logEarned = [&](const auto& currency) {
            if (currency && currency->Delta.Amount > 0) {
                cloud->VirtualCurrencyEarn(currency->Delta, "open_powerPack", AnalyticsText(site));
            }
        };
        logEarned(pack.FirmCcy);
        logEarned(pack.HardCcy);
        logEarned(pack.SoftCcy);

        AnalyticsParameters parameters;
        // Three places beyond the characters: site, item name and the optional bonus. With five
        // characters that is eight, of which one stays unused when there is no bonus.
        parameters.reserve(3 + characters.size());
        parameters.emplace_back("site", site);
        parameters.emplace_back("item_name", pack.PowerPackType);
        for (const InventoryCharacter& owned : characters) {
            parameters.emplace_back("powerPoints_balance_" + SuffixOf(owned), owned.PowerPointsCount());
        }
        // No bonus leaves the parameter out, whereas a bonus of 0 is sent as 0.
        if (winStreakBonus) {
            parameters.emplace_back("winStreak_bonus", *winStreakBonus);
        }
        cloud->LogEvent("open_powerPack", std::move(parameters));
    });
}

void AnalyticsService::RankUp(const Rank& rank, const SoftCcyUpdateSummary& reward, CharacterId characterId) {
    Guard(__func__, [&] {
        cloud->VirtualCurrencyEarn(reward.Delta, "unlock_rank");
        cloud->LogEvent("unlock_rank", {{"coins_count", reward.Delta.Amount}, {"character", characterId}, {"rank", rank.Number}});
    });
}

void AnalyticsService::SeasonStart(int seasonNum, bool wasVip) {
    Guard(__func__, [&] {
        // VipPurchase passes true for both flags; here the first is false whatever wasVip says, as
        // a new season starts without VIP.
        cloud->SetVipStatus(false, wasVip);
        cloud->LogEvent("season_start", {{"season", seasonNum}});
    });
}

void AnalyticsService::SkinEventCollect(SkinEventId eventId, CharacterId characterId, int eventDay) {
    Guard(__func__, [&] {
        cloud->LogEvent("skinEvent_collect", {{"event_id", eventId}, {"item_name", characterId}, {"duration_days", eventDay}});
    });
}

// Season day comes before season number, the reverse of VipPurchase. Both are int, so the compiler
// does not notice a swap.
void AnalyticsService::TierUp(int seasonDay, int seasonNum, int tierNum, const Challenges& seasonChallenges) {
    Guard(__func__, [&] {
        AnalyticsParameters parameters;
        parameters.reserve(3 + seasonChallenges.size());
        parameters.emplace_back("season", seasonNum);
        parameters.emplace_back("season_day", seasonDay);
        parameters.emplace_back("tier", tierNum);
        for (const ActiveChallenge& challenge : seasonChallenges) {
            // Named by slot rather than by position in the list: slot 2 gives season_challenge_2.
            // Two challenges in one slot would share a name, so the slots have to differ.
            parameters.emplace_back(fmt::format("season_challenge_{}", challenge.Slot), ProgressOf(challenge));
        }
        cloud->LogEvent("unlock_tier", std::move(parameters));
    });
}

void AnalyticsService::TrophiesReset(int seasonNum) {
    Guard(__func__, [&] { cloud->LogEvent("reset_trophies", {{"season", seasonNum}}); });
}

void AnalyticsService::WinStreakEventExpired(int maxWinStreak, int resetCount) {
    Guard(__func__, [&] { cloud->LogEvent("winStreakEvent_expired", {{"max", maxWinStreak}, {"count", resetCount}}); });
}

} // namespace Quandrel::Games::Vtx
