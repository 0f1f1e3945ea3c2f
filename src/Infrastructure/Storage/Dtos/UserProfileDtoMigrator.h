#pragma once

#include "Infrastructure/Storage/Dtos/UserProfileDto.h"

namespace Quandrel::Games::Vtx::Infrastructure {

/// Brings a stored record to the current version, one version at a time.
class UserProfileDtoMigrator final : public Object {
public:
    /// Converted records are stamped with this version of the app.
    explicit UserProfileDtoMigrator(QdVersion appVersion) : appVersion(appVersion) {}

    /// A record that is current already is returned itself; an older one is left unchanged.
    /// Throws what a step throws, and UnsupportedUserProfileVersion for a record that no chain of steps leads from.
    Ref<UserProfileDto_v16> Migrate(const Ref<IVersionedUserProfileDto>& dto) const;

private:
    QdVersion appVersion;
};

using IUserProfileDtoMigrator = UserProfileDtoMigrator;

} // namespace Quandrel::Games::Vtx::Infrastructure
