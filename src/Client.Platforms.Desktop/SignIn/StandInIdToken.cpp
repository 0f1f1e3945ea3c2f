#include "Client.Platforms.Desktop/SignIn/StandInIdToken.h"

#include "Quandrel.Core/Security/HmacSha256Helpers.h"
#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Core/Time/Clock.h"

#include <fmt/format.h>

#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

namespace {

std::string SealOf(std::string_view userId, std::string_view expiry) {
    return HmacSha256Helpers::GetHexHash("stand-in id token", fmt::format("{}.{}", userId, expiry));
}

} // namespace

std::optional<StandInIdToken> StandInIdToken::TryRead(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ".");
    if (parts.size() != 3 || parts[2] != SealOf(parts[0], parts[1])) {
        return std::nullopt;
    }

    const auto ticks = TryParseLong(parts[1]);
    if (!ticks || *ticks < 0 || *ticks > DateTime::MaxValue.Ticks()) {
        return std::nullopt;
    }
    return StandInIdToken{parts[0], DateTime::FromTicks(*ticks, DateTimeKind::Utc)};
}

std::string StandInIdToken::Write() const {
    const std::string expiry = std::to_string(Expires.Ticks());
    return fmt::format("{}.{}.{}", UserId, expiry, SealOf(UserId, expiry));
}

bool StandInIdToken::IsExpired() const {
    return Expires <= UtcClock::Now();
}

} // namespace Quandrel::Games::Vtx::Desktop
