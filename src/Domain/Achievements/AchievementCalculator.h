#pragma once

#include "Domain.Static/Models/Achievement.h"
#include "Domain.Static/Repos/AchievementRepo.h"
#include "Domain.Static/Repos/CharacterRepo.h"
#include "Domain/Achievements/ActiveAchievement.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx {

class UserProfile;

/// Works out achievement progress from the profile. A failure is logged and gives an empty result.
class AchievementCalculator : public virtual Object {
public:
    AchievementCalculator(Ref<IAchievementRepo> achievementRepo, Ref<ICharacterRepo> characterRepo);

    ActiveAchievements CalculateFor_All(const UserProfile& profile) const;

    /// The incomplete achievements that a match can advance.
    std::vector<ActiveAchievement> CalculateFor_MatchStart(const UserProfile& profile) const;

    std::optional<ActiveAchievement> Calculate_ForCharacterUpgraded(const UserProfile& profile) const;

private:
    /// Nothing, after a warning, for an achievement without a rule.
    std::optional<ActiveAchievement> Create(const UserProfile& profile, const Achievement& achievement) const;
    std::optional<bool> IsEarned(const UserProfile& profile, std::string_view id) const;
    bool HasMaxedEveryCharacter(const UserProfile& profile) const;

    Ref<IAchievementRepo> achievementRepo;
    Ref<ICharacterRepo> characterRepo;
};

using IAchievementCalculator = AchievementCalculator;

} // namespace Quandrel::Games::Vtx
