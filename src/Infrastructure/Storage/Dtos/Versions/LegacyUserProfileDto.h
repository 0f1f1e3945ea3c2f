#pragma once

#include "Infrastructure/Storage/Dtos/UserProfileDto.h"
#include "Infrastructure/Storage/Dtos/Versions/LegacyProfile.h"

namespace Quandrel::Games::Vtx::Infrastructure {

/// A record that an earlier release wrote. Nothing makes a new one, so as JSON it is what it was read from.
class LegacyUserProfileDto final : public UserProfileDto {
public:
    LegacyUserProfileDto(int version, Json source);

    int ProfileVersion() const override { return profile.Version; }
    const Dtos::LegacyProfile& Sections() const override { return profile; }
    Json ToJson(Dates) const override { return source; }

private:
    Json source;
    Dtos::LegacyProfile profile;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
