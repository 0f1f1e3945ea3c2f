/*
 * Moves a challenge from None or InProgress to PendingCollection as its count grows, and from
 * there to Collected when the reward is taken.
 */
#include "Domain/Challenges/ActiveChallenge.h"

#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Text/Enum.h"

#include <fmt/format.h>

namespace Quandrel::Games::Vtx {

bool ActiveChallenge::UpdateProgress(int delta) {
    if (!CanProgress()) {
        return false;
    }

    // The count may pass the target: 3 plus a delta of 4 against a target of 5 gives 7 and
    // PendingCollection.
    Count = SaturatingAdd(Count, delta);
    Status = Count < Target ? ChallengeStatus::InProgress : ChallengeStatus::PendingCollection;
    return true;
}

void ActiveChallenge::CollectReward() {
    // The lock is checked apart from the status, because a locked challenge can still reach
    // PendingCollection.
    if (IsLocked) {
        throw QdInvalidOperationException("Unable to collect reward for a locked ActiveChallenge.");
    }
    if (!IsPendingCollection()) {
        throw QdInvalidOperationException(
            fmt::format("Unable to collect reward for a ActiveChallenge with status: {}", EnumName(Status)));
    }
    Status = ChallengeStatus::Collected;
}

} // namespace Quandrel::Games::Vtx
