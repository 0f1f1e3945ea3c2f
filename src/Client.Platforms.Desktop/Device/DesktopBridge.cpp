/*
 * Plays the plug-in's Android classes on the desktop, with results that the settings steer.
 * CreateObject looks up a handler by class name and wraps it in a PluginObject, which hands it
 * each method name and its arguments. The handlers for sign-in, reviews and permission requests
 * return at once and start a coroutine, which later calls back into the game. That coroutine finds
 * its callbacks in the map that RegisterCallbacks fills, so they have to be registered by the time
 * the answer falls due; otherwise the lookup throws.
 */
#include "Client.Platforms.Desktop/Device/DesktopBridge.h"

#include "Engine/Platform/System.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/Strings.h"

#include <fmt/format.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

namespace {

using Methods = Callback<BridgeValue(std::string_view, const BridgeArgs&)>;

class PluginObject final : public IAndroidObject {
public:
    explicit PluginObject(Methods methods) : methods(std::move(methods)) {}

    BridgeValue CallStatic(std::string_view method, const BridgeArgs& args) override { return methods(method, args); }

private:
    Methods methods;
};

[[noreturn]] void ThrowUnknown(std::string_view name) {
    throw std::invalid_argument(fmt::format("The plug-in has no '{}'.", name));
}

// Throws for Fail alone. Cancel and the other outcomes pass through, and the caller must deal with
// them.
void ThrowIfFailing(StandInOutcome outcome, std::string_view method) {
    if (outcome == StandInOutcome::Fail) {
        throw QdException(fmt::format("The stand-in for '{}' is set to fail.", method));
    }
}

/// Called on the haptics thread, which must not read the settings.
Methods HapticsAnswering(StandInOutcome outcome) {
    // The outcome is captured by value when the object is created, so a later change of the
    // setting reaches only objects created after it.
    return [outcome](std::string_view method, const BridgeArgs&) {
        if (method != "fire") {
            ThrowUnknown(method);
        }
        ThrowIfFailing(outcome, method);
        return BridgeValue();
    };
}

} // namespace

// The parameter hides the member and has been moved from by the time the watchers are made, hence
// this->settings. That also needs settings to stay declared before the watchers.
DesktopBridge::DesktopBridge(Ref<GameSettings> settings)
    : settings(std::move(settings)),
      signIn(WatchedOutcome::Watch(this->settings, "standin.signIn")),
      review(WatchedOutcome::Watch(this->settings, "standin.review")),
      notifications(WatchedOutcome::Watch(this->settings, "standin.notifications")),
      system(WatchedOutcome::Watch(this->settings, "standin.system")) {}

Ref<IAndroidObject> DesktopBridge::CreateObject(std::string_view className) {
    const std::map<std::string, Methods> classes{
        {"HapticsAdapter", HapticsAnswering(settings->Outcome("standin.haptics"))},
        {"InAppReviewAdapter", Bind(this, &DesktopBridge::CallReview)},
        {"LocalNotificationsAdapter", Bind(this, &DesktopBridge::CallNotifications)},
        {"SignInWithGoogleAdapter", Bind(this, &DesktopBridge::CallSignIn)},
        {"SystemAdapter", Bind(this, &DesktopBridge::CallSystem)},
    };

    // The name is looked up without its package, so "games.quandrel.core.SystemAdapter" finds
    // "SystemAdapter".
    const auto found = classes.find(EnsureHasntPrefix(className, "games.quandrel.core."));
    if (found == classes.end()) {
        ThrowUnknown(className);
    }
    return Make<PluginObject>(found->second);
}

void DesktopBridge::RegisterCallbacks(std::string_view, std::string_view function, std::vector<NativeCallback> callbacks) {
    // A second registration under the same function replaces the first.
    registered[std::string(function)] = std::move(callbacks);
}

BridgeValue DesktopBridge::CallSignIn(std::string_view method, const BridgeArgs&) {
    if (method == "SignIn") {
        // SignIn yields an empty value here; its result comes only through the callbacks. SignOut
        // passes the checks and does nothing.
        AnswerSignIn().SurfaceErrors();
    } else if (method != "SignOut") {
        ThrowUnknown(method);
    }
    return {};
}

Task<> DesktopBridge::AnswerSignIn() {
    // Positions in the registered list, so they must match the order in which the callbacks were
    // passed to RegisterCallbacks.
    enum Slot { OnSuccess, OnCancel, OnError };
    constexpr std::int32_t ErrorCode = 8;

    const StandInOutcome outcome = co_await AnswerLater(signIn->Get());
    // Looked up after the wait, and copied, so that a callback which registers anew does not
    // destroy the list it is running from.
    const std::vector<NativeCallback> callbacks = registered.at("Register_SignInWithGoogleCallbacks");
    switch (outcome) {
    case StandInOutcome::Succeed: callbacks.at(OnSuccess)(BridgeArgs{settings->Text("standin.account")}); break;
    case StandInOutcome::Cancel: callbacks.at(OnCancel)(BridgeArgs{}); break;
    default: callbacks.at(OnError)(BridgeArgs{ErrorCode, std::string("The stand-in sign-in is set to fail")});
    }
}

BridgeValue DesktopBridge::CallReview(std::string_view method, const BridgeArgs&) {
    if (method != "requestReview") {
        ThrowUnknown(method);
    }

    const StandInOutcome outcome = review->Get();
    ThrowIfFailing(outcome, method);
    if (QdLog::Takes(LogSeverity::Debug)) {
        QdLog::Debug("Stand-in store: the player is asked for a review.");
    }
    AnswerWithSuccess(outcome, "Register_InAppReviewCallbacks").SurfaceErrors();
    return {};
}

BridgeValue DesktopBridge::CallNotifications(std::string_view method, const BridgeArgs& args) {
    // Answered before the outcome is read, so initialising works even when notifications are set
    // to fail.
    if (method == "initialiseFromEngine") {
        return {};
    }

    const StandInOutcome outcome = notifications->Get();
    ThrowIfFailing(outcome, method);
    if (method == "requestPermission") {
        AnswerWithSuccess(outcome, "Register_LocalNotificationsRequestPermissionsCallbacks").SurfaceErrors();
        return std::int32_t{0}; // The answer comes later.
    }

    // The arguments are read by position only when the line is logged: 0 is the reminder's number,
    // 1 its text and 3 the delay in seconds.
    if (method == "schedule") {
        if (QdLog::Takes(LogSeverity::Debug)) {
            QdLog::Debug(fmt::format("Stand-in reminder {} in {} s: {}", std::get<std::int32_t>(args.at(0)),
                                     std::get<std::int32_t>(args.at(3)), std::get<std::string>(args.at(1))));
        }
    } else if (method == "cancelPendingNotification") {
        if (QdLog::Takes(LogSeverity::Debug)) {
            QdLog::Debug(fmt::format("Stand-in reminder {} cancelled.", std::get<std::int32_t>(args.at(0))));
        }
    } else if (method != "cancelAllDeliveredNotifications") {
        ThrowUnknown(method);
    }
    return {};
}

BridgeValue DesktopBridge::CallSystem(std::string_view method, const BridgeArgs&) {
    if (method != "getDefaultLocale") {
        ThrowUnknown(method);
    }

    ThrowIfFailing(system->Get(), method);
    return settings->IsSet("standin.locale") ? settings->Text("standin.locale") : Engine::System::PreferredLocale();
}

// The name is taken by value because it is read after the wait, when a caller's string could be
// gone. Only the first callback registered under it is called.
Task<> DesktopBridge::AnswerWithSuccess(StandInOutcome outcome, std::string function) {
    const bool succeeded = co_await SucceedsLater(outcome);
    const NativeCallback callback = registered.at(function).at(0);
    callback(BridgeArgs{succeeded});
}

} // namespace Quandrel::Games::Vtx::Desktop
