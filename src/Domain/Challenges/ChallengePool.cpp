/*
 * Deals challenges for one slot from a string of one-character keys, taking them from the front.
 * Get draws until a challenge is acceptable, Draw removes one key at a time, and Refill supplies a
 * new shuffled string once the old one is used up. The string is the only state that changes, so a
 * pool constructed with the same slot, repo and Keys() has the same cards left to draw.
 */
#include "Domain/Challenges/ChallengePool.h"

#include "Domain.Static/Models/Character.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Random/QdRandom.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

// Counts redraws after the first draw, so one Get makes at most 11 draws.
constexpr int MaxRedraws = 10;

/// Each shot may come from a different character.
bool CanPlay(const Challenge_Daily& challenge, std::span<const InventoryCharacter> characters) {
    // A shot that is not required passes at once; otherwise one character able to play it is
    // enough. With no characters at all, only challenges that require none of these shots pass.
    const auto meets = [&](bool isRequired, bool PowerAttributes::* canHit) {
        return !isRequired || std::ranges::any_of(characters, canHit, &InventoryCharacter::CurPowerAttributes);
    };
    return meets(challenge.RequiresChop, &PowerAttributes::CanChop) &&
           meets(challenge.RequiresChopServe, &PowerAttributes::CanChopServe) &&
           meets(challenge.RequiresFlip, &PowerAttributes::CanFlip) && meets(challenge.RequiresLoop, &PowerAttributes::CanLoop) &&
           meets(challenge.RequiresMegaChop, &PowerAttributes::CanMegaChop) &&
           meets(challenge.RequiresMegaLoop, &PowerAttributes::CanMegaLoop);
}

} // namespace

ChallengePool::ChallengePool(int slot, std::string keys, Ref<IChallengeRepo_Daily> repo)
    : slot(slot), keys(std::move(keys)), repo(std::move(repo)) {}

ChallengePool ChallengePool::CreateForFtue(int slot, int leagueNum, std::span<const InventoryCharacter> characters,
                                           Ref<IChallengeRepo_Daily> repo) {
    ChallengePool pool(slot, "", std::move(repo));
    pool.Refill(leagueNum, characters);
    // Draw takes from the front, so first-time keys are moved there. Both groups keep their
    // shuffled order: "abcd" with b and d first-time becomes "bdac".
    std::ranges::stable_partition(pool.keys, [&](char key) { return pool.repo->GetByKey(key).IsFtue; });
    return pool;
}

std::vector<Challenge_Daily> ChallengePool::GetUserCapableChallenges(int slot, int league,
                                                                     std::span<const InventoryCharacter> characters,
                                                                     const IChallengeRepo_Daily& repo) {
    auto challenges = repo.GetForSlot(slot);
    std::erase_if(challenges, [&](const Challenge_Daily& challenge) {
        // MaxLeague is inclusive: a challenge with MaxLeague 3 is kept in league 3 and dropped in
        // league 4.
        return challenge.MaxLeague < league || !CanPlay(challenge, characters);
    });

    // The fallback makes sure that Refill adds at least one key, which Draw relies on when it
    // reads the front.
    if (challenges.empty()) {
        QdLog::Error("Unable to find Challenges for ChallengePool.", {Arg::Int("league", league), Arg::Int("slot", slot)});
        challenges.push_back(repo.FallbackChallenge());
    }
    return challenges;
}

const Challenge_Daily& ChallengePool::Get(int leagueNum, std::span<const InventoryCharacter> characters,
                                          std::span<const std::string> idsToAvoid) {
    for (int redraws = 0;; ++redraws) {
        const Challenge_Daily& challenge = Draw(leagueNum, characters);
        // The loop header has no end condition, so the redraw limit is what stops it when every
        // draw is to be avoided. Rejected keys are not put back and stay out until the next
        // refill.
        if (redraws == MaxRedraws || std::ranges::count(idsToAvoid, challenge.Id) == 0) {
            return challenge;
        }
    }
}

const Challenge_Daily& ChallengePool::Draw(int leagueNum, std::span<const InventoryCharacter> characters) {
    // League and characters matter only here: keys already in the pool are not checked again when
    // either changes.
    if (keys.empty()) {
        Refill(leagueNum, characters);
    }

    const char key = keys.front();
    keys.erase(0, 1);
    return repo->GetByKey(key);
}

// Appends to the keys and then shuffles the whole string, so it expects an empty pool; otherwise
// keys still waiting would be mixed in.
void ChallengePool::Refill(int leagueNum, std::span<const InventoryCharacter> characters) {
    for (const Challenge_Daily& challenge : GetUserCapableChallenges(slot, leagueNum, characters, *repo)) {
        keys += challenge.Key;
    }
    QdRandom::Shuffle(keys);
}

} // namespace Quandrel::Games::Vtx
