#pragma once

#include "Client.Platforms.Desktop/SignIn/StandInIdToken.h"
#include "Quandrel.Core/Http/HttpMessages.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx::Desktop {

/// A request as the server's endpoints read it. Its address may be whole or start at the path.
struct ServerRequest : HttpRequest {
    /// The last step of the path: the procedure or function that is called.
    std::string Name() const;
    bool IsProcedureCall() const;

    /// Empty when the request lacks it.
    std::string Header(std::string_view name) const;
    std::optional<int> QueryNumber(const std::string& name) const;

    /// None unless the stand-in sign-in issued it. It may have expired, or have been sealed under another key.
    std::optional<StandInIdToken> BearerToken(ByteView key) const;
};

} // namespace Quandrel::Games::Vtx::Desktop
