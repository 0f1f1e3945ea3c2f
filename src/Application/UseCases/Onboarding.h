#pragma once

#include "Application/UseCases/UseCaseBase.h"
#include "Core/Ids.h"

#include <optional>

namespace Quandrel::Games::Vtx {

/// Which of a new player's first steps are still pending, worked out from the live profile at each call.
/// A step that cannot be worked out is logged and counts as done.
class OnboardingStatus : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;

    bool IsTutorialMatchPending() const;
    bool IsFirstMatchWinPending() const;
    bool IsFirstPowerPackPendingCollection() const;
    bool IsFirstCharacterPendingUpgrade() const;
    bool IsIncomplete() const;
    bool IsComplete() const { return !IsIncomplete(); }

    std::optional<CharacterId> CharacterToHighlight() const;
    bool ShouldForceCharacterSelectFor(std::optional<CharacterId> characterId) const;
    bool ShouldHighlightUpgradeFor(CharacterId characterId) const;
    bool ShouldReturnToHomeScreenAfterUpgrading(CharacterId characterId) const { return ShouldHighlightUpgradeFor(characterId); }

    /// Uses up the one time that the player is made to pick their second character.
    void CharacterSelectorOpened();

private:
    std::optional<CharacterId> ForcedCharacter() const;
};

using IOnboardingStatus = OnboardingStatus;

class AppForcesCharacterSelect : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

class UserCompletesTutorial : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

class UserDismissesCharacterSelectRankInfo : public UseCaseBase {
public:
    using UseCaseBase::UseCaseBase;
    void Execute();
};

} // namespace Quandrel::Games::Vtx
