#pragma once

#include "Infrastructure/Storage/Dtos/UserProfileDto.h"

namespace Quandrel::Games::Vtx {
class AchievementRepo;
class UserProfile;
struct ProfileServices;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Infrastructure {

/// Converts between the live profile and the current stored record.
class UserProfileMapper final : public Object {
public:
    UserProfileMapper(Ref<ProfileServices> services, Ref<AchievementRepo> achievements, QdVersion appVersion);

    /// The record shares nothing with the profile, which may go on changing.
    Ref<UserProfileDto_v16> ToDto(const UserProfile& profile) const;

    /// Makes a clean profile, without storing it as the live one. Throws when the record lacks something essential or names
    /// a character, level or season that the game does not have.
    Ref<UserProfile> ToUserProfile(const UserProfileDto_v16& dto) const;

private:
    Ref<ProfileServices> services;
    Ref<AchievementRepo> achievements;
    QdVersion appVersion;
};

using IUserProfileMapper = UserProfileMapper;

} // namespace Quandrel::Games::Vtx::Infrastructure
