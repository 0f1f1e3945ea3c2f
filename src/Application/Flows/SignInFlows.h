#pragma once

#include "Application/Services/IUserProfileBackupService.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Callback.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"

namespace Quandrel::Games::Vtx {

/// What both ways of signing in report to their screen.
class IRestoringSignInCallbacks : public virtual Object {
public:
    virtual void RestoreFailed() = 0;
    virtual void RestoreFailed_UpdateRequired() = 0;
    virtual Task<> RestoreStartedAsync() = 0;
    virtual void RestoreSucceeded() = 0;
    virtual void SignInCanceled() = 0;
    virtual void SignInFailed() = 0;
};

class ISignInCallbacks : public IRestoringSignInCallbacks {
public:
    /// The account has a copy from another device. The first of the actions to be invoked decides.
    virtual void AccountAlreadyLinked(const UserProfileCreateSummary::ExistingSummary& existing, Action useCloudProfile,
                                      Action useLocalProfile, Action onCancel) = 0;
    virtual void BackupFailed() = 0;
    virtual Task<> BackupStartedAsync() = 0;
    virtual void BackupSucceeded() = 0;
};

class ITutorialRestoreAccountCallbacks : public IRestoringSignInCallbacks {
public:
    virtual void RestoreFailed_UserProfileNotFound() = 0;
};

/// Signs in with a provider and ties the profile to the account. A flow runs once.
class ISignInFlow : public virtual Object {
public:
    virtual void SignInWithApple(const Ref<ISignInCallbacks>& callbacks) = 0;
    virtual void SignInWithGoogle(const Ref<ISignInCallbacks>& callbacks) = 0;
};

/// Signs a returning player in and restores the account's profile; it never writes to the cloud. A flow runs once.
class ITutorialRestoreAccountFlow : public virtual Object {
public:
    virtual void SignInWithApple(const Ref<ITutorialRestoreAccountCallbacks>& callbacks) = 0;
    virtual void SignInWithGoogle(const Ref<ITutorialRestoreAccountCallbacks>& callbacks) = 0;
};

} // namespace Quandrel::Games::Vtx
