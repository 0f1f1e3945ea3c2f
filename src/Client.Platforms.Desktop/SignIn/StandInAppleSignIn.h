#pragma once

#include "Client.Platforms.Desktop/Answers.h"
#include "Client.Platforms.Desktop/WatchedOutcome.h"
#include "Quandrel.Games.Core/Security/SignInProviders.h"

#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

/// The second provider's dialogue, which the phone's bridge does not have. It answers as the first one does.
class StandInAppleSignIn final : public ISignInWithAppleAdapter {
public:
    explicit StandInAppleSignIn(Ref<GameSettings> settings)
        : settings(std::move(settings)), answer(WatchedOutcome::Watch(this->settings, "standin.signIn")) {}

    Task<SignInWithApplePayload> SignInAsync() override;
    void SignOut() override {}

private:
    Ref<GameSettings> settings;
    Ref<WatchedOutcome> answer;
};

} // namespace Quandrel::Games::Vtx::Desktop
