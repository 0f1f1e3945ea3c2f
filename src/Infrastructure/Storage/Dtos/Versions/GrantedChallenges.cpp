/*
 * Builds season challenges and a VIP daily challenge for a profile under migration, from fixed
 * tables that pair each challenge id with one target per league. Both builders go through
 * CreateChallenge, which picks the target by the league that the inventory's trophies give. The
 * season's challenges must already be in the profile when the VIP challenge is made, because that
 * one avoids their ids. The profile is only read, and the results are returned.
 */
#include "Infrastructure/Storage/Dtos/Versions/GrantedChallenges.h"

#include "Core/Ids.h"
#include "Infrastructure/Storage/Dtos/Versions/Converters.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Quandrel::Games::Vtx::Infrastructure::Dtos {

namespace {

using LeagueTargets = std::array<int, 11>;

// One target per league, with league 1 at index 0.
struct ChallengeRow {
    std::string_view Id;
    LeagueTargets Targets;
};

constexpr LeagueTargets InEveryLeague(int target) {
    LeagueTargets targets{};
    targets.fill(target);
    return targets;
}

// clang-format off
constexpr std::array<ChallengeRow, 6> Season1Challenges{{
    {"play_match",         InEveryLeague(30)},
    {"win_match_as",       InEveryLeague(7)},
    {"hit_chop_serve",     InEveryLeague(10)},
    {"earn_boost",         InEveryLeague(15)},
    {"win_point_pro_shot", InEveryLeague(20)},
    {"win_match_clean",    InEveryLeague(5)},
}};

// The row order sets the slots, and win_match_as has to stay second here and in the season 1
// table, because CreateSeasonChallengesFor_v9 gives the required character to index 1.
constexpr std::array<ChallengeRow, 6> Season2PlusChallenges{{
    {"play_match",        InEveryLeague(100)},
    {"win_match_as",      InEveryLeague(21)},
    {"hit_perfect_drive", {100, 200, 300, 400, 500, 500, 500, 500, 500, 500, 500}},
    {"win_point_smash",   {100, 100,  70,  50,  50,  50,  50,  50,  50,  50,  50}},
    {"win_match_healthy", { 30,  30,  30,  30,  20,  20,  20,  20,  20,  20,  20}},
    {"win_match_clean",   InEveryLeague(10)},
}};

// The order is a priority: the first row whose id is not in use is taken.
constexpr ChallengeRow VipCandidates[] = {
    {"earn_boost",             {10, 25, 35, 35, 40, 45, 45, 40, 40, 35, 40}},
    {"hit_boosted_serves",     { 2,  3,  3,  4,  4,  4,  5,  5,  5,  5,  6}},
    {"win_match_healthy",      { 2,  2,  3,  3,  3,  3,  3,  3,  3,  3,  3}},
    {"win_point_boost",        { 6,  6,  8,  8, 10, 10, 10, 12, 12, 12, 16}},
    {"win_point_drive",        { 6,  6,  8,  8, 10, 10, 10, 12, 12, 12, 16}},
    {"win_point_fifth_ball",   { 2,  3,  3,  3,  4,  4,  4,  5,  5,  5,  6}},
    {"win_point_forced_error", { 4,  5,  5,  6,  7,  7,  8,  8,  8,  9, 11}},
    {"win_point_pro_shot",     {10, 15, 15, 15, 20, 20, 20, 25, 25, 25, 30}},
    {"win_point_smash",        { 4,  6,  8,  8,  8, 10, 10, 10, 10, 12, 14}},
    {"win_point_thirdball",    { 3,  4,  5,  5,  6,  6,  7,  7,  7,  7,  9}},
    {"win_point_winner",       {20, 25, 30, 30, 35, 40, 40, 45, 45, 45, 55}},
};
// clang-format on

/// From 1 to 11, by the trophies of all characters together.
std::size_t GetLeagueNum(const InventoryDto& inventory) {
    // The trophies at which leagues 2 to 11 begin; they must stay in ascending order for the
    // binary search below.
    constexpr std::int64_t PromotionTrophies[] = {12, 85, 202, 399, 672, 1045, 1485, 2039, 2690, 3468};
    std::int64_t trophies = 0;
    for (const InventoryCharacterDto& character : *inventory.Characters) {
        trophies += character.TrophyCount;
    }
    // upper_bound finds the first threshold above the total, so reaching a threshold exactly
    // already promotes: 84 trophies give index 1 and league 2, 85 give index 2 and league 3. From
    // 3468 on it returns the end, index 10, which is league 11.
    return 1 + static_cast<std::size_t>(std::ranges::upper_bound(PromotionTrophies, trophies) - PromotionTrophies);
}

// Season 2 maps to index 0, Marva, and season 11 to index 9, Cho. Season 1 and any number outside
// the table fall back to Brody.
CharacterId GetRequiredCharId(int seasonNumber) {
    using enum CharacterId;
    constexpr CharacterId FromSeason2[] = {Marva, Brody, Sherman, Jiyu, Rune, Nana, Jatt, Kosmo, Romy, Cho};
    return seasonNumber >= 2 && seasonNumber <= 11 ? FromSeason2[seasonNumber - 2] : Brody;
}

// Needs the inventory and its characters to be present. The league runs from 1 to 11, so taking 1
// off always gives a valid index into the targets.
ActiveChallengeDto CreateChallenge(const ChallengeRow& row, const ProfileSections& profile, int slot, int reward) {
    return {.Id = std::string(row.Id),
            .RewardTokenCount = reward,
            .Slot = slot,
            .TargetCount = row.Targets.at(GetLeagueNum(*profile.Inventory) - 1)};
}

} // namespace

// Slots run from 1 to 6 in table order. Every season but the first uses the second table and the
// higher reward.
std::vector<ActiveChallengeDto> CreateSeasonChallengesFor_v9(const ProfileSections& profile) {
    const int season = profile.Season->Number;
    auto challenges = ToArrayOf(season == 1 ? Season1Challenges : Season2PlusChallenges, [&](const ChallengeRow& row, int index) {
        return CreateChallenge(row, profile, index + 1, season == 1 ? 50 : 100);
    });
    challenges[1].RequiredCharId = static_cast<int>(GetRequiredCharId(season));
    return challenges;
}

std::optional<ActiveChallengeDto> Create_VipBonusChallenge(const ProfileSections& profile) {
    constexpr int VipSlot = 6;
    constexpr int VipReward = 40;
    constexpr int VipType = 1;

    // A challenge should not be offered twice at once, so the ids of the season's challenges and
    // of the daily one in slot 4 are ruled out.
    auto idsToAvoid = ToArrayOf(*profile.Season->Challenges, &ActiveChallengeDto::Id);
    if (const auto fourth = TryGetFirst(*profile.Challenges->Actives, [](const auto& daily) { return daily.Slot == 4; })) {
        idsToAvoid.push_back(fourth->Id);
    }

    // With the season 1 table in the profile, earn_boost is ruled out and hit_boosted_serves comes
    // next, unless slot 4 holds it; in league 3 its target is 3.
    const auto unused =
        TryGetFirst(VipCandidates, [&](const ChallengeRow& row) { return std::ranges::count(idsToAvoid, row.Id) == 0; });
    if (!unused) {
        QdLog::GetForTag(MigrationLogTag)->Warning("Unable to find an unused slot 4 Challenge for the new VIP Bonus Challenge.");
        return std::nullopt;
    }

    ActiveChallengeDto challenge = CreateChallenge(*unused, profile, VipSlot, VipReward);
    challenge.Type = VipType;
    return challenge;
}

} // namespace Quandrel::Games::Vtx::Infrastructure::Dtos
