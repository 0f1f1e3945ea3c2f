#pragma once

#include "Infrastructure/Storage/Dtos/Versions/LegacyProfile.h"

#include <string>

/// The steps from each profile version to the next. They hold their own copies of numbers and tables, because they must
/// go on doing what they did when the game's design changes.
namespace Quandrel::Games::Vtx::Infrastructure::Dtos {

inline constexpr auto MigrationLogTag = "UserProfileMigration";

/// What every step does first: throws when an essential part is missing, and starts any other missing part anew.
void CarrySectionsOver(LegacyProfile& profile);

/// Logs that a step had to do without a part of the record.
void ReportMissing(const std::string& step, const std::string& part);

// Each changes only what its version changed, and may count on the parts that CarrySectionsOver has checked.
void UserProfileDtoMigrator_v01_to_v02(LegacyProfile& profile);
void UserProfileDtoMigrator_v02_to_v03(LegacyProfile& profile);
void UserProfileDtoMigrator_v03_to_v04(LegacyProfile& profile);
void UserProfileDtoMigrator_v04_to_v05(LegacyProfile& profile);
void UserProfileDtoMigrator_v05_to_v06(LegacyProfile& profile);
void UserProfileDtoMigrator_v06_to_v07(LegacyProfile& profile);
void UserProfileDtoMigrator_v07_to_v08(LegacyProfile& profile);
void UserProfileDtoMigrator_v08_to_v09(LegacyProfile& profile);
void UserProfileDtoMigrator_v09_to_v10(LegacyProfile& profile);
void UserProfileDtoMigrator_v10_to_v11(LegacyProfile& profile);
void UserProfileDtoMigrator_v11_to_v12(LegacyProfile& profile);
void UserProfileDtoMigrator_v12_to_v13(LegacyProfile& profile);
void UserProfileDtoMigrator_v13_to_v14(LegacyProfile& profile);
void UserProfileDtoMigrator_v14_to_v15(LegacyProfile& profile);
void UserProfileDtoMigrator_v15_to_v16(LegacyProfile& profile);

} // namespace Quandrel::Games::Vtx::Infrastructure::Dtos
