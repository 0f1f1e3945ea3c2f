#pragma once

#include "Infrastructure/Storage/Dtos/UserProfileDto.h"
#include "Infrastructure/Storage/Local/ProfileFile.h"
#include "Quandrel.Core/IO/QdFile.h"

#include <filesystem>
#include <string>
#include <utility>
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

/// The version-1 sample with what later versions cannot do without.
inline Json ProfileOfVersion(int version, const char* patch) {
    const std::pair<int, const char*> additions[] = {
        {2, R"({"SkinEvents": {"Current": null, "History": []}})"},
        {5, R"({"Events": {"Current": null, "History": []}})"},
        {7, R"({"SkinEvent": {"Active": null, "History": []}, "WelcomeParty": {"Active": null, "HasCompleted": true}})"},
        {8, R"({"Offers": {"Actives": [], "History": []}})"},
        {9, R"({"Season": {"Challenges": []}})"},
        {13, R"({"SpendProfiler": {"MC": 0, "S": 0, "SP": 0}})"},
        {15, R"({"WinStreakEvent": {"Active": null, "LastStartTime": null}})"},
    };

    Json profile = SampleProfile("v01");
    for (const auto& [since, addition] : additions) {
        if (version >= since) {
            profile = Patched(profile, Json::Parse(addition));
        }
    }
    profile.Set("ProfileVersion", version);
    return Patched(profile, Json::Parse(patch));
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
