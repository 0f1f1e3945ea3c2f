#pragma once

#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Games.Core.Platforms.Android/AndroidBridge.h"
#include "Quandrel.Games.Core/Security/SignInProviders.h"

#include <mutex>
#include <optional>
#include <string>

namespace Quandrel::Games {

/// The platform's sign-in has failed, with its status code.
class SignInException : public QdException {
public:
    SignInException(int code, const std::string& message) : QdException(message), code(code) {}

    int Code() const { return code; }

private:
    int code;
};

/// Signs in through the plug-in, which may answer on any thread. Callers share the sign-in that is pending.
class SignInWithGoogleAdapter final : public ISignInWithGoogleAdapter {
public:
    explicit SignInWithGoogleAdapter(const Ref<IAndroidBridge>& bridge);

    Task<SignInWithGooglePayload> SignInAsync() override;
    void SignOut() override;

private:
    using SignIn = TaskCompletionSource<SignInWithGooglePayload>;

    void OnSuccess(const BridgeArgs& args);
    void OnCancel();
    void OnError(const BridgeArgs& args);

    /// With none pending, a new one that nobody awaits, so that a stray answer changes nothing.
    SignIn TakePending();

    Ref<IAndroidObject> nativeAdapter;
    std::mutex mutex;
    std::optional<SignIn> signInTcs;
};

/// Not available on this platform: every sign-in fails.
class SignInWithAppleAdapter final : public ISignInWithAppleAdapter {
public:
    Task<SignInWithApplePayload> SignInAsync() override;
    void SignOut() override {}
};

} // namespace Quandrel::Games
