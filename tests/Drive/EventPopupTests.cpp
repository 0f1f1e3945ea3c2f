/*
 * Opens event popups over a gallery in a headless game and checks what a player would see in them,
 * by running script commands and by looking up visible controls by path. The gift tests hand the
 * popup a profile tray and then check that the tray still shows the right avatar, however the
 * popup ends. The others open a popup from a hand-filled model, or build the model from an edited
 * profile, and compare its texts and controls with the figures put in.
 */
#include "Domain/Profile/UserProfile.h"
#include "Drive/ControlTree.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Presentation/Atlases/Home.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/FreeGift/FreeGiftModel.h"
#include "Presentation/Screens/SkinEvent/SkinEventModel.h"
#include "Presentation/Screens/WelcomeParty/WelcomePartyModel.h"
#include "Presentation/Screens/WinStreak/WinStreakModel.h"
#include "Quandrel.Core/Text/Enum.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

#include <gtest/gtest.h>

#include <utility>

namespace Quandrel::Games::Vtx::Drive {

namespace {

class EventPopups : public testing::Test {
protected:
    // Builds the tray from the profile as it is at the time of the call, so its avatar is the one
    // selected before the popup does anything.
    Ref<ProfileTray> CreateTray() {
        const auto hub = stage.Gallery();
        ProfileTrayModel model;
        model.AvatarId = stage.Profile()->SelectedAvatar();
        return ProfileTray::Create({.Control = {.Parent = hub, .Layout = MiddleCenter()},
                                    .Material = CreateFadableMaterial(hub, Catalogues::TextureLibrary().Home()),
                                    .Sprites = &Atlases::Home::Instance},
                                   model);
    }

    // Compares textures by name. With no visible badge under the tray, at(0) throws, so a badge
    // that never came back fails the test as surely as a wrong picture does.
    static bool TrayShows(AvatarId avatarId) {
        const auto* picture = VisibleControlsNamed("ProfileTray/AvatarBadge/avatar").at(0).Object->GetComponent<Image>();
        return picture->Material()->MainTexture()->Name() == Catalogues::TextureLibrary().Avatar(avatarId)->Name();
    }

    HeadlessGame game = HeadlessGame({});
    Stage stage{game};
};

TEST_F(EventPopups, TheTrayKeepsThePlayersAvatarWhenTheGiftCannotBeCollected) {
    // Read before the tap, so the later check holds the tray to the old avatar even if the profile
    // were to change.
    const AvatarId before = stage.Profile()->SelectedAvatar();
    stage.Open(stage.BuildModel<Screens::FreeGift::FreeGiftModelBuilder>(CreateTray()));

    ASSERT_TRUE(Runs(game, "tap tapButton; wait 3"));

    EXPECT_NE(game.TopScreen(), "FreeGiftScreen");
    EXPECT_TRUE(TrayShows(before));
}

TEST_F(EventPopups, TheGiftsTextsAreFilledBeforeItsEntranceShowsThem) {
    stage.Open(stage.BuildModel<Screens::FreeGift::FreeGiftModelBuilder>(CreateTray()));
    // The hand and the title as they come in, and the glow; not the two lines under the title, five in that frame before.
    EXPECT_LE(MostMeshesFilledInAFrame(game, 2, "FreeGiftScreen"), 3);
}

TEST_F(EventPopups, TheTrayGetsItsBadgeBackWhenThePopupGoesInMidFlight) {
    const auto popup = stage.Open(stage.BuildModel<Screens::FreeGift::FreeGiftModelBuilder>(CreateTray()));
    // Stops 0.3 seconds after the tap, while the popup is still animating, so that Close
    // interrupts it.
    ASSERT_TRUE(Runs(game, "tap tapButton; wait 0.3"));

    popup->Close();
    // A few frames for the closing to take effect before the tray is looked at.
    game.RunFor(0.1);

    EXPECT_TRUE(TrayShows(stage.Profile()->SelectedAvatar()));
}

TEST_F(EventPopups, ASkinEventWithoutATargetIsComplete) {
    Screens::SkinEvent::SkinEventModel model;
    model.EventId = SkinEventId::Winter;
    stage.Open(model);

    // With neither count nor target set, progress is a full 1 and not a division of zero by zero.
    // The meter below glows accordingly.
    EXPECT_EQ(model.ProgressPct(), 1);
    EXPECT_TRUE(Runs(game, "see 0/0"));
    EXPECT_EQ(VisibleControlsNamed("meter/backgroundGlow").size(), 1U);
    EXPECT_TRUE(VisibleControlsNamed("footer").empty());
}

TEST_F(EventPopups, EveryThemeIsWholeInEveryStateAndOffersOnlyWhatCanBeTaken) {
    using enum AppSkinEventStatus;
    const std::pair<SkinEventId, SkinId> themes[] = {{SkinEventId::Tennis, SkinId::Tennis},
                                                     {SkinEventId::School, SkinId::School},
                                                     {SkinEventId::Halloween, SkinId::Halloween},
                                                     {SkinEventId::Winter, SkinId::Winter},
                                                     {SkinEventId::Anniversary, SkinId::Anniversary}};
    // 250 less 30 percent is 175, the figure looked for below.
    const PriceFirm price = PriceFirm::WithDiscountPct(FirmCcy(250), 0.3f);

    for (const auto& [eventId, skinId] : themes) {
        for (const AppSkinEventStatus status : {InProgress, ReadyToCollect, Collected}) {
            SCOPED_TRACE(Format("{0}, {1}", EnumName(eventId), EnumName(status)));

            Screens::SkinEvent::SkinEventModel model;
            // Short of the target only while in progress: 3 of 10, otherwise 10 of 10, so count
            // and status agree.
            model.Count = status == InProgress ? 3 : 10;
            model.Target = 10;
            model.EventId = eventId;
            model.Status = status;
            // One skin to buy, one owned and one locked, so that each state of the event is shown
            // with all three kinds.
            model.Characters = {{{CharacterId::Marva, 1, price, CharacterSkinStatus::Available}, skinId},
                                {{CharacterId::Brody, 2, price, CharacterSkinStatus::Owned}, skinId},
                                {{CharacterId::Cho, 27, price, CharacterSkinStatus::Locked}, skinId}};
            const auto popup = stage.Open(model);

            EXPECT_TRUE(Runs(game, "await SkinEventScreen; clean"));
            // While the event is in progress there is nothing to press; in the other two states
            // there is exactly one button.
            EXPECT_EQ(VisibleControlsNamed("button").size(), status == InProgress ? 0U : 1U);
            // The tick on the owned skin appears once the target is reached, collected or not.
            EXPECT_EQ(VisibleControlsNamed("area_Brody/tick").empty(), status == InProgress);
            // The discounted price shows only after collecting, so a player is not offered a
            // purchase before that. The cast makes the script's result a plain bool to compare.
            EXPECT_EQ(static_cast<bool>(Runs(game, "see 175")), status == Collected);
            // Closed before the next theme opens, so the counts above see the controls of one
            // popup.
            popup->Close();
        }
    }
}

TEST_F(EventPopups, TheShieldOffersItsLengthInWholeMinutesWithTheRightWord) {
    // 150 seconds are two and a half minutes and must read as 2, where rounding halves up would
    // give 3. One minute checks the singular.
    for (const auto& [length, shown] :
         {std::pair(TimeSpan::FromMinutes(1), "1 minute"), std::pair(TimeSpan::FromSeconds(150), "2 minutes"),
          std::pair(TimeSpan::FromMinutes(30), "30 minutes")}) {
        const auto popup = stage.Open(Screens::WinStreak::WinStreakModel{.EndTime = UtcClock::Now() + TimeSpan::FromHours(41),
                                                                         .GetShield = {{true, length, HardCcy(5)}},
                                                                         .Meter = {2, 3, 6, 10}});

        ASSERT_TRUE(Runs(game, "await WinStreakScreen; clean"));
        EXPECT_EQ(VisibleControlsNamed("lblSubtitle").at(0).Text(), Format("Losses can't touch your streak for {0}", shown));
        popup->Close();
    }
}

TEST_F(EventPopups, ThePartysLengthRoundsHalfToEven) {
    // Both halves are needed: 36.5 to 36 rules out rounding halves up, and 37.5 to 38 rules out
    // cutting off the fraction.
    for (const auto& [hours, shown] : {std::pair(36.5, 36), std::pair(37.5, 38)}) {
        stage.EditProfile([&](UserProfileState& state) {
            // Read once for both ends, so the length is exactly the hours given and stays on the
            // half.
            const DateTime now = UtcClock::Now();
            state.WelcomeParty.Active = {.EndTime = now + TimeSpan::FromHours(hours), .StartTime = now, .Target = 10};
        });

        EXPECT_EQ(stage.BuildModel<Screens::WelcomeParty::WelcomePartyModelBuilder>().DurationInHours, shown);
    }
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
