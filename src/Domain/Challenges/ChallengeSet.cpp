/*
 * Looks up, advances and pays out challenges in a list that earlier states may still share.
 * Changes go through Edit and are followed by Dirty, while lookups read the list without editing
 * it.
 */
#include "Domain/Challenges/ChallengeSet.h"

#include "Domain.Static/Repos/Lookup.h"
#include "Domain/DomainExceptions.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

// Locked challenges are included, as only the status is tested; CollectReward throws for those.
std::vector<ActiveChallenge> ChallengeSet::AllPendingCollection() const {
    return Lookup::Select(*actives, &ActiveChallenge::IsPendingCollection);
}

std::vector<ActiveChallenge> ChallengeSet::Unfinished() const {
    return Lookup::Select(*actives, &ActiveChallenge::CanProgress);
}

const ActiveChallenge& ChallengeSet::GetActiveChallenge(std::string_view challengeId) const {
    return (*actives)[IndexOf(challengeId)];
}

const ActiveChallenge* ChallengeSet::TryGetActiveChallenge(std::string_view challengeId) const {
    return Lookup::Find(*actives, &ActiveChallenge::Id, challengeId);
}

std::optional<UpdateChallengeProgressSummary> ChallengeSet::TryUpdateProgress(std::string_view challengeId, int delta) {
    // Looked at before it is edited, so that a challenge that cannot progress leaves the list shared.
    const ActiveChallenge* found = TryGetActiveChallenge(challengeId);
    if (!found || !found->CanProgress()) {
        return std::nullopt;
    }
    // The position is worked out before Edit, because the list edited may be a different copy from
    // the one `found` points into.
    const auto index = static_cast<std::size_t>(found - actives->data());
    ActiveChallenge& challenge = actives.Edit()[index];
    challenge.UpdateProgress(delta);

    Dirty();
    return UpdateChallengeProgressSummary{
        .Delta = delta,
        .Id = challenge.Id,
        .NewCount = challenge.Count,
        .Status = challenge.Status,
        .Target = challenge.Target,
    };
}

ActiveChallenge ChallengeSet::CollectReward(std::string_view challengeId) {
    ActiveChallenge& challenge = actives.Edit()[IndexOf(challengeId)];
    // Throws for a locked challenge or one not awaiting collection, in which case Dirty is not
    // reached.
    challenge.CollectReward();
    Dirty();
    return challenge;
}

// Gives a position, not a pointer, so the result can be applied to the list that Edit returns.
std::size_t ChallengeSet::IndexOf(std::string_view challengeId) const {
    const auto found = std::ranges::find(*actives, challengeId, &ActiveChallenge::Id);
    if (found == actives->end()) {
        throw ActiveChallengeNotFoundException(challengeId);
    }
    return static_cast<std::size_t>(found - actives->begin());
}

} // namespace Quandrel::Games::Vtx
