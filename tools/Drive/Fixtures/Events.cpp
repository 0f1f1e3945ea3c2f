/*
 * Defines named fixtures that each open one event screen in a chosen state. The welcome party and
 * skin event helpers load a saved profile before a builder makes the model, while the win streak
 * helper fills in its model by hand and needs no profile. The fixtures at the end differ in the
 * arguments they hand to these helpers.
 */
#include "Domain/DomainConfig.h"
#include "Domain/Profile/UserProfileState.h"
#include "Drive/Fixture.h"
#include "Presentation/Screens/SkinEvent/SkinEventModel.h"
#include "Presentation/Screens/WelcomeParty/WelcomePartyModel.h"
#include "Presentation/Screens/WinStreak/WinStreakModel.h"
#include "Quandrel.Core/Time/Clock.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

void OpenWelcomeParty(Stage& stage, int hats) {
    stage.LoadProfile("onboarded");

    auto model = stage.BuildModel<Screens::WelcomeParty::WelcomePartyModelBuilder>();
    // Set after the build, so one profile can serve both the partial and the complete party.
    model.Count = hats;
    stage.Open(model);
}

/// Of the event that the `remote.skinEvent_*` settings describe, begun for the player whether or not it is live.
void OpenSkinEvent(Stage& stage, SkinEventStatus status) {
    stage.LoadProfile("mid-game");
    const SkinEventConfig settings = stage.Resolve<IDomainConfig>()->SkinEvent();
    stage.EditProfile([&](UserProfileState& state) {
        // An event already active in the profile keeps its own id, target and times; just its
        // points and status are replaced below.
        if (!state.SkinEvent.Active) {
            // Without a configured event the id falls back to Tennis, so that there is a real id
            // to look up a skin for.
            const SkinEventId id = settings.Id == SkinEventId::None ? SkinEventId::Tennis : settings.Id;
            state.SkinEvent.Active = ActiveSkinEvent{.DiscountPct = settings.DiscountPct,
                                                     .EndTime = UtcClock::Now() + settings.Duration,
                                                     .Id = id,
                                                     .SkinId = SkinEventIdMapper::GetSkinId(id),
                                                     .StartTime = UtcClock::Now(),
                                                     .Target = settings.Target};
            state.SkinEvent.History.push_back({.Id = id, .StartTime = UtcClock::Now()});
        }
        ActiveSkinEvent& event = *state.SkinEvent.Active;
        // A target of 20 gives 10 points in progress and 20 for any other status, so the ready and
        // collected fixtures differ in status alone.
        event.PointsCount = status == SkinEventStatus::InProgress ? event.Target / 2 : event.Target;
        event.Status = status;
    });
    // Built last, so that the model is made from the edited profile.
    stage.Open(stage.BuildModel<Screens::SkinEvent::SkinEventModelBuilder>(nullptr, false));
}

// The wins are set against the marks 3, 6 and 10: 7 falls between the last two, and 12 is beyond
// the end. A shieldTime of zero leaves the shield off.
void OpenWinStreak(Stage& stage, int wins, TimeSpan shieldTime) {
    Screens::WinStreak::WinStreakModel model{.BonusPct1 = 25,
                                             .BonusPct2 = 50,
                                             .BonusPct3 = 100,
                                             .EndTime = UtcClock::Now() + TimeSpan::FromHours(41),
                                             .GetShield = {{true, TimeSpan::FromMinutes(30), HardCcy(5)}},
                                             .Meter = {wins, 3, 6, 10}};
    if (shieldTime > TimeSpan::Zero) {
        model.ShieldActivated(UtcClock::Now() + shieldTime);
    }
    stage.Open(model);
}

const Fixture WelcomeParty("WelcomeParty", [](Stage& stage) { OpenWelcomeParty(stage, 4); });
const Fixture WelcomePartyComplete("WelcomeParty.Complete", [](Stage& stage) { OpenWelcomeParty(stage, 10); });

const Fixture SkinEvent("SkinEvent", [](Stage& stage) { OpenSkinEvent(stage, SkinEventStatus::InProgress); });
const Fixture SkinEventReady("SkinEvent.Ready", [](Stage& stage) { OpenSkinEvent(stage, SkinEventStatus::ReadyToCollect); });
const Fixture SkinEventSale("SkinEvent.Sale", [](Stage& stage) { OpenSkinEvent(stage, SkinEventStatus::Collected); });

const Fixture WinStreak("WinStreak", [](Stage& stage) { OpenWinStreak(stage, 7, TimeSpan::Zero); });
const Fixture WinStreakShielded("WinStreak.Shielded", [](Stage& stage) { OpenWinStreak(stage, 12, TimeSpan::FromSeconds(8)); });

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
