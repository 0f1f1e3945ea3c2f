/*
 * Turns a version 16 record into JSON and back, with the dates written either to the whole second
 * or in the default JSON format.
 */
#include "Infrastructure/Storage/Dtos/UserProfileDto.h"

#include "Quandrel.Core/Json/JsonConvert.h"

namespace Quandrel::Games::Vtx::Infrastructure {

Ref<UserProfileDto_v16> UserProfileDto_v16::FromJson(const Json& json) {
    return Make<UserProfileDto_v16>(Quandrel::FromJson<Dtos::ProfileSections>(json));
}

Json UserProfileDto_v16::ToJson(Dates dates) const {
    constexpr JsonSettings WholeSeconds{.DateFormat = "yyyy-MM-ddTHH:mm:ssK"};
    Json json = Quandrel::ToJson(sections, dates == Dates::WholeSeconds ? WholeSeconds : JsonSettings());
    // FromJson does not compare this number, so its input must already be known as version 16.
    json.Set("ProfileVersion", Version);
    return json;
}

} // namespace Quandrel::Games::Vtx::Infrastructure
