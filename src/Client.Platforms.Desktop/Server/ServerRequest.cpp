/*
 * Picks out the parts of a request that decide which endpoint answers and for whom. Each call
 * searches the address or the headers afresh, and nothing is decoded here.
 */
#include "Client.Platforms.Desktop/Server/ServerRequest.h"

#include "Quandrel.Core/Text/Strings.h"

namespace Quandrel::Games::Vtx::Desktop {

namespace {

std::string PathOf(const std::string& uri) {
    return uri.substr(0, uri.find('?'));
}

} // namespace

std::string ServerRequest::Name() const {
    return SubstringFromLast(PathOf(Uri), "/");
}

bool ServerRequest::IsProcedureCall() const {
    // The last step must come straight after /rpc/: /v1/rpc/Start?x=1 is a procedure call,
    // /rpc/a/b is not.
    return PathOf(Uri).ends_with("/rpc/" + Name());
}

std::string ServerRequest::Header(std::string_view name) const {
    return Headers.Find(name).value_or("");
}

std::optional<int> ServerRequest::QueryNumber(const std::string& name) const {
    const std::string prefix = name + '=';
    for (const std::string& pair : Split(SubstringFromLast(Uri, "?"), "&")) {
        // The first pair with this name decides, even when its value is not a number.
        if (pair.starts_with(prefix)) {
            return TryParseInt(pair.substr(prefix.size()));
        }
    }
    return std::nullopt;
}

std::optional<StandInIdToken> ServerRequest::BearerToken(ByteView key) const {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string authorization = Header("Authorization");
    return authorization.starts_with(Scheme) ? StandInIdToken::TryRead(authorization.substr(Scheme.size()), key) : std::nullopt;
}

} // namespace Quandrel::Games::Vtx::Desktop
