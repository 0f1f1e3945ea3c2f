#pragma once

#include "Application/Services/IUserProfileBackupService.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/BadgesModel.h"

#include <string>

namespace Quandrel::Games::Vtx::Screens::Account_Found {

/// The two profiles that the player has to choose between, and how the sign-in goes on after each answer.
struct Account_FoundModel {
    struct Profile {
        LevelCircleModel Level;
        int HardCcyBalance = 0;
        std::string Name;
        int SoftCcyBalance = 0;
        bool UpdateRequired = false;
    };

    Action UseCloudProfile;
    Action UseLocalProfile;
    Action Cancel;
    Profile CloudProfile;
    Profile LocalProfile;
};

class Account_FoundModelBuilder final : public ModelBuilder {
public:
    Account_FoundModel Build(const UserProfileCreateSummary::ExistingSummary& existing, Action useCloudProfile,
                             Action useLocalProfile, Action onCancel) const;

private:
    Account_FoundModel::Profile BuildCloudProfile(const UserProfileBackupSummary& backup) const;
    Account_FoundModel::Profile BuildLocalProfile() const;
};

} // namespace Quandrel::Games::Vtx::Screens::Account_Found
