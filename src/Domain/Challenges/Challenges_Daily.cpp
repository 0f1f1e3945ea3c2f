/*
 * Draws the day's challenges from one pool per slot, swaps the extra sixth entry as VIP status
 * changes, and converts the challenges and pools to and from the stored state. Both lists are tied
 * to slots by position: slot 1 sits at index 0, and the extra entry comes last. StartNewDay builds
 * the whole list, while the two VIP methods replace only its tail. The private methods that append
 * the extra entry leave the call to Dirty() to their callers.
 */
#include "Domain/Challenges/Challenges_Daily.h"

#include "Domain.Static/Consts.h"
#include "Domain.Static/Generated/ChallengeId.h"
#include "Domain.Static/Models/Challenge.h"
#include "Domain.Static/Repos/Lookup.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Logging/TryOrLog.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr int CharacterSlot = 2;
// The VIP challenge is drawn from this slot's pool but is filed under ExtraSlot.
constexpr int VipPoolSlot = 4;
constexpr int ExtraSlot = 6;

} // namespace

Challenges_Daily::Challenges_Daily(Ref<IChallengeRepo_Daily> repo, const DailyChallengesState& state)
    : ChallengeSet(state.Actives), repo(std::move(repo)) {
    for (const std::string& keys : state.Pools) {
        AddPool(keys);
    }
}

DailyChallengesState Challenges_Daily::CreateForFtue(int leagueNum, std::span<const InventoryCharacter> characters,
                                                     const Ref<IChallengeRepo_Daily>& repo) {
    DailyChallengesState state;
    for (int slot = 1; slot <= Consts::NumChallengeSlots; ++slot) {
        state.Pools.push_back(ChallengePool::CreateForFtue(slot, leagueNum, characters, repo).Keys());
    }
    return state;
}

// `characters` must not be empty, because the result of min_element is dereferenced. Standings
// compare by trophies first and power level second: of (10, 3), (10, 2) and (12, 1) the lowest is
// (10, 2). Characters that tie for the lowest standing are collected, and one of them is picked at
// random.
CharacterId Challenges_Daily::GetCharacterInMostNeedOfTrophies(std::span<const InventoryCharacter> characters) {
    const auto standing = [](const InventoryCharacter& character) {
        return std::pair(character.TrophyCount(), character.PowerLevel().Number);
    };
    const auto lowest = standing(*std::ranges::min_element(characters, {}, standing));

    std::vector<CharacterId> neediest;
    for (const InventoryCharacter& character : characters) {
        if (standing(character) == lowest) {
            neediest.push_back(character.Id());
        }
    }
    return PickRandom(neediest);
}

DailyChallengesState Challenges_Daily::State() const {
    return {.Actives = ChallengeSet::State(), .Pools = ToArrayOf(pools, &ChallengePool::Keys)};
}

std::vector<ActiveChallenge> Challenges_Daily::BonusesPendingCollection() const {
    return Lookup::Select(AllPendingCollection(), &ActiveChallenge::IsBonus);
}

const ActiveChallenge& Challenges_Daily::GetWithRequiredChar() const {
    return actives->at(CharacterSlot - 1);
}

CharacterId Challenges_Daily::GetRequiredChar() const {
    return GetWithRequiredChar().RequiredCharId.value_or(Consts::FirstChar);
}

void Challenges_Daily::StartNewDay(const ChallengeDraw& draw, bool isVip, bool canWatchRewardAd) {
    Dirty();

    // Slots 2 and 3 have one challenge each, so there is nothing to avoid it with.
    const ChallengeDraw anyChallenge{.LeagueNum = draw.LeagueNum, .Characters = draw.Characters};
    // Replacing the whole list also drops yesterday's extra entry. This has to come before
    // AddVipChallenge, which reads the new slot 4 challenge.
    actives = std::vector{DrawFrom(1, draw), DrawFrom(2, anyChallenge), DrawFrom(3, anyChallenge), DrawFrom(4, draw),
                          DrawFrom(5, draw)};
    actives.Edit()[CharacterSlot - 1].RequiredCharId = GetCharacterInMostNeedOfTrophies(draw.Characters);

    if (isVip) {
        AddVipChallenge(draw);
    } else if (canWatchRewardAd) {
        AddWatchRewardAdsChallenge();
    }
}

void Challenges_Daily::SeasonVipPurchased(const ChallengeDraw& draw) {
    ClearExtraSlot();
    AddVipChallenge(draw);
}

void Challenges_Daily::SeasonVipExpired(bool canWatchRewardAd) {
    ClearExtraSlot();
    if (canWatchRewardAd) {
        AddWatchRewardAdsChallenge();
    }
}

ActiveChallenge Challenges_Daily::Unlock(std::string_view challengeId) {
    const std::size_t index = IndexOf(challengeId);
    // A challenge that is already open is returned as it stands, without a call to Dirty().
    if ((*actives)[index].IsLocked) {
        Dirty();
        actives.Edit()[index].IsLocked = false;
    }
    return (*actives)[index];
}

void Challenges_Daily::AddPool(std::string keys) {
    // The size before insertion gives the slot: with three pools present, the next one belongs to
    // slot 4.
    pools.emplace_back(static_cast<int>(pools.size()) + 1, std::move(keys), repo);
}

ActiveChallenge Challenges_Daily::DrawFrom(int slot, const ChallengeDraw& draw) {
    // A stored profile may hold fewer pools than there are slots.
    while (std::ssize(pools) < slot) {
        AddPool("");
    }

    const Challenge_Daily& challenge = pools[slot - 1].Get(draw.LeagueNum, draw.Characters, draw.IdsToAvoid);
    return {
        .Id = challenge.Id,
        .Slot = slot,
        .IsLocked = challenge.IsBonus(),
        .Target = challenge.GetTargetForLeague(draw.LeagueNum),
        .RewardTokenCount = challenge.RewardTokenCount,
        .Cost = challenge.Cost,
    };
}

void Challenges_Daily::AddVipChallenge(ChallengeDraw draw) {
    TryOrLog("Unable to add VIP challenge to Challenges_Daily.", [&] {
        // The VIP challenge shares a pool with slot 4, so today's slot 4 challenge is added to
        // those to avoid. `draw` is a copy, which leaves the caller's list alone. at() throws when
        // the day has fewer than four challenges; the new entry is appended last, so a failed draw
        // adds nothing.
        draw.IdsToAvoid.push_back(actives->at(VipPoolSlot - 1).Id);

        ActiveChallenge challenge = DrawFrom(VipPoolSlot, draw);
        challenge.Slot = ExtraSlot;
        challenge.Type = ChallengeType::Vip;
        challenge.IsLocked = false;
        challenge.Cost.reset();
        actives.Edit().push_back(std::move(challenge));
    });
}

// This challenge comes from no pool, so it needs neither league nor characters, and
// SeasonVipExpired can do without a draw.
void Challenges_Daily::AddWatchRewardAdsChallenge() {
    actives.Edit().push_back({
        .Id = ChallengeId::watch_reward_ads,
        .Slot = ExtraSlot,
        .Type = ChallengeType::RewardAd,
        .Target = 3,
        .RewardTokenCount = 20,
        .InMatch = false,
    });
}

// Dirty() runs even when there is nothing to cut, since the callers may append next. The size
// check keeps resize() from padding a shorter list, such as the empty one before the first game
// day, with default challenges.
void Challenges_Daily::ClearExtraSlot() {
    Dirty();
    if (std::ssize(*actives) > Consts::NumChallengeSlots) {
        actives.Edit().resize(Consts::NumChallengeSlots);
    }
}

} // namespace Quandrel::Games::Vtx
