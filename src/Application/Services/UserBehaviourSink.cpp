/*
 * Reduces the player's behaviour to three signals for the spend profiler: a positive action, a
 * negative action or a completed match. Some reactions signal at once. For the welcome offer and
 * the VIP screen, opening starts a timer and closing judges how long the player stayed. The timer
 * is paused and resumed together with the app.
 */
#include "Application/Services/UserBehaviourSink.h"

#include "Application/Messages/LifecycleMessages.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Logging/TryOrLog.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <functional>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

// The key given when a screen opens must be given again when it closes, since the timer is stopped
// by key.
constexpr std::string_view WelcomeOffer = "WELCOME_OFFER";
constexpr std::string_view VipConversion = "VIP_CONVERSION";

// How long an offer stays open before the player counts as indifferent, and as interested.
constexpr TimeSpan IndifferentAfter = TimeSpan::FromSeconds(3);
constexpr TimeSpan InterestedAfter = TimeSpan::FromSeconds(6);

} // namespace

UserBehaviourSink::UserBehaviourSink(const Ref<IMessageBus>& messageBus, Factory<IUserSpendProfiler> getSpendProfiler)
    : getSpendProfiler(std::move(getSpendProfiler)) {
    messageBus->SubscribeTo<AppPaused>(this, [this] { lingerTimer.Pause(); });
    messageBus->SubscribeTo<AppResumed>(this, [this] { lingerTimer.Resume(); });
}

void UserBehaviourSink::AdBlock_InterestShown() {
    // Inside the method __func__ is its own name, which serves as the message if the signal fails.
    Signal(__func__, &IUserSpendProfiler::PositiveAction);
}

void UserBehaviourSink::MatchCompleted() {
    Signal(__func__, &IUserSpendProfiler::MatchCompleted);
}

void UserBehaviourSink::PurchaseCancelled() {
    Signal(__func__, &IUserSpendProfiler::PositiveAction);
}

void UserBehaviourSink::Shop_OpenedVoluntarily() {
    Signal(__func__, &IUserSpendProfiler::PositiveAction);
}

void UserBehaviourSink::SpecialPackAnnouncement_Closed(SpecialPackType packType) {
    if (packType == SpecialPacks::Welcome) {
        JudgeLinger(__func__, WelcomeOffer);
    }
    // Also reached for other packs, and for a welcome offer whose time gave no signal, so no
    // timing outlives the announcement.
    lingerTimer.Cancel();
}

void UserBehaviourSink::SpecialPackAnnouncement_Opened(SpecialPackType packType) {
    // Any announcement ends the timing in progress, though only the welcome pack starts a new one.
    lingerTimer.Cancel();
    if (packType == SpecialPacks::Welcome) {
        lingerTimer.Start(WelcomeOffer);
    }
}

void UserBehaviourSink::SpecialPackConversion_OpenedVoluntarily(SpecialPackType packType) {
    // Signal would cancel as well, but it runs only for the welcome pack.
    lingerTimer.Cancel();
    if (packType == SpecialPacks::Welcome) {
        Signal(__func__, &IUserSpendProfiler::PositiveAction);
    }
}

void UserBehaviourSink::VipConversion_Closed() {
    JudgeLinger(__func__, VipConversion);
}

void UserBehaviourSink::VipConversion_Opened() {
    lingerTimer.Start(VipConversion);
}

void UserBehaviourSink::JudgeLinger(std::string_view operation, std::string_view key) {
    const auto duration = lingerTimer.TryStop(key);
    if (!duration) {
        return;
    }

    // Closing after 2 seconds is negative and after 7 is positive. From 3 seconds up to just under
    // 6 nothing is sent; exactly 6 is already positive.
    if (*duration >= InterestedAfter) {
        Signal(operation, &IUserSpendProfiler::PositiveAction);
    } else if (*duration < IndifferentAfter) {
        Signal(operation, &IUserSpendProfiler::NegativeAction);
    }
}

void UserBehaviourSink::Signal(std::string_view operation, void (IUserSpendProfiler::*signal)()) {
    // Stands before the guard, so the timing is dropped even if the profiler then fails.
    lingerTimer.Cancel();
    TryOrLog(QdLog::GetForType<UserBehaviourSink>(), operation, [&] { std::invoke(signal, *getSpendProfiler()); });
}

} // namespace Quandrel::Games::Vtx
