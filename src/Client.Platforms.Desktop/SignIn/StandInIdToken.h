#pragma once

#include "Quandrel.Core/Time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx::Desktop {

/// The bearer token that the stand-in sign-in issues and the stand-in servers check. Its seal shows up a damaged or
/// altered token; it proves nothing to a real server.
struct StandInIdToken {
    std::string UserId;
    DateTime Expires;

    /// None for anything that `Write` did not produce.
    static std::optional<StandInIdToken> TryRead(std::string_view text);

    std::string Write() const;
    bool IsExpired() const;
};

} // namespace Quandrel::Games::Vtx::Desktop
