#pragma once

#include "Quandrel.Core/Text/Bytes.h"
#include "Quandrel.Core/Time/DateTime.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx::Desktop {

/// The bearer token that the stand-in sign-in issues and the stand-in servers check. It is sealed with the key of the
/// services folder, so it shows up a damaged or altered token and means nothing to another install; it proves nothing to
/// a real server.
struct StandInIdToken {
    std::string UserId;
    DateTime Expires;

    /// The folder's sealing key, drawn from OpenSSL the first time it is asked for and kept in the folder. Copies of the
    /// game that share the folder agree on it; a damaged key is set aside and replaced.
    static Bytes KeyOf(const std::filesystem::path& servicesDir);

    /// None for anything that `Write` did not produce. A token of the right form whose seal the key does not match, one
    /// sealed elsewhere or before the folder had its key, reads as lapsed and of nobody: the game fetches a new one.
    static std::optional<StandInIdToken> TryRead(std::string_view text, ByteView key);

    std::string Write(ByteView key) const;
    bool IsExpired() const;
};

} // namespace Quandrel::Games::Vtx::Desktop
