#pragma once

#include "Application/Services/Notifications/ISystemNotifications.h"
#include "Infrastructure/Configuration/SystemNotificationsModel.h"
#include "Quandrel.Games.Core.Platforms.Android/AndroidBridge.h"

#include <cstdint>
#include <optional>

namespace Quandrel::Games::Vtx::Android {

/// Schedules reminders through the plug-in, whose failures reach the caller.
class SystemNotificationsAdapter final : public ISystemNotificationsAdapter {
public:
    SystemNotificationsAdapter(Ref<Infrastructure::ISystemNotificationsModelBuilder> modelBuilder,
                               const Ref<IAndroidBridge>& bridge);

    void Cancel_ChurnRisk3() override { Cancel(ChurnRisk3Id); }
    void Cancel_NewSeason() override { Cancel(NewSeasonId); }
    void Cancel_Season2Start() override { Cancel(Season2StartId); }
    void Cancel_SeasonEndWarning() override { Cancel(SeasonEndWarningId); }
    void Cancel_StarLeagueCompetitionEnd() override { Cancel(StarLeagueCompetitionEndId); }
    void ClearAllDeliveredNotifications() override { nativeAdapter->CallStatic("cancelAllDeliveredNotifications"); }

    /// Completes once the player has answered, in whichever way.
    Task<> RequestAuthorizationAsync() override;

    void Schedule_ChurnRisk1(DateTime time) override { Schedule(ChurnRisk1Id, modelBuilder->BuildFor_ChurnRisk1(), time); }
    void Schedule_ChurnRisk2(DateTime time) override { Schedule(ChurnRisk2Id, modelBuilder->BuildFor_ChurnRisk2(), time); }
    void Schedule_ChurnRisk3(DateTime time) override { Schedule(ChurnRisk3Id, modelBuilder->BuildFor_ChurnRisk3(), time); }
    void Schedule_NewSeason(DateTime time) override { Schedule(NewSeasonId, modelBuilder->BuildFor_NewSeason(), time); }
    void Schedule_Season2Start(DateTime time) override { Schedule(Season2StartId, modelBuilder->BuildFor_Season2Start(), time); }
    void Schedule_SeasonEndWarning(DateTime time) override {
        Schedule(SeasonEndWarningId, modelBuilder->BuildFor_SeasonEndWarning(), time);
    }
    void Schedule_StarLeagueCompetitionEnd(DateTime time) override {
        Schedule(StarLeagueCompetitionEndId, modelBuilder->BuildFor_StarLeagueCompetitionEnd(), time);
    }
    void Schedule_TokenPoolReset(DateTime time) override {
        Schedule(TokenPoolReset, modelBuilder->BuildFor_TokenPoolReset(), time);
    }

private:
    enum Id : std::int32_t {
        ChurnRisk1Id = 1,
        ChurnRisk2Id,
        NewSeasonId,
        TokenPoolReset,
        ChurnRisk3Id,
        SeasonEndWarningId,
        Season2StartId,
        StarLeagueCompetitionEndId
    };

    void Cancel(Id id);
    void Schedule(Id id, const Infrastructure::SystemNotificationsModel& model, DateTime time);
    void RequestAuthorizationCallback();

    Ref<Infrastructure::ISystemNotificationsModelBuilder> modelBuilder;
    Ref<IAndroidObject> nativeAdapter;
    std::optional<TaskCompletionSource<>> requestAuthorizationTcs;
};

} // namespace Quandrel::Games::Vtx::Android
