#pragma once

#include "Client.Platforms.Desktop/Answers.h"
#include "Quandrel.Games.Core/Security/SignInProviders.h"

#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

/// The second provider's dialogue, which the phone's bridge does not have. It answers as the first one does.
class StandInAppleSignIn final : public ISignInWithAppleAdapter {
public:
    explicit StandInAppleSignIn(Ref<GameSettings> settings) : settings(std::move(settings)) {}

    Task<SignInWithApplePayload> SignInAsync() override;
    void SignOut() override {}

private:
    Ref<GameSettings> settings;
};

} // namespace Quandrel::Games::Vtx::Desktop
