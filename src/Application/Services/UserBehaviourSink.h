/*
 * Declares the sink, whose public methods each stand for one event in play or in the shop. Those
 * that report something end in Signal, either directly or through JudgeLinger. The opened and
 * closed methods work in pairs, and the timer carries the state between them.
 */
#pragma once

#include "Application/Services/IUserBehaviourSink.h"
#include "Application/Services/LingerTimer.h"
#include "Domain.Static/Models/SpecialPack.h"
#include "Domain/Profile/IUserSpendProfiler.h"
#include "Quandrel.Core/Ioc/Container.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <string_view>

namespace Quandrel::Games::Vtx {

/// Turns the player's reactions to the shop and to offers into signals for the live profile's spend profiler.
class UserBehaviourSink final : public IUserBehaviourSink, public QdBase {
public:
    UserBehaviourSink(const Ref<IMessageBus>& messageBus, Factory<IUserSpendProfiler> getSpendProfiler);

    void AdBlock_InterestShown() override;
    void MatchCompleted() override;
    void PurchaseCancelled() override;
    void Shop_OpenedVoluntarily() override;
    void SpecialPackAnnouncement_Closed(SpecialPackType packType) override;
    void SpecialPackAnnouncement_Opened(SpecialPackType packType) override;
    void SpecialPackConversion_OpenedVoluntarily(SpecialPackType packType) override;
    // A screen still open when the day or the session changes is no longer judged on closing.
    void StartNewDay() override { lingerTimer.Cancel(); }
    void StartNewSession() override { lingerTimer.Cancel(); }
    void VipConversion_Closed() override;
    void VipConversion_Opened() override;

private:
    // The operation is only a name for the log, while the key picks the timed screen.
    void JudgeLinger(std::string_view operation, std::string_view key);

    /// Any signal also abandons the timing of a screen.
    void Signal(std::string_view operation, void (IUserSpendProfiler::*signal)());

    // Called anew for each signal, so the sink does not hold on to the profiler of an earlier
    // profile.
    Factory<IUserSpendProfiler> getSpendProfiler;
    // One timer serves both timed screens.
    LingerTimer lingerTimer;
};

} // namespace Quandrel::Games::Vtx
