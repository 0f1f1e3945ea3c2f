/*
 * Works out from the live profile which of four first steps a new player still has to take, and
 * which character the screens should highlight or force. The four checks run through IsPending,
 * which turns a thrown error into a log entry and an answer of "not pending". The highlighting and
 * forcing answers build on the upgrade check and on ForcedCharacter, and a pending upgrade goes
 * before a forced choice. The use cases at the end each record one fact in the profile's history
 * and then save the profile.
 */
#include "Application/UseCases/Onboarding.h"

#include "Domain.Static/Consts.h"
#include "Domain.Static/Models/Season.h"
#include "Domain.Static/Models/SeasonTierReward.h"
#include "Domain.Static/Repos/SeasonRepo.h"
#include "Domain/Inventory/InventoryCharacter.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Logging/Arg.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>

namespace Quandrel::Games::Vtx {

namespace {

// The checks pass their work as a lambda so that the profile and repo lookups run inside the try.
// The arguments are taken by value, because the exception is added to them before logging.
bool IsPending(std::string_view step, const auto& query, Args args = {}) {
    try {
        return query();
    } catch (...) {
        args.push_back(Arg::Exception(std::current_exception()));
        QdLog::Error(fmt::format("Unable to determine if {} during onboarding.", step), args);
        return false;
    }
}

} // namespace

bool OnboardingStatus::IsTutorialMatchPending() const {
    return IsPending("the tutorial match is pending", [&] { return !Profile()->History().CompletedTutorial(); });
}

bool OnboardingStatus::IsFirstMatchWinPending() const {
    return IsPending("the first match win is pending", [&] { return Profile()->Stats().Won < 1; });
}

bool OnboardingStatus::IsFirstPowerPackPendingCollection() const {
    return IsPending("the first power pack is pending collection", [&] {
        const auto profile = Profile();
        // The tier is looked up before the season number is compared, so a failed lookup answers
        // false in any season.
        const SeasonTier& firstTier = Resolve<ISeasonRepo>()->Item(1).GetTierByNum(1);
        return profile->SeasonNum() == 1 &&
               profile->GetSeasonTierRewardStatus(firstTier, SeasonRewardKind::Free) == SeasonTierRewardStatus::PendingCollection;
    });
}

bool OnboardingStatus::IsFirstCharacterPendingUpgrade() const {
    const auto canUpgrade = [&] {
        const auto profile = Profile();
        const InventoryCharacter& first = profile->Inventory().GetCharacterById(Consts::FirstChar);
        return first.PowerLevel().Number == 1 && first.UpgradeAvailable() &&
               profile->Wallet().CanAfford(first.PeekUpgrade().Cost);
    };
    return IsPending("the first character can be upgraded", canUpgrade, {CharacterArg(Consts::FirstChar)});
}

// This can turn from false back to true: with the first character still at power level 1, earning
// enough to pay for its upgrade makes that step pending again.
bool OnboardingStatus::IsIncomplete() const {
    return IsTutorialMatchPending() || IsFirstMatchWinPending() || IsFirstPowerPackPendingCollection() ||
           IsFirstCharacterPendingUpgrade();
}

std::optional<CharacterId> OnboardingStatus::CharacterToHighlight() const {
    return IsFirstCharacterPendingUpgrade() ? Consts::FirstChar : ForcedCharacter();
}

bool OnboardingStatus::ShouldForceCharacterSelectFor(std::optional<CharacterId> characterId) const {
    // An empty id is ruled out first, because ForcedCharacter() is also empty when nothing is
    // forced, and two empty optionals compare equal.
    return characterId && !IsFirstCharacterPendingUpgrade() && ForcedCharacter() == characterId;
}

bool OnboardingStatus::ShouldHighlightUpgradeFor(CharacterId characterId) const {
    return characterId == Consts::FirstChar && IsFirstCharacterPendingUpgrade();
}

void OnboardingStatus::CharacterSelectorOpened() {
    // While the upgrade is pending nothing is recorded, so the forced choice is kept for a later
    // opening.
    if (!IsFirstCharacterPendingUpgrade() && !Profile()->History().ForcedCharacterSelect()) {
        Use<AppForcesCharacterSelect>()->Execute();
    }
}

std::optional<CharacterId> OnboardingStatus::ForcedCharacter() const {
    const auto profile = Profile();
    const auto& characters = profile->Inventory().Characters();
    // The size test must stay ahead of characters[1]. With exactly two characters and the first
    // selected, the second is forced; with one or three, none is.
    if (profile->History().ForcedCharacterSelect() || characters.size() != 2 || characters[1] == profile->SelectedCharacter()) {
        return std::nullopt;
    }
    return characters[1].Id();
}

void AppForcesCharacterSelect::Execute() {
    Profile()->History().CharacterSelectForced();
    Profile()->Save();
}

void UserCompletesTutorial::Execute() {
    Profile()->History().TutorialCompleted();
    Profile()->Save();
}

void UserDismissesCharacterSelectRankInfo::Execute() {
    Profile()->History().CharacterSelectRankInfoDismissed();
    Profile()->Save();
}

} // namespace Quandrel::Games::Vtx
