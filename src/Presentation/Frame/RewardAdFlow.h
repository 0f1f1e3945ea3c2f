#pragma once

#include "Application/Messages/AdMessages.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Frame/VtxView.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <exception>
#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

/// What goes on around a rewarded advert: the music pauses, a box covers the wait, and a failure is explained.
struct RewardAdFlow {
    Ref<MessageBus> Bus;
    MessageBox::Icon Icon{};
    Action OnAbandoned;  ///< The player is back without the reward.
    Action OnCancelled;  ///< In place of `OnAbandoned` when it was the player who closed the advert.
    std::string Purpose; ///< For the log.
    Ref<VtxView> View;

    void Abandon(const std::exception_ptr& error) const;
};

/// Gives what `watch` gives, or nothing when the advert was not seen to its end.
template <class Summary>
Task<std::optional<Summary>> WatchRewardAd(Ref<IScope> scope, RewardAdFlow flow, Callback<Task<Summary>()> watch) {
    flow.View->PauseBackgroundMusic();

    const CompleteToken loadingBox = co_await MessageBoxes::Ads_Loading(flow.Icon);
    flow.Bus->SubscribeTo<ShowingRewardedAd>(scope, [loadingBox] { loadingBox.Complete(); });

    std::optional<Summary> summary;
    std::exception_ptr error;
    try {
        summary = co_await watch();
    } catch (...) {
        error = std::current_exception();
    }
    loadingBox.Complete();

    if (error) {
        flow.Abandon(error);
    } else {
        flow.View->UnPauseBackgroundMusic();
    }
    co_return summary;
}

} // namespace Quandrel::Games::Vtx
