#pragma once

#include "Drive/DriveException.h"
#include "Infrastructure/Storage/UserProfileDtoDeserialiser.h"
#include "Quandrel.Core/IO/QdFile.h"

#include <filesystem>

namespace Quandrel::Games::Vtx::Drive {

/// Reads a profile record of any version from plain JSON.
inline Ref<Infrastructure::UserProfileDto> ReadStoredProfile(const std::filesystem::path& file) {
    const auto record = Infrastructure::UserProfileDtoDeserialiser::Deserialise(QdFile::ReadAllText(file));
    if (!record) {
        throw DriveException("'{}' holds no stored profile.", file.string());
    }
    return record;
}

} // namespace Quandrel::Games::Vtx::Drive
