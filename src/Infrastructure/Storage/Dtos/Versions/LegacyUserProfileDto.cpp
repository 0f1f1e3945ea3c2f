/*
 * Parses an older record into its sections and keeps the JSON it came from.
 */
#include "Infrastructure/Storage/Dtos/Versions/LegacyUserProfileDto.h"

#include "Quandrel.Core/Json/JsonConvert.h"

namespace Quandrel::Games::Vtx::Infrastructure {

LegacyUserProfileDto::LegacyUserProfileDto(int version, Json source) : source(std::move(source)) {
    // Must be set before parsing, because LegacyProfile::JsonFields compares it to choose which
    // members to read.
    profile.Version = version;
    PopulateFromJson(profile, this->source);
}

} // namespace Quandrel::Games::Vtx::Infrastructure
