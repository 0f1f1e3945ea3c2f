#pragma once

#include "Infrastructure/Storage/Dtos/UserProfileDto.h"
#include "Infrastructure/Storage/Local/ProfileFile.h"
#include "Quandrel.Core/IO/QdFile.h"

#include <filesystem>
#include <string>
#include <vector>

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

/// The contents of every copy that the recovery folder keeps.
inline std::vector<Bytes> KeptCopies(const ProfileFile& file) {
    std::vector<Bytes> copies;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(file.PreviousPath().parent_path())) {
        copies.push_back(QdFile::ReadAllBytes(entry));
    }
    return copies;
}

/// -1 for no record.
inline int CoinsOf(const Ref<UserProfileDto>& dto) {
    return dto ? dto->Sections().Wallet.value().Soft : -1;
}

} // namespace Quandrel::Games::Vtx::Infrastructure
