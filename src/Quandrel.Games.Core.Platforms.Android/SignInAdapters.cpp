/*
 * Turns the plug-in's callbacks into a task for the caller. SignInAsync stores a completion
 * source, and the first callback to arrive takes it out and settles it, which frees the slot for
 * the next sign-in. The Apple adapter has no such path and fails at once.
 */
#include "Quandrel.Games.Core.Platforms.Android/SignInAdapters.h"

#include "Quandrel.Core/Text/Format.h"

#include <stdexcept>
#include <utility>

namespace Quandrel::Games {

SignInWithGoogleAdapter::SignInWithGoogleAdapter(const Ref<IAndroidBridge>& bridge)
    : nativeAdapter(bridge->CreateObject("games.quandrel.core.SignInWithGoogleAdapter")) {
    bridge->RegisterCallbacks("core", "Register_SignInWithGoogleCallbacks",
                              {{this, &SignInWithGoogleAdapter::OnSuccess},
                               {this, &SignInWithGoogleAdapter::OnCancel},
                               {this, &SignInWithGoogleAdapter::OnError}});
}

Task<SignInWithGooglePayload> SignInWithGoogleAdapter::SignInAsync() {
    std::unique_lock lock(mutex);
    if (signInTcs) {
        return signInTcs->Task();
    }
    // The task is fetched under the lock, since an answer may empty the slot as soon as the lock
    // is released.
    const Task<SignInWithGooglePayload> task = signInTcs.emplace().Task();
    // Released before the call, because an answer that comes during it locks the same
    // non-recursive mutex in TakePending.
    lock.unlock();

    try {
        nativeAdapter->CallStatic("SignIn");
    } catch (...) {
        TakePending().SetException(std::current_exception()); // else every later sign-in would wait for this one
    }
    return task;
}

void SignInWithGoogleAdapter::SignOut() {
    nativeAdapter->CallStatic("SignOut");
}

void SignInWithGoogleAdapter::OnSuccess(const BridgeArgs& args) {
    const SignInWithGooglePayload payload{.IdToken = std::get<std::string>(args.at(0))};
    TakePending().SetResult(payload);
}

void SignInWithGoogleAdapter::OnCancel() {
    TakePending().SetCanceled();
}

void SignInWithGoogleAdapter::OnError(const BridgeArgs& args) {
    const int code = std::get<std::int32_t>(args.at(0));
    // Code 7 with the text "timeout" ends the message in "code:7. timeout."
    const std::string message =
        Format("Google sign in failed on Android with code:{0}. {1}.", code, std::get<std::string>(args.at(1)));
    TakePending().SetException(SignInException(code, message));
}

// Taking and clearing are one step under the lock, so two answers cannot settle the same source;
// the caller settles it once the lock is gone.
SignInWithGoogleAdapter::SignIn SignInWithGoogleAdapter::TakePending() {
    const std::lock_guard lock(mutex);
    return std::exchange(signInTcs, std::nullopt).value_or(SignIn());
}

Task<SignInWithApplePayload> SignInWithAppleAdapter::SignInAsync() {
    // The failure is carried by the task rather than thrown from the call.
    return Task<SignInWithApplePayload>::FromException(std::logic_error("SignInWithApple"));
}

} // namespace Quandrel::Games
