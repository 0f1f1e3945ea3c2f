#pragma once

#include "Quandrel.Core/Json/JsonFields.h"

#include <optional>
#include <string>

/// The cloud backup of the profile.
namespace Quandrel::Games::Vtx::Infrastructure::Remote {

/// What a profile holds, for the player to recognise it by on another device.
struct SummaryDto {
    int HardBalance = 0;
    int LevelNum = 0;
    std::string Name;
    int SoftBalance = 0;

    QD_JSON_FIELDS(HardBalance, LevelNum, Name, SoftBalance)
};

/// The device that asks, or that wrote a copy. Its fields stand among those of the record that holds it.
struct DeviceDto {
    std::string DeviceId;
    std::string DeviceModel;
    std::string DeviceName;
    std::string Platform;

    QD_JSON_FIELDS(DeviceId, DeviceModel, DeviceName, Platform)
};

struct CreateRequestDto {
    std::string UserProfile; ///< Base64 of the gzipped JSON
    int Version = 0;
    DeviceDto Device;
    SummaryDto Summary;

    void JsonFields(auto& field) {
        field.Each("UserProfile, Version", UserProfile, Version);
        Device.JsonFields(field);
        field("Summary", Summary);
    }
};

struct BackupRequestDto : CreateRequestDto {
    bool Overwrite = false; ///< Even a copy that came from another device

    void JsonFields(auto& field) {
        field.Each("Overwrite, Summary, UserProfile, Version", Overwrite, Summary, UserProfile, Version);
        Device.JsonFields(field);
    }
};

struct CreateResponseDto {
    bool Exists = false; ///< The account has a copy already, which the other fields describe.
    int Version = 0;
    DeviceDto Device;
    std::optional<SummaryDto> Summary;

    void JsonFields(auto& field) {
        field.Each("Exists, Version", Exists, Version);
        Device.JsonFields(field);
        field("Summary", Summary);
    }
};

/// A request as the JSON that is sent, written where its record was put together: one that carries a copy of the profile is
/// written on the thread that compressed the copy, whose text is long.
template <typename Dto>
struct RequestJson {
    std::string Text;
};

using RestoreRequestDto = DeviceDto;

struct RestoreResponseDto {
    std::optional<std::string> UserProfile;
};

} // namespace Quandrel::Games::Vtx::Infrastructure::Remote
