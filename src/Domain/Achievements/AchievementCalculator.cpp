/*
 * Turns a profile into achievements with progress by looking each id up in constant rule tables.
 * Create tries the counters first, which give a running number, and then IsEarned, whose yes or no
 * becomes the full target or zero. The public calculations only choose which achievements go
 * through Create and what to keep of the results. No result is cached, so each call reflects the
 * profile as it is then.
 */
#include "Domain/Achievements/AchievementCalculator.h"

#include "Core/Ids.h"
#include "Domain.Static/Generated/AchievementId.h"
#include "Domain.Static/Models/Character.h"
#include "Domain.Static/Repos/Lookup.h"
#include "Domain/History/MatchStats.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Profile/Milestone.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Logging/TryOrLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

// Pairs an achievement id with what it is judged by; the table it sits in decides how Goal is
// read: as a statistic to fetch, a threshold to reach or a character to own.
template <class Value>
struct Rule {
    std::string_view Id;
    Value Goal;
};

// The pointer to member names the statistic to read, so several ids can share one. How much is
// needed is not stated here: it comes from the achievement's own Target.
constexpr Rule<int MatchStatsState::*> Counters[] = {
    {AchievementId::chopper, &MatchStatsState::ReturnsHit_Chop},
    {AchievementId::driver, &MatchStatsState::ReturnsHit_Drive},
    {AchievementId::flipper, &MatchStatsState::ReturnsHit_Flip},
    {AchievementId::looper, &MatchStatsState::ReturnsHit_Loop},
    {AchievementId::pusher, &MatchStatsState::ReturnsHit_Push},
    {AchievementId::smasher, &MatchStatsState::ReturnsHit_Smash},
    {AchievementId::hit_1k_balls, &MatchStatsState::BallsHit},
    {AchievementId::hit_10k_balls, &MatchStatsState::BallsHit},
    {AchievementId::perfect_three, &MatchStatsState::PerfectMatches},
    {AchievementId::win_10_matches, &MatchStatsState::Won},
    {AchievementId::win_100_matches, &MatchStatsState::Won},
    {AchievementId::win_500_matches, &MatchStatsState::Won},
    {AchievementId::win_1000_matches, &MatchStatsState::Won},
};

// Goals are lower bounds compared with >=, so the order of the Milestone values matters: a profile
// beyond one milestone has the earlier ones as well.
constexpr Rule<Milestone> Milestones[] = {
    {AchievementId::reach_league_pro, Milestone::Pros},
    {AchievementId::reach_league_golden, Milestone::Golden},
    {AchievementId::reach_legend, Milestone::Legend},
};

// Also lower bounds: a profile in season 5 has earned the achievements for seasons 2 to 5, but not
// the one for season 6.
constexpr Rule<int> Seasons[] = {
    {AchievementId::start_season_2, 2},   {AchievementId::start_season_3, 3}, {AchievementId::start_season_4, 4},
    {AchievementId::start_season_5, 5},   {AchievementId::start_season_6, 6}, {AchievementId::start_season_7, 7},
    {AchievementId::start_season_8, 8},   {AchievementId::start_season_9, 9}, {AchievementId::start_season_10, 10},
    {AchievementId::start_season_11, 11},
};

constexpr Rule<CharacterId> Unlocks[] = {
    {AchievementId::unlock_brody, CharacterId::Brody}, {AchievementId::unlock_sherman, CharacterId::Sherman},
    {AchievementId::unlock_jiyu, CharacterId::Jiyu},   {AchievementId::unlock_rune, CharacterId::Rune},
    {AchievementId::unlock_nana, CharacterId::Nana},   {AchievementId::unlock_jatt, CharacterId::Jatt},
    {AchievementId::unlock_kosmo, CharacterId::Kosmo}, {AchievementId::unlock_romy, CharacterId::Romy},
    {AchievementId::unlock_cho, CharacterId::Cho},
};

/// Only a match can tell that these have been earned, so the profile remembers them.
constexpr std::string_view MatchOnly[] = {AchievementId::phoenix, AchievementId::underdog, AchievementId::raw_victory,
                                          AchievementId::great_escape};

// The win counters and perfect_three have rules in Counters but are not listed here, so
// CalculateFor_MatchStart leaves them out. All the ids of MatchOnly are listed.
constexpr std::string_view TrackedInMatch[] = {
    AchievementId::chopper,       AchievementId::driver,       AchievementId::flipper, AchievementId::great_escape,
    AchievementId::hit_10k_balls, AchievementId::hit_1k_balls, AchievementId::looper,  AchievementId::phoenix,
    AchievementId::pusher,        AchievementId::raw_victory,  AchievementId::smasher, AchievementId::underdog,
};

// Taking the array by reference lets the compiler deduce its size. The result points into a
// constant table, so it stays valid, and it is null when the table lacks the id, which sends the
// caller on to its next check.
template <class Value, std::size_t Size>
const Rule<Value>* FindRule(const Rule<Value> (&rules)[Size], std::string_view id) {
    return Lookup::Find(rules, &Rule<Value>::Id, id);
}

} // namespace

AchievementCalculator::AchievementCalculator(Ref<IAchievementRepo> achievementRepo, Ref<ICharacterRepo> characterRepo)
    : achievementRepo(std::move(achievementRepo)), characterRepo(std::move(characterRepo)) {}

ActiveAchievements AchievementCalculator::CalculateFor_All(const UserProfile& profile) const {
    return TryOrLog("Unable to AchievementCalculator.CalculateFor_All.", [&] {
        // Room for every achievement in either list, so that neither moves the achievements it holds, names and ids
        // included, each time it grows.
        ActiveAchievements all;
        all.Complete.reserve(static_cast<std::size_t>(achievementRepo->Count()));
        all.Incomplete.reserve(static_cast<std::size_t>(achievementRepo->Count()));
        for (const Achievement& achievement : *achievementRepo) {
            // An achievement without a rule comes back empty and lands in neither list, so the two
            // lists together can be shorter than the repo.
            if (auto active = Create(profile, achievement)) {
                (active->IsComplete() ? all.Complete : all.Incomplete).push_back(std::move(*active));
            }
        }
        return all;
    });
}

std::vector<ActiveAchievement> AchievementCalculator::CalculateFor_MatchStart(const UserProfile& profile) const {
    return TryOrLog("Unable to AchievementCalculator.CalculateFor_MatchStart.", [&] {
        std::vector<ActiveAchievement> atStake;
        atStake.reserve(std::size(TrackedInMatch));
        for (const std::string_view id : TrackedInMatch) {
            // `active` is tested before it is dereferenced, and achievements already complete are
            // dropped because a match has nothing to add to them.
            if (auto active = Create(profile, achievementRepo->Item(id)); active && !active->IsComplete()) {
                atStake.push_back(std::move(*active));
            }
        }
        return atStake;
    });
}

// The achievement is returned whether or not it is complete, so the caller has to ask IsComplete.
std::optional<ActiveAchievement> AchievementCalculator::Calculate_ForCharacterUpgraded(const UserProfile& profile) const {
    return TryOrLog("Unable to AchievementCalculator.Calculate_ForCharacterUpgraded.",
                    [&] { return Create(profile, achievementRepo->Item(AchievementId::ultimate_tandle)); });
}

std::optional<ActiveAchievement> AchievementCalculator::Create(const UserProfile& profile, const Achievement& achievement) const {
    if (const auto* counter = FindRule(Counters, achievement.Id)) {
        // The arrow binds tighter than `.*`, so this reads the statistic that the rule names. With
        // BallsHit at 1200, both ball achievements get a progress of 1200 and each one's Target
        // decides whether it is complete.
        return ActiveAchievement::Create_Incremental(achievement, profile.Stats().*counter->Goal);
    }
    // This asks whether a rule exists, not whether the achievement is earned: a contained false
    // still yields an achievement, with zero progress.
    if (const auto isEarned = IsEarned(profile, achievement.Id)) {
        return ActiveAchievement::Create_Standard(achievement, *isEarned);
    }

    // The severity is checked first so that the message is formatted only when warnings are taken.
    if (QdLog::Takes(LogSeverity::Warning)) {
        QdLog::Warning(fmt::format("Unrecognised achievement ID '{}'.", achievement.Id));
    }
    return std::nullopt;
}

// Three answers are possible: earned, not yet earned, and no value for an id that has no rule
// here. Ids from Counters also get no value, which is why Create has to try that table first.
std::optional<bool> AchievementCalculator::IsEarned(const UserProfile& profile, std::string_view id) const {
    if (const auto* milestone = FindRule(Milestones, id)) {
        return profile.Milestone() >= milestone->Goal;
    }
    if (const auto* season = FindRule(Seasons, id)) {
        return profile.SeasonNum() >= season->Goal;
    }
    if (const auto* unlock = FindRule(Unlocks, id)) {
        return profile.Inventory().TryGetCharacterById(unlock->Goal) != nullptr;
    }
    // Reads the same statistic as perfect_three, but as a yes or no: the first perfect match earns
    // it.
    if (id == AchievementId::perfect_match) {
        return profile.Stats().PerfectMatches > 0;
    }
    if (id == AchievementId::ultimate_tandle) {
        return HasMaxedEveryCharacter(profile);
    }
    // Membership is checked before the profile is asked, so that an unknown id falls through to
    // "no rule" instead of passing for one not yet earned.
    if (std::ranges::count(MatchOnly, id) > 0) {
        return profile.HasAchievement(id);
    }
    return std::nullopt;
}

// Goes through the characters in the repo, not those owned, so one that the player lacks counts as
// not maxed. It stops at the first failure, and an empty repo would give true.
bool AchievementCalculator::HasMaxedEveryCharacter(const UserProfile& profile) const {
    return std::ranges::all_of(*characterRepo, [&](const Character& character) {
        const InventoryCharacter* owned = profile.Inventory().TryGetCharacterById(character.Id);
        return owned && owned->PowerLevel().IsMaxPowerLevel;
    });
}

} // namespace Quandrel::Games::Vtx
