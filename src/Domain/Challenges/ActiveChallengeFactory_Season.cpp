/*
 * Builds a season's challenges so that each slot from 1 to NumSlots is filled. Create sorts the
 * table's rows, turns them into challenges with the target for the league, and hands them to
 * Verify. Verify files them by slot and puts a fixed substitute wherever one is missing or
 * unusable. Verify and CreateSafeChallenge are static and use no repo, so they also work on a list
 * that did not come from Create.
 */
#include "Domain/Challenges/ActiveChallengeFactory_Season.h"

#include "Core/Ids.h"
#include "Domain.Static/Generated/ChallengeId.h"
#include "Domain.Static/Models/Challenge.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx {

namespace {

constexpr int NumSlots = 6;

struct SafeChallenge {
    std::string_view Id;
    int Target;
};

// Indexed by slot minus one, so the order matters: slot 2 gets win_match_as, the one entry that
// also needs a character.
constexpr std::array<SafeChallenge, NumSlots> SafeChallenges{{
    {ChallengeId::play_match, 30},
    {ChallengeId::win_match_as, 7},
    {ChallengeId::hit_chop_serve, 10},
    {ChallengeId::earn_boost, 15},
    {ChallengeId::win_point_pro_shot, 20},
    {ChallengeId::win_match_clean, 5},
}};

// Season 2 gives index 0, Marva, and season 11 gives index 9, Cho. Seasons outside that range,
// such as 1 or 12, fall back to Brody.
CharacterId SafeCharacter(int seasonNum) {
    using enum CharacterId;
    constexpr std::array FromSeason2{Marva, Brody, Sherman, Jiyu, Rune, Nana, Jatt, Kosmo, Romy, Cho};
    const int index = seasonNum - 2;
    return index >= 0 && index < std::ssize(FromSeason2) ? FromSeason2[index] : Brody;
}

bool IsUsable(const std::optional<ActiveChallenge>& challenge, int slot) {
    if (!challenge) {
        QdLog::Error(fmt::format("Missing ActiveChallenge for slot {}.", slot));
        return false;
    }
    // A win_match_as challenge names the character to win with, so without one it is treated like
    // a missing challenge.
    if (challenge->Id == ChallengeId::win_match_as && !challenge->RequiredCharId) {
        QdLog::Error(fmt::format("ActiveChallenge in slot {} has no RequiredCharId.", slot));
        return false;
    }
    return true;
}

} // namespace

std::vector<ActiveChallenge> ActiveChallengeFactory_Season::Create(int seasonNum, int leagueNum) const {
    auto rows = repo->GetForSeason(seasonNum);
    // Being stable, the sort keeps rows of the same slot in table order, and as Verify lets later
    // entries overwrite earlier ones, the last such row wins.
    std::ranges::stable_sort(rows, {}, &Challenge_Season::Slot);

    std::vector<ActiveChallenge> challenges;
    challenges.reserve(rows.size());
    for (const Challenge_Season& row : rows) {
        challenges.push_back({
            .Id = row.Id,
            .Slot = row.Slot,
            .Target = row.GetTargetForLeague(leagueNum),
            .RewardTokenCount = row.RewardTokenCount,
            .RequiredCharId = row.RequiredCharId,
        });
    }
    return Verify(seasonNum, challenges);
}

std::vector<ActiveChallenge> ActiveChallengeFactory_Season::Verify(int seasonNum, std::span<const ActiveChallenge> source) {
    std::array<std::optional<ActiveChallenge>, NumSlots> bySlot;
    for (const ActiveChallenge& challenge : source) {
        // Clamping keeps a bad slot from indexing outside the array: slot 0 is filed at index 0
        // and slot 9 at index 5.
        bySlot[std::clamp(challenge.Slot, 1, NumSlots) - 1] = challenge;
    }

    std::vector<ActiveChallenge> verified;
    for (int slot = 1; slot <= NumSlots; ++slot) {
        const auto& challenge = bySlot[slot - 1];
        verified.push_back(IsUsable(challenge, slot) ? *challenge : CreateSafeChallenge(seasonNum, slot));
    }
    return verified;
}

ActiveChallenge ActiveChallengeFactory_Season::CreateSafeChallenge(int seasonNum, int slot) {
    // Verify passes only valid slots, but this is public, so other callers get the nearest slot.
    slot = std::clamp(slot, 1, NumSlots);
    const SafeChallenge& safe = SafeChallenges[slot - 1];
    return {
        .Id = std::string(safe.Id),
        .Slot = slot,
        .Target = safe.Target,
        .RewardTokenCount = 50,
        .RequiredCharId = safe.Id == ChallengeId::win_match_as ? std::optional(SafeCharacter(seasonNum)) : std::nullopt,
    };
}

} // namespace Quandrel::Games::Vtx
