/*
 * Drives the welcome party, skin event and win streak through whole player sessions, and checks
 * when each may start, what it counts and how it ends. Time moves only when a test moves the
 * manual clock, and the events mostly react at the next StartNewSession or match, so advancing
 * comes first and the session after it. Settings are changed through the shared Config before the
 * session that should see them. Reload swaps the object behind Profile, so events are fetched from
 * Profile again after it.
 */
#include "Core/GameDay.h"
#include "Core/UpdatedField.h"
#include "Domain.Static/Models/PowerPack.h"
#include "Domain.Static/Models/Skin.h"
#include "Domain/DomainConfig.h"
#include "Domain/DomainMessages.h"
#include "Domain/Events/SkinEvent.h"
#include "Domain/Events/WelcomePartyEvent.h"
#include "Domain/Events/WinStreakActiveEvent.h"
#include "Domain/Profile/UserProfileState.h"
#include "Domain/Support/ProfileWorld.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Time/DateTime.h"
#include "Quandrel.Core/Time/TimeSpan.h"

#include <gmock/gmock.h>

#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

using namespace testing;

struct TimedEventTest : Test, ProfileWorld {
    void StartWinStreak() {
        Config->WinStreakSettings.MinLevel = 1;
        Profile->StartNewSession();
    }

    // A skin event waits for the welcome party to be over, so the stored state is marked as
    // completed first. The session has to start on the reloaded profile, because Reload discards
    // the old one.
    void StartSkinEvent() {
        Config->SkinEventSettings.Live = true;
        Reload([](UserProfileState& state) { state.WelcomeParty.HasCompleted = true; });
        Profile->StartNewSession();
    }

    // Needs a running win streak event, since the result is unwrapped without a fallback.
    const WinStreakActiveEvent& Streak() const { return Profile->WinStreakEvent().TryGetActive().value(); }
};

TEST_F(TimedEventTest, TheWelcomePartyIsWonOnceAndOnlyThenMaySkinEventsStart) {
    Config->SkinEventSettings.Live = true;
    const WelcomePartyConfig settings{.Duration = TimeSpan::FromDays(1), .Enabled = true, .PointsRequired = 2};
    // This reference can be kept for the whole test only because nothing here calls Reload.
    WelcomePartyEvent& party = Profile->WelcomeParty();
    Profile->TryCreateWelcomeParty(settings);
    Profile->StartNewSession();
    EXPECT_FALSE(Profile->SkinEvent().IsActive());

    // Two points are required: the first reward gives one, which is not enough to collect, and the
    // second makes the party ready. A third leaves the count at 2.
    party.TryReward();
    EXPECT_FALSE(party.TryCollect());
    EXPECT_EQ(party.TryReward().value().Status.NewValue, WelcomePartyEventStatus::ReadyToCollect);
    EXPECT_EQ(party.TryReward().value().PointsCount, (UpdatedField{2, 2}));
    EXPECT_TRUE(party.TryCollect());

    // A completed party is not created a second time, which leaves the way open for the skin event
    // in the next session.
    Profile->TryCreateWelcomeParty(settings);
    Profile->StartNewSession();
    EXPECT_FALSE(party.IsActive());
    EXPECT_TRUE(Profile->SkinEvent().IsActive());
}

TEST_F(TimedEventTest, AWelcomePartyThatRanOutCompletesAfterTheNextLoad) {
    Profile->TryCreateWelcomeParty(Config->WelcomePartySettings);
    // The party lasts 24 hours, yet a session two days later in the same running game leaves it
    // active. Only after a reload are rewards refused, and the session after that marks it
    // completed.
    StartSessionAfter(TimeSpan::FromDays(2));
    EXPECT_TRUE(Profile->WelcomeParty().IsActive());

    Reload();
    EXPECT_FALSE(Profile->WelcomeParty().TryReward());
    Profile->StartNewSession();
    EXPECT_TRUE(Profile->WelcomeParty().HasCompleted());
}

TEST_F(TimedEventTest, ASkinEventRepeatsAfterHalfAYearAndEachRunKeepsItsOwnOutcome) {
    StartSkinEvent();
    EXPECT_FALSE(Profile->SkinEvent().TryCollect());
    // The reward of 20 is cut to the target of 12.
    EXPECT_EQ(Profile->SkinEvent().TryReward(20).value().PointsCount, (UpdatedField{0, 12}));
    EXPECT_EQ(Profile->SkinEvent().TryCollect().value().SkinId, SkinId::Tennis);
    EXPECT_EQ(Profile->SkinEvent().TryReward(1).value().Status.NewValue, SkinEventStatus::Collected);

    Loop.Clock.Advance(TimeSpan::FromDays(180));
    StartSkinEvent();
    // At exactly 180 days the event is still held back; one tick more lets it start.
    EXPECT_FALSE(Profile->SkinEvent().IsActive());

    StartSessionAfter(TimeSpan::FromTicks(1));
    Profile->SkinEvent().TryReward(12);
    // The second run adds an entry behind the first instead of overwriting it.
    EXPECT_THAT(Profile->SkinEvent().State().History,
                ElementsAre(Field(&SkinEventHistory::Status, SkinEventStatus::Collected),
                            Field(&SkinEventHistory::Status, SkinEventStatus::ReadyToCollect)));
}

TEST_F(TimedEventTest, AStreakAddsToPowerPacksUntilItIsLostOrAbandoned) {
    StartWinStreak();
    Win();
    Win();
    // The third win reaches Target1, which raises the bonus from 0 to 1.
    EXPECT_EQ(Win().WinStreakUpdate.value().Bonus, (UpdatedField{0, 1}));
    const PowerPack freePack{.CharacterCount = 2, .Type = PowerPackType::PP01};
    // Both portions of the pack go to the same character, and each carries the bonus of 1, hence
    // 2.
    EXPECT_EQ(Profile->PurchasePowerPack(freePack)->PowerPoints.at(0).WinStreakPowerPointsDelta, 2);
    EXPECT_EQ(Lose().WinStreakUpdate.value().Progress, (UpdatedField{3, 0}));

    Win();
    // A match that was started but never finished counts as abandoned when the next session
    // starts, and resets the streak.
    Profile->StartMatch();
    Profile->StartNewSession();
    EXPECT_EQ(Streak().Progress, 0);

    StartSessionAfter(TimeSpan::FromDays(2));
    // The longest streak was 3, and it was reset twice: by the loss and by the abandoned match.
    EXPECT_THAT(DomainAnalytics->ExpiredStreaks, ElementsAre(std::pair(3, 2)));
}

TEST_F(TimedEventTest, AShieldCoversMatchesThatStartWithinItsGraceTime) {
    EXPECT_THROW(Profile->RewardWinStreakShield(), QdInvalidOperationException);
    StartWinStreak();
    Win();
    const auto& activations = Record<WinStreakShieldActivated>();
    const DateTime endTime = Profile->PurchaseWinStreakShield().value().EndTime;
    EXPECT_THAT(activations, ElementsAre(Field(&WinStreakShieldActivated::EndTime, endTime)));

    // A match that starts 9 seconds after the shield's end is still covered; at 10 seconds it is
    // not. Lose starts its match at the current clock time, so setting the clock first decides the
    // case.
    Loop.Clock.SetUtcNow(endTime + TimeSpan::FromSeconds(9));
    EXPECT_TRUE(Lose().WinStreakUpdate.value().IsProtected);
    EXPECT_EQ(Streak().Progress, 1);

    Loop.Clock.Advance(TimeSpan::FromSeconds(1));
    Lose();
    EXPECT_EQ(Streak().Progress, 0);
}

TEST_F(TimedEventTest, WinStreakEventsKeepToGameDaysAndKeepTheWelcomePartyOut) {
    Profile->StartNewSession();
    EXPECT_FALSE(Profile->WinStreakEvent().IsActive()) << "the player's level is too low";

    StartWinStreak();
    const DateTime firstDay = GameDay::Today().ToUniversalTime();
    // The two days count from the start of the game day, not from the moment the session began.
    EXPECT_EQ(Streak().EndTime, firstDay.AddDays(2));
    Profile->TryCreateWelcomeParty(Config->WelcomePartySettings);
    EXPECT_FALSE(Profile->WelcomeParty().IsActive());

    // Two days of event and five of cooldown put the next start at day 7, again counted from the
    // start of the first day.
    Loop.Clock.SetUtcNow(firstDay.AddDays(7) - TimeSpan::FromTicks(1));
    Profile->StartNewSession();
    EXPECT_FALSE(Profile->WinStreakEvent().IsActive());
    StartSessionAfter(TimeSpan::FromTicks(1));
    EXPECT_TRUE(Profile->WinStreakEvent().IsActive());
}

} // namespace

} // namespace Quandrel::Games::Vtx
