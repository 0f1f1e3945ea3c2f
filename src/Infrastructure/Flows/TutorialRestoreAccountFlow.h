#pragma once

#include "Application/Flows/SignInFlows.h"
#include "Infrastructure/Flows/RestoringSignInFlow.h"

#include <exception>

namespace Quandrel::Games::Vtx::Infrastructure {

/// Restores a returning player's profile. When that fails, the player is a guest again with the local profile untouched.
class TutorialRestoreAccountFlow final : public ITutorialRestoreAccountFlow, public RestoringSignInFlow {
public:
    using Callbacks = ITutorialRestoreAccountCallbacks;

    explicit TutorialRestoreAccountFlow(Services services);

    void SignInWithApple(const Ref<Callbacks>& callbacks) override { Run(AuthProvider::Apple, callbacks).SurfaceErrors(); }
    void SignInWithGoogle(const Ref<Callbacks>& callbacks) override { Run(AuthProvider::Google, callbacks).SurfaceErrors(); }

private:
    Task<> Run(AuthProvider provider, Ref<Callbacks> callbacks);
    Task<> RestoreCloudProfile(Ref<Callbacks> callbacks);
    Task<> DisconnectFromProviderAsync();
};

} // namespace Quandrel::Games::Vtx::Infrastructure
