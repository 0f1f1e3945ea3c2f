/*
 * Puts the backup's summary and the profile on this device into the same shape, so that the two
 * can be compared side by side, and attaches the three answers.
 */
#include "Presentation/Screens/Account_Found/Account_FoundModel.h"

#include "Domain.Static/Repos/LevelRepo.h"
#include "Domain/Profile/UserProfile.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::Account_Found {

Account_FoundModel Account_FoundModelBuilder::Build(const UserProfileCreateSummary::ExistingSummary& existing,
                                                    Action useCloudProfile, Action useLocalProfile, Action onCancel) const {
    // The actions are taken by value and moved on. Designated initialisers have to keep the order
    // in which the struct declares its fields.
    return {.UseCloudProfile = std::move(useCloudProfile),
            .UseLocalProfile = std::move(useLocalProfile),
            .Cancel = std::move(onCancel),
            .CloudProfile = BuildCloudProfile(existing.ProfileSummary),
            .LocalProfile = BuildLocalProfile()};
}

Account_FoundModel::Profile Account_FoundModelBuilder::BuildCloudProfile(const UserProfileBackupSummary& backup) const {
    // The backup carries only a level number, so its league group is looked up in the repo.
    return {.Level = {Resolve<LevelRepo>()->LeagueGroupOf(backup.LevelNum), backup.LevelNum},
            .HardCcyBalance = backup.HardBalance,
            .Name = backup.Name,
            .SoftCcyBalance = backup.SoftBalance,
            .UpdateRequired = backup.UpgradeRequired};
}

Account_FoundModel::Profile Account_FoundModelBuilder::BuildLocalProfile() const {
    const auto profile = Profile();

    // `UpdateRequired` is left out and stays false: only a backup can ask for an update.
    return {.Level = {profile->Level().LeagueGroup, profile->Level().Number},
            .HardCcyBalance = profile->Wallet().Hard().Amount,
            .Name = profile->Name(),
            .SoftCcyBalance = profile->Wallet().Soft().Amount};
}

} // namespace Quandrel::Games::Vtx::Screens::Account_Found
