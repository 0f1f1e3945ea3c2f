#pragma once

#include "Application/Flows/SignInFlows.h"
#include "Infrastructure/Flows/RestoringSignInFlow.h"

namespace Quandrel::Games::Vtx::Infrastructure {

/// Signs in and creates the cloud copy. When there is one from another device, the player chooses which profile stays.
class SignInFlow final : public ISignInFlow, public RestoringSignInFlow {
public:
    explicit SignInFlow(Services services);

    void SignInWithApple(const Ref<ISignInCallbacks>& callbacks) override { Run(AuthProvider::Apple, callbacks).SurfaceErrors(); }
    void SignInWithGoogle(const Ref<ISignInCallbacks>& callbacks) override {
        Run(AuthProvider::Google, callbacks).SurfaceErrors();
    }

private:
    /// The final callback.
    using Ending = void (ISignInCallbacks::*)();

    /// A restore ends in a restart, of which its callback is a part.
    static constexpr Ending Restored = nullptr;

    Task<> Run(AuthProvider provider, Ref<ISignInCallbacks> callbacks);
    Task<Ending> BackupProfileAfterSignIn(Ref<ISignInCallbacks> callbacks);
    Task<Ending> ResolveConflict(Ref<ISignInCallbacks> callbacks, UserProfileCreateSummary::ExistingSummary existing);
    Task<Ending> RestoreCloudProfile(Ref<ISignInCallbacks> callbacks);
    Task<Ending> ContinueUsingLocalProfile(Ref<ISignInCallbacks> callbacks);
    Ending CancelConflictResolution();
};

} // namespace Quandrel::Games::Vtx::Infrastructure
