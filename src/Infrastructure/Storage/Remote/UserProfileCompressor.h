#pragma once

#include "Infrastructure/Storage/Dtos/UserProfileDto.h"

#include <string>
#include <string_view>

/// The cloud's form of a stored record: Base64 of its gzipped JSON.
namespace Quandrel::Games::Vtx::Infrastructure::Remote::UserProfileCompressor {

std::string ToBase64(const UserProfileDto& dto);

/// The record in the version it was sent in. Throws when the text holds none.
Ref<UserProfileDto> FromBase64(std::string_view encoded);

} // namespace Quandrel::Games::Vtx::Infrastructure::Remote::UserProfileCompressor
