/*
 * Opens the offers for the VIP pass and the ad block from models built on an edited profile, and
 * checks their contents, the purchases that follow and the work done ahead of them. Most tests
 * prepare the profile first, then build a model through the stage and drive the opened screen by
 * script. Others look into the scene directly, to see that the store's card and the shaped texts
 * made early are the ones later shown.
 */
#include "Domain/Profile/UserProfile.h"
#include "Drive/ControlTree.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Text/RecentTexts.h"
#include "Engine/Text/TextGraphic.h"
#include "Presentation/Frame/PointOfSaleAgent.h"
#include "Presentation/Screens/AdBlockConversion/AdBlockConversionModel.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/VipConversion/VipConversionModel.h"
#include "Presentation/Screens/VipConversion/VipConversionTexts.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens::AdBlockConversion;
using namespace Screens::VipConversion;

class VipScreenTest : public testing::Test {
protected:
    VipScreenTest() { stage.LoadProfile("mid-game"); }

    // Declared before the stage, which is built from it; members are initialised in this order.
    // The constructor's body loads the profile after both exist.
    HeadlessGame game = HeadlessGame({});
    Stage stage{game};
};

/// The stand-in store's cards that are alive, shown over the game or put away out of its tree.
std::vector<Ref<Engine::SceneObject>> StoreCards() {
    std::vector<Ref<Engine::SceneObject>> cards;
    std::vector<Ref<Engine::SceneObject>> pending = Engine::Scene::Current().Roots();
    // Walks the tree with a list of its own instead of recursion, taking the last entry first, so
    // cards come out in no order of drawing.
    while (!pending.empty()) {
        const Ref<Engine::SceneObject> object = pending.back();
        pending.pop_back();
        // A reference can still lead to an object already destroyed, so the name alone does not
        // make a card count.
        if (object->Name() == "standInCard" && !object->IsDestroyed()) {
            cards.push_back(object);
        }
        pending.insert(pending.end(), object->Children().begin(), object->Children().end());
    }
    return cards;
}

TEST_F(VipScreenTest, TheFinalDayPromisesOnlyTheTiersReached) {
    const auto whole = stage.BuildModel<VipConversionModelBuilder>(VipConversionType::MaxTier);
    EXPECT_EQ(whole.Rewards.Avatars.size(), 3);
    EXPECT_EQ(whole.Rewards.NumCoins, 3000);
    EXPECT_EQ(whole.Rewards.NumGems, 20);
    EXPECT_EQ(whole.Rewards.NumPowerPacks, 4);
    EXPECT_EQ(whole.ValueMult, 6);

    // Same profile, different pitch: against the whole pass, the final day offers 2 avatars for 3,
    // 2000 coins for 3000, 10 gems for 20 and 3 power packs for 4, and it claims no value
    // multiplier.
    const auto reached = stage.BuildModel<VipConversionModelBuilder>(VipConversionType::FinalDay);
    EXPECT_EQ(reached.Rewards.Avatars.size(), 2);
    EXPECT_EQ(reached.Rewards.NumCoins, 2000);
    EXPECT_EQ(reached.Rewards.NumGems, 10);
    EXPECT_EQ(reached.Rewards.NumPowerPacks, 3);
    EXPECT_FALSE(reached.ValueMult);
}

TEST_F(VipScreenTest, APassWithoutAvatarsOrPriceIsStillOffered) {
    // Not const, because the price and the avatars are taken out after building, before the screen
    // opens.
    auto offer = stage.BuildModel<VipConversionModelBuilder>(VipConversionType::Standard);
    offer.Price.reset();
    offer.Rewards.Avatars.clear();
    stage.Open(offer);

    EXPECT_TRUE(Runs(game, "await VipConversionScreen; see exclusive avatars; see Buy; clean"));
}

TEST_F(VipScreenTest, TheLastChanceStartsTheNextSeasonOnlyWhenSkipped) {
    stage.EditProfile([](UserProfileState& player) {
        player.Season.Tokens.Count = 1200;
        player.Season.PendingTierRewards.clear();
    });
    auto home = stage.BuildModel<Screens::Home::HomeModelBuilder>();
    home.Announcements.clear();
    stage.Open(home);

    // Closing the offer must leave the season at 1 and the start button usable, so that the second
    // script can tap it again and skip, which moves the season to 2.
    EXPECT_TRUE(Runs(
        game, "tap SeasonPassTray; tap start; await VipConversionScreen; see Last chance; tap close; expect /Season/Number 1"));
    EXPECT_TRUE(Runs(game, "tap start; tap buttonSkip; await SeasonAnnouncementScreen; expect /Season/Number 2; clean"));
}

TEST_F(VipScreenTest, AVipIsSoldNeitherASecondPassNorAnAdBlock) {
    // Comes before both models are built, so each offer is opened for a player who already has the
    // pass.
    stage.EditProfile([](UserProfileState& player) { player.Season.IsVip = true; });

    stage.Open(stage.BuildModel<VipConversionModelBuilder>(VipConversionType::Standard));
    EXPECT_TRUE(Runs(game, "tap button; await MessageBoxScreen; see Net cord; tap btnOne; tap close"));

    stage.Open(stage.BuildModel<AdBlockConversionModelBuilder>());
    EXPECT_TRUE(Runs(game, "tap weekly; await MessageBoxScreen; see Net cord; tap btnOne; tap close"));
    // Checked once for both attempts: neither may have left a purchase in the history.
    EXPECT_TRUE(Runs(game, "expect /PurchaseHistory/Purchases []"));
}

TEST_F(VipScreenTest, TheStoresCardIsMadeWhileTheOfferIsReadAndWaitsDisabledUntilThePassIsBought) {
    stage.Open(stage.BuildModel<VipConversionModelBuilder>(VipConversionType::Standard));
    ASSERT_TRUE(Runs(game, "await VipConversionScreen; wait 0.6"));
    const std::vector<Ref<Engine::SceneObject>> readied = StoreCards();
    // Exactly one card, since the checks below follow that one through the purchase.
    ASSERT_EQ(readied.size(), 1U);
    EXPECT_FALSE(readied[0]->IsActive()) << "a card readied neither shows nor takes touches";

    // The wait box, and the card over it in the frame after.
    ASSERT_TRUE(Runs(game, "tap button; await MessageBoxScreen; wait 0.1"));
    // Compares the whole list, so a second card made for the purchase would fail this as surely as
    // a replaced one.
    EXPECT_EQ(StoreCards(), readied);
    EXPECT_TRUE(readied[0]->IsActiveInHierarchy());

    ASSERT_TRUE(Runs(game, "await VipPurchaseConfirmationScreen; clean"));
    EXPECT_EQ(StoreCards(), readied) << "kept for the next purchase";
    EXPECT_FALSE(readied[0]->IsActive());
}

TEST_F(VipScreenTest, TheAdBlockOfferShapesWhatTheStoreShowsForBothBlocksWhileItIsRead) {
    // Kept after opening, because its product id is needed to ask about the permanent block. As
    // that block comes last, nothing left to prepare for it means the weekly one is done as well.
    const AdBlockConversionModel offer = stage.BuildModel<AdBlockConversionModelBuilder>();
    stage.Open(offer);
    ASSERT_TRUE(Runs(game, "await AdBlockConversionScreen; wait 0.5"));
    // The permanent block's texts are shaped last, after the weekly one's.
    EXPECT_FALSE(game.Resolve<PointOfSaleAgent>()->PrepareTexts(offer.Infinity.ProductId));
}

TEST_F(VipScreenTest, EachPitchShowsTheTextsThatTheSeasonPassShapesAheadOfIt) {
    // The labels made from them, in their order, under the layout's view.
    const std::vector<std::string> perks{"text1", "perkText0", "perkText1", "perkText2", "perkText3", "perkText4"};
    const std::vector<std::string> rewards{"text1", "text3", "avatars/text"};
    // View and label join into the name of a control, such as
    // "VipConversionView_Standard/perkText0". Labels must stand in the order in which
    // VipConversionTexts::Of returns its texts, as the two are matched by index.
    struct Pitch {
        VipConversionType Type;
        std::string View;
        std::vector<std::string> Labels;
    };
    // Five pitches share three views: the first two show six texts each, the other three show
    // three.
    const std::vector<Pitch> pitches{{VipConversionType::Standard, "VipConversionView_Standard", perks},
                                     {VipConversionType::Reconversion, "VipConversionView_Reconversion", perks},
                                     {VipConversionType::MaxTier, "VipConversionView_Others", rewards},
                                     {VipConversionType::FinalDay, "VipConversionView_Others", rewards},
                                     {VipConversionType::LastChance, "VipConversionView_Others", rewards}};

    for (const Pitch& pitch : pitches) {
        const VipConversionModel model = stage.BuildModel<VipConversionModelBuilder>(pitch.Type);
        // Earlier pitches are not closed. By LastChance, two others with the same view lie beneath
        // it, so a name can match several controls and the last is taken.
        stage.Open(model);
        ASSERT_TRUE(Runs(game, "await VipConversionScreen"));
        const std::vector<Label::CreateArgs> ahead = VipConversionTexts::Of(model);
        // Stops the test before the loop could index past the end of the labels.
        ASSERT_EQ(ahead.size(), pitch.Labels.size()) << pitch.View;
        for (std::size_t index = 0; index < ahead.size(); ++index) {
            const std::string name = pitch.View + "/" + pitch.Labels[index];
            // The pitches before lie under it, in drawing order.
            const auto shown = VisibleControlsNamed(name);
            ASSERT_FALSE(shown.empty()) << name;
            const Engine::TextGraphic& text = *shown.back().Object->GetComponent<Label>()->TextComponent();
            // Glyphs prepared from the arguments are compared with those shaped from the visible
            // label's own text and settings, so a difference in either that changes the glyphs is
            // caught.
            EXPECT_EQ(Label::PrepareText(ahead[index]).Glyphs, Engine::RecentTexts::Shape(text.Text(), text.Settings()))
                << name << " of pitch " << static_cast<int>(pitch.Type);
        }
    }
}

TEST(VipPurchaseTest, APassThatArrivesAfterItsSeasonHasEndedIsReportedAsFailedAndNotTakenAsPaid) {
    HeadlessGame game({.Now = "2030-01-08T11:22:00Z"});
    Stage stage{game};
    stage.LoadProfile("late-game"); // the fourth season, whose last minute this is
    // Taken before the purchase starts, to be compared with the count after the restart.
    const int purchases = stage.Profile()->PurchaseHistory().Count();
    stage.Open(stage.BuildModel<VipConversionModelBuilder>(VipConversionType::Standard));
    ASSERT_TRUE(Runs(game, "tap button; await MessageBoxScreen"));

    // The game restarts while the store is still taking the payment, and starts the next season.
    game.Clock().SetUtcNow(DateTime::Utc(2030, 1, 8, 11, 30));
    // The clock now stands at 11:30, eight minutes after the game began, so the restarted game
    // meets the unfinished payment with the season already over.
    EXPECT_TRUE(Runs(game, "restart; wait 5; see Purchase failed; tap btnOne; await SeasonAnnouncementScreen"));
    // The fourth season has given way to the fifth, and the late pass must not carry over into it.
    EXPECT_TRUE(Runs(game, "expect /Season/Number 5; expect /Season/IsVip false"));
    // The profile is fetched again, so the count is the one after the restart.
    EXPECT_EQ(stage.Profile()->PurchaseHistory().Count(), purchases);
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
