#pragma once

#include "Infrastructure/Storage/Dtos/UserProfileDto.h"
#include "Quandrel.Core/IO/QdFile.h"

#include <string>

namespace Quandrel::Games::Vtx::Infrastructure {

/// One of the hand-written profiles, such as "v01". Tests run from the project's root.
inline Json SampleProfile(const std::string& name) {
    return Json::Parse(QdFile::ReadAllText("tests/Infrastructure/Storage/Profiles/" + name + ".json"));
}

/// The object with a patch's members put in: objects are merged, anything else is replaced.
inline Json Patched(Json object, const Json& patch) {
    for (const auto& [name, value] : patch.Members()) {
        object.Set(name, value.IsObject() && object[name].IsObject() ? Patched(object[name], value) : value);
    }
    return object;
}

/// A record that is told from others by its coins.
inline Ref<UserProfileDto> RecordWithCoins(int coins) {
    return Make<UserProfileDto_v16>(Dtos::ProfileSections{.Wallet = Dtos::WalletDto{.Soft = coins}});
}

/// -1 for no record.
inline int CoinsOf(const Ref<UserProfileDto>& dto) {
    return dto ? dto->Sections().Wallet.value().Soft : -1;
}

} // namespace Quandrel::Games::Vtx::Infrastructure
