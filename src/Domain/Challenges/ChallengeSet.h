#pragma once

#include "Domain/Challenges/ActiveChallenge.h"
#include "Domain/ModelBase.h"
#include "Quandrel.Core/Lifetime/Frozen.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

/// What the daily and the season challenges have in common: challenges in slot order that progress and pay out.
class ChallengeSet : public ModelBase {
public:
    const std::vector<ActiveChallenge>& Actives() const { return *actives; }
    /// The challenges as they are now, sharing what the last state did when none has changed since.
    const Frozen<std::vector<ActiveChallenge>>& State() const { return actives; }
    std::vector<ActiveChallenge> AllPendingCollection() const;
    std::vector<ActiveChallenge> Unfinished() const;

    /// Throws `ActiveChallengeNotFoundException` for an id that is not in the set.
    const ActiveChallenge& GetActiveChallenge(std::string_view challengeId) const;
    const ActiveChallenge* TryGetActiveChallenge(std::string_view challengeId) const;

    /// Nothing for an unknown or a finished challenge.
    std::optional<UpdateChallengeProgressSummary> TryUpdateProgress(std::string_view challengeId, int delta);

    /// Gives the collected challenge; its `RewardTokenCount` is now due.
    ActiveChallenge CollectReward(std::string_view challengeId);

protected:
    explicit ChallengeSet(Frozen<std::vector<ActiveChallenge>> actives) : actives(std::move(actives)) {}

    std::size_t IndexOf(std::string_view challengeId) const;

    /// Changed through `Edit`, so that the states made before keep theirs.
    Frozen<std::vector<ActiveChallenge>> actives;
};

using IChallenges = ChallengeSet;

} // namespace Quandrel::Games::Vtx
