/*
 * Stands in for a player's account where cloud functions are called: it answers from plain fields,
 * and its sign-in and sign-out methods do nothing. Calls that report trouble only raise counters,
 * which a test reads afterwards, while a forced refresh changes the token that is handed out next.
 */
#pragma once

#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Games.Core/Security/Authentication.h"

namespace Quandrel::Games::Vtx::Infrastructure {

/// A player signed in with Google, whose tokens are numbered and who counts what the cloud functions tell them.
struct CloudAccount final : IAuthenticator, IIdTokenProvider {
    Games::AuthProvider AuthProvider() const override { return Games::AuthProvider::Google; }
    bool IsAuthenticated() const override { return true; }
    bool IsReauthenticationRequired() const override { return false; }
    bool IsRegistered() const override { return Registered; }
    std::string UserId() const override { return "me"; }
    void ReauthenticationRequired() override { ++Reauthentications; }

    void ForceRefresh() override { ++TokenNumber; }
    void ReportInvalid() override { ++InvalidReports; }
    // Gives "secret1" at first and "secret2" after one forced refresh, so a request shows whether
    // it was sent with a renewed token.
    Task<std::string> Get() override { co_return Format("secret{0}", TokenNumber); }

    Task<> SignInAnonymouslyAsync() override { return {}; }
    Task<> SignInAnonymously_UntilSuccessful() override { return {}; }
    Task<> DisconnectFromAppleAsync() override { return {}; }
    Task<> DisconnectFromGoogleAsync() override { return {}; }
    Task<> DisconnectFromProviderAsync() override { return {}; }
    Task<> SignInWithAppleAsync() override { return {}; }
    Task<> SignInWithGoogleAsync() override { return {}; }
    void SignOut() override {}

    bool Registered = true;
    int Reauthentications = 0;
    int TokenNumber = 1;
    int InvalidReports = 0;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
