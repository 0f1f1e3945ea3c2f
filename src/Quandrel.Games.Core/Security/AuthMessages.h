#pragma once

#include "Quandrel.Core/Text/Enum.h"

#include <string>

namespace Quandrel::Games {

BOOST_DEFINE_ENUM_CLASS(AuthProvider, None, Apple, Google)

/// Nobody, an anonymous account, or an account of Apple or Google.
BOOST_DEFINE_ENUM_CLASS(AuthStatus, None, Guest, Registered)

/// A guest signs in with no provider.
struct UserSignedIn {
    std::string UserId;
    AuthProvider Provider = AuthProvider::None;
};

struct UserSignedOut {};

/// The authentication service has reported the sign-in state.
struct UserAuthStatusChanged {
    std::string UserId;
    AuthStatus Status = AuthStatus::None;
    Games::AuthProvider AuthProvider = Games::AuthProvider::None;
    bool IsReauthenticationRequired = false;
};

/// The account has to sign in again with its provider.
struct ReauthenticationRequired {
    Games::AuthProvider AuthProvider = Games::AuthProvider::None;
};

} // namespace Quandrel::Games
