#pragma once

#include "Infrastructure/Storage/Dtos/UserProfileDto.h"
#include "Quandrel.Core/Logging/IQdLogger.h"

#include <string_view>

namespace Quandrel::Games::Vtx::Infrastructure::UserProfileDtoDeserialiser {

/// Reads JSON as the record of the version that it names; null when it is no such record.
/// Throws only UnsupportedUserProfileVersion, for a version that is newer than this build.
Ref<UserProfileDto> Deserialise(std::string_view text, Ref<IQdLogger> logger = nullptr);

} // namespace Quandrel::Games::Vtx::Infrastructure::UserProfileDtoDeserialiser
