#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"

#include <exception>

namespace Quandrel::Games::Vtx::Screens::Account {

/// How a sign-in reports to whoever asked for it. One that restores a profile restarts the app, and reports nothing.
struct SignInHandlers {
    Callback<void(bool success)> OnComplete;
    Callback<void(std::exception_ptr)> OnError; ///< For an unexpected failure, which leaves the sign-in's screen up.
};

} // namespace Quandrel::Games::Vtx::Screens::Account
