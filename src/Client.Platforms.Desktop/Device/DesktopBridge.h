#pragma once

#include "Client.Platforms.Desktop/Answers.h"
#include "Client.Platforms.Desktop/WatchedOutcome.h"
#include "Quandrel.Games.Core.Platforms.Android/AndroidBridge.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

/// The desktop's side of the plug-in: the sign-in dialogue, the review prompt, reminders, haptics and the device's language.
class DesktopBridge final : public IAndroidBridge {
public:
    explicit DesktopBridge(Ref<GameSettings> settings);

    /// Throws for a class that the plug-in does not have.
    Ref<IAndroidObject> CreateObject(std::string_view className) override;
    void RegisterCallbacks(std::string_view library, std::string_view function, std::vector<NativeCallback> callbacks) override;

private:
    BridgeValue CallSignIn(std::string_view method, const BridgeArgs& args);
    BridgeValue CallReview(std::string_view method, const BridgeArgs& args);
    BridgeValue CallNotifications(std::string_view method, const BridgeArgs& args);
    BridgeValue CallSystem(std::string_view method, const BridgeArgs& args);

    Task<> AnswerSignIn();
    Task<> AnswerWithSuccess(StandInOutcome outcome, std::string function);

    Ref<GameSettings> settings;
    Ref<WatchedOutcome> signIn;
    Ref<WatchedOutcome> review;
    Ref<WatchedOutcome> notifications;
    Ref<WatchedOutcome> system;
    std::map<std::string, std::vector<NativeCallback>> registered; ///< By the function that took them.
};

} // namespace Quandrel::Games::Vtx::Desktop
