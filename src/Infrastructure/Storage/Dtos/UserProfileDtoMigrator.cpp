/*
 * Walks an old record up to the current version by applying one converter after another to a
 * single working copy. Before each converter runs, the sections it relies on are checked or
 * renewed, and the version held in the copy selects the next converter. An exception at any step
 * ends the whole walk, so a half-converted record is never returned.
 */
#include "Infrastructure/Storage/Dtos/UserProfileDtoMigrator.h"

#include "Infrastructure/Storage/Dtos/Versions/Converters.h"
#include "Infrastructure/Storage/Dtos/Versions/LegacyUserProfileDto.h"
#include "Quandrel.Core/Diagnostics/TypeName.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <array>

namespace Quandrel::Games::Vtx::Infrastructure {

namespace {

using namespace Dtos;

/// The converter from version N is at N - 1.
constexpr std::array Converters{
    UserProfileDtoMigrator_v01_to_v02, UserProfileDtoMigrator_v02_to_v03, UserProfileDtoMigrator_v03_to_v04,
    UserProfileDtoMigrator_v04_to_v05, UserProfileDtoMigrator_v05_to_v06, UserProfileDtoMigrator_v06_to_v07,
    UserProfileDtoMigrator_v07_to_v08, UserProfileDtoMigrator_v08_to_v09, UserProfileDtoMigrator_v09_to_v10,
    UserProfileDtoMigrator_v10_to_v11, UserProfileDtoMigrator_v11_to_v12, UserProfileDtoMigrator_v12_to_v13,
    UserProfileDtoMigrator_v13_to_v14, UserProfileDtoMigrator_v14_to_v15, UserProfileDtoMigrator_v15_to_v16,
};
// Raising Version to 17 without adding a sixteenth converter stops the build here.
static_assert(Converters.size() == UserProfileDto_v16::Version - 1, "Every old version needs a converter.");

void ConvertToNextVersion(LegacyProfile& profile) {
    const auto logger = QdLog::GetForTag(MigrationLogTag);
    const std::string name = Format("UserProfileDtoMigrator_v{0:00}_to_v{1:00}", profile.Version, profile.Version + 1);
    try {
        logger->Info("Starting migration: " + name);
        // Has to run before the converter, which dereferences optional sections without testing
        // them.
        CarrySectionsOver(profile);
        // A version 3 profile takes index 2, the converter from v03 to v04.
        Converters.at(static_cast<std::size_t>(profile.Version - 1))(profile);
        // Moves on only after the converter has succeeded, and brings the loop in Migrate closer
        // to its end.
        ++profile.Version;
        logger->Info("Migration complete: " + name);
    } catch (const std::exception&) {
        logger->Error("Error in " + name + ".", std::current_exception());
        throw;
    }
}

} // namespace

Ref<UserProfileDto_v16> UserProfileDtoMigrator::Migrate(const Ref<IVersionedUserProfileDto>& dto) const {
    if (const auto current = dto.As<UserProfileDto_v16>()) {
        return current;
    }

    const auto legacy = dto.As<LegacyUserProfileDto>();
    if (!legacy) {
        // Taken as a reference to the object so that typeid gives its dynamic type, not that of
        // the handle.
        const IVersionedUserProfileDto& unknown = *dto;
        QdLog::Error(
            "Unable to load UserProfile. The DTO migration has completed but the final DTO is not at the latest version.",
            {Arg::Int("app_max_profile_version", UserProfileDto_v16::Version),
             Arg::Int("dto_profile_version", unknown.ProfileVersion()), Arg::String("dto_type", FullNameOf(typeid(unknown)))});
        throw UnsupportedUserProfileVersion(unknown.ProfileVersion(), UserProfileDto_v16::Version);
    }

    LegacyProfile profile = legacy->Sections();
    while (profile.Version < UserProfileDto_v16::Version) {
        ConvertToNextVersion(profile);
    }
    profile.AppVersion = appVersion;
    // Moves just the ProfileSections part into the new record, so fields that only LegacyProfile
    // has are dropped. The app version must be set before this.
    return Make<UserProfileDto_v16>(static_cast<ProfileSections&&>(profile));
}

} // namespace Quandrel::Games::Vtx::Infrastructure
