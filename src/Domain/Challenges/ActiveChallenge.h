#pragma once

#include "Core/Currency.h"
#include "Core/Ids.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

enum class ChallengeStatus { None = 0, InProgress = 1, PendingCollection = 2, Collected = 3 };
BOOST_DESCRIBE_ENUM(ChallengeStatus, None, InProgress, PendingCollection, Collected)

enum class ChallengeType { Standard = 0, Vip = 1, RewardAd = 2 };
BOOST_DESCRIBE_ENUM(ChallengeType, Standard, Vip, RewardAd)

/// A daily or season challenge that the player has been set, with its progress.
struct ActiveChallenge {
    std::string Id;
    int Slot = 0; ///< 1 to 6.
    ChallengeStatus Status = ChallengeStatus::None;
    ChallengeType Type = ChallengeType::Standard;
    bool IsLocked = false; ///< It still makes progress, but must be unlocked with gems before it pays.
    int Count = 0;
    int Target = 0;
    int RewardTokenCount = 0;
    bool InMatch = true; ///< Its progress is made during matches.
    std::optional<HardCcy> Cost;
    std::optional<CharacterId> RequiredCharId;

    bool IsBonus() const { return Slot > 3; }
    bool IsPendingCollection() const { return Status == ChallengeStatus::PendingCollection; }
    bool CanProgress() const { return Status == ChallengeStatus::None || Status == ChallengeStatus::InProgress; }

    /// False once the target has been reached.
    bool UpdateProgress(int delta);

    /// Throws unless the challenge is unlocked and waits for collection.
    void CollectReward();

    bool operator==(const ActiveChallenge&) const = default;
};

using IReadonlyActiveChallenge = ActiveChallenge;

struct UpdateChallengeProgressSummary {
    int Delta = 0;
    std::string Id;
    int NewCount = 0;
    ChallengeStatus Status = ChallengeStatus::None;
    int Target = 0;
};

} // namespace Quandrel::Games::Vtx
