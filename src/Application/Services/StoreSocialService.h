/*
 * Holds the state that both interfaces share: the current profile, and whether the adapter has
 * been started. Start only subscribes to character upgrades, while the profile and the sign-in
 * come through Initialise, a separate call.
 */
#pragma once

#include "Application/Services/StoreSocial.h"
#include "Domain.Static/Models/Achievement.h"
#include "Domain/Profile/UserProfile.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx {

class AchievementCalculator;
class AchievementRepo;

/// Mirrors the player's achievements to the platform's games service. No failure of that service reaches a caller.
class StoreSocialService final : public IStoreSocialService, public IAchievementReporter {
public:
    StoreSocialService(Ref<AchievementCalculator> calculator, Ref<AchievementRepo> achievementRepo, Ref<IMessageBus> messageBus,
                       Ref<IStoreSocialAdapter> adapter);

    void Start(const Ref<IScope>& scope) override;
    bool IsSignedIn() const override;
    void DisplayDashboard() override;
    void Initialise(const Ref<UserProfile>& profile) override;
    void ResetAllAchievements() override;

    void ReportComplete(const Achievement& achievement) override;
    void ReportSeasonUnlocked(int seasonNum) override;
    void UpdateAll() override;

private:
    // Runs unobserved after Initialise has returned, so it must let no exception out: nobody would
    // see it.
    Task<> InitialiseAdapter();
    void OnCharacterUpgraded();

    Ref<AchievementCalculator> calculator;
    Ref<AchievementRepo> achievementRepo;
    Ref<IMessageBus> messageBus;
    Ref<IStoreSocialAdapter> adapter;
    Ref<IQdLogger> logger = QdLog::GetForTag("StoreSocial");
    // Null until Initialise is called, so code that uses it has to test it first. A later
    // Initialise replaces it.
    Ref<UserProfile> userProfile;
    // Never set back to false, so one object starts the adapter at most once, even if that start
    // fails.
    bool signInRequested = false;
};

} // namespace Quandrel::Games::Vtx
