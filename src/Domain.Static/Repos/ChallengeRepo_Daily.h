#pragma once

#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Models/Challenge.h"
#include "Domain.Static/Repos/Repo.h"

#include <span>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Looks up the daily challenges. A table that could leave a slot unfillable is refused with AssertionFailedException.
class ChallengeRepo_Daily : public Repo<Challenge_Daily> {
public:
    explicit ChallengeRepo_Daily(std::span<const Challenge_Daily> rows = ChallengeData_Daily::All());

    static void AssertSlotIsInRange(int slot);

    const Challenge_Daily& FallbackChallenge() const { return *fallback; }
    /// An unknown key is logged and answered with the fallback challenge.
    const Challenge_Daily& GetByKey(char key) const;
    std::vector<Challenge_Daily> GetForSlot(int slot) const;

private:
    void CheckSlots() const;
    void CheckKeys() const;
    void CheckTargets() const;
    void CheckCharacterSlot() const;

    const Challenge_Daily* fallback;
};

using IChallengeRepo_Daily = ChallengeRepo_Daily;

} // namespace Quandrel::Games::Vtx
