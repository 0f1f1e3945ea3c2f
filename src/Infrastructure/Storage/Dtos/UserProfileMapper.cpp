/*
 * Maps in both directions by way of the profile's state, leaving the field work to the section
 * mapping functions. A failure is logged with the direction it happened in and then rethrown, so
 * callers still have to handle it.
 */
#include "Infrastructure/Storage/Dtos/UserProfileMapper.h"

#include "Domain/Profile/UserProfile.h"
#include "Infrastructure/Storage/Dtos/SectionMapping.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

UserProfileMapper::UserProfileMapper(Ref<ProfileServices> services, Ref<AchievementRepo> achievements, QdVersion appVersion)
    : services(std::move(services)), achievements(std::move(achievements)), appVersion(appVersion) {}

Ref<UserProfileDto_v16> UserProfileMapper::ToDto(const UserProfile& profile) const {
    try {
        // The app version comes from the constructor, not from the profile's state.
        return Make<UserProfileDto_v16>(Dtos::ToSections(profile.State(), appVersion));
    } catch (const std::exception&) {
        QdLog::Error("Unable to map UserProfile to DTO", std::current_exception());
        throw;
    }
}

Ref<UserProfile> UserProfileMapper::ToUserProfile(const UserProfileDto_v16& dto) const {
    try {
        // The achievements are dereferenced here, so they must not be null.
        return Make<UserProfile>(services, Dtos::ToState(dto.Sections(), *achievements));
    } catch (const std::exception&) {
        QdLog::Error("Unable to map DTO to UserProfile", std::current_exception());
        throw;
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure
