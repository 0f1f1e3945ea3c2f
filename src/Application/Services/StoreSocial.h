/*
 * Sets the contracts around the platform's games service: one interface for the game's use of it,
 * one for reporting achievements, and one adapter for the platform itself. StoreSocialService
 * implements the first two on top of the third.
 */
#pragma once

#include "Application/Services/RunningService.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <vector>

namespace Quandrel::Games::Vtx {

class UserProfile;
struct Achievement;
struct ActiveAchievement;

/// The game's link to the platform's games service.
class IStoreSocialService : public virtual IRunningService {
public:
    virtual bool IsSignedIn() const = 0;
    virtual void DisplayDashboard() = 0;
    // Supplies the profile that achievements are recorded in. Before this call a report goes to
    // the platform alone, and UpdateAll does nothing.
    virtual void Initialise(const Ref<UserProfile>& userProfile) = 0;
    virtual void ResetAllAchievements() = 0;
};

/// Records achievements in the profile and passes them on to the platform.
class IAchievementReporter : public virtual Object {
public:
    virtual void ReportComplete(const Achievement& achievement) = 0;
    virtual void ReportSeasonUnlocked(int seasonNum) = 0;
    virtual void UpdateAll() = 0;
};

/// The platform's games service.
class IStoreSocialAdapter : public virtual Object {
public:
    virtual bool IsSignedIn() const = 0;
    virtual void AchievementCompleted(const Achievement& achievement) = 0;
    virtual void AchievementsCompleted(const std::vector<ActiveAchievement>& achievements) = 0;
    virtual void AchievementProgressed(const Achievement& achievement, int progress) = 0;
    // UpdateAll passes only incomplete achievements that are incremental.
    virtual void AchievementsProgressed(const std::vector<ActiveAchievement>& achievements) = 0;
    virtual void DisplayDashboard() = 0;
    // May end in an OperationCanceledException, which StoreSocialService takes as the player
    // declining to sign in and does not log.
    virtual Task<> Initialise() = 0;
    virtual void ResetAllAchievements() = 0;
    virtual Task<> SignIn() = 0;
};

} // namespace Quandrel::Games::Vtx
