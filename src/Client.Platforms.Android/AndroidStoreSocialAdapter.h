#pragma once

#include "Application/Services/StoreSocial.h"
#include "Client.Platforms.Android/AcknowledgedAchievements.h"
#include "Client.Platforms.Android/GamesServiceSdk.h"

#include <memory>
#include <vector>

namespace Quandrel::Games::Vtx::Android {

/// Reports achievements to the store's games service. The outcome of a report is logged, and one that the service took is
/// not sent again until the player signs in anew.
class AndroidStoreSocialAdapter final : public IStoreSocialAdapter {
public:
    explicit AndroidStoreSocialAdapter(const Ref<IGamesServiceSdk>& sdk);

    bool IsSignedIn() const override { return instance && instance->IsAuthenticated(); }
    void AchievementCompleted(const Achievement& achievement) override;
    void AchievementsCompleted(const std::vector<ActiveAchievement>& achievements) override;
    void AchievementProgressed(const Achievement& achievement, int progress) override;
    void AchievementsProgressed(const std::vector<ActiveAchievement>& achievements) override;
    void DisplayDashboard() override { Sdk().ShowAchievements(); }
    Task<> Initialise() override;
    void ResetAllAchievements() override {} // This games service cannot.
    Task<> SignIn() override;

private:
    /// Throws when the service could not be set up, for the caller to log.
    IGamesServiceSdk& Sdk() const;

    Ref<IGamesServiceSdk> instance; ///< Null when the service could not be set up.
    /// Of the latest sign-in; an answer to a report from before it goes to the one it was made in.
    std::shared_ptr<AcknowledgedAchievements> acknowledged = std::make_shared<AcknowledgedAchievements>();
};

} // namespace Quandrel::Games::Vtx::Android
