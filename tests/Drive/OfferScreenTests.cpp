/*
 * Checks the shop's offers at three levels: the carousel's scroll and card counts, the rules and
 * messages around buying, and the cost of drawing. The fixture's tests share a game with the
 * welcome-offer profile, while the last two tests make a new game for each case. The drawing tests
 * create a screen first and show it afterwards, so that work done while building can be told from
 * work done in the frames that show it.
 */
#include "Domain/Profile/UserProfile.h"
#include "Drive/ControlTree.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/Shop/Offers.h"
#include "Presentation/Screens/Shop/ShopModel.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionModel.h"
#include "Presentation/Screens/SpecialPackConversion_Old/SpecialPackConversionModel_Old.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpModel.h"
#include "Presentation/Screens/VipConversion/VipConversionModel.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Time/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens::SpecialPackConversion;
using namespace Screens::SpecialPackConversion_Old;
using namespace Screens::TokenDoublersTopUp;

class OfferTest : public testing::Test {
protected:
    // The body runs once the members below are initialised, so the stage exists by now. Each test
    // gets a fixture of its own, and changes to the profile don't carry over.
    OfferTest() { stage.LoadProfile("welcome-offer"); }

    // Throws QdInvalidOperationException when the pack is not on offer in the loaded profile, so
    // callers need a pack that the profile has active.
    SpecialPackConversionModel OfferOf(SpecialPackType pack) const {
        return stage.BuildModel<SpecialPackConversionModelBuilder>(pack, SpecialPackConversionRewardTarget{},
                                                                   Screens::PowerPackOpening::PowerPackOpeningReturnTarget::Home);
    }

    HeadlessGame game = HeadlessGame({});
    Stage stage{game};
};

TEST_F(OfferTest, TheShopsCarouselKeepsItsScrollWhenItsCardsAreMadeAgain) {
    using Screens::Shop::GlobalOfferModel, Screens::Shop::OfferModel, Screens::Shop::SimpleOfferModel;
    const auto view = stage.Gallery();
    const std::vector<OfferModel> three{SimpleOfferModel{.PackId = SpecialPackType::SP01},
                                        SimpleOfferModel{.PackId = SpecialPackType::SP02},
                                        GlobalOfferModel{.PackId = SpecialPackType::SP03, .EndTime = UtcClock::Now().AddDays(1)}};
    const auto offers = Screens::Shop::Offers::Create(
        {.Control = {.Parent = view},
         .Material = QdMaterial::Create(view, ShaderStore::AlphaSelfIllum(), Catalogues::TextureLibrary().Shop())},
        three, {});
    const auto content = VisibleControlsNamed("scrollView").at(0).Object->GetComponent<QdScrollViewHorizontal>()->Content();
    // Counts visible controls by the start of their last path segment, so one prefix takes in
    // several numbered controls. A path without a slash is compared whole, because npos + 1 wraps
    // round to 0.
    const auto count = [](std::string_view name) {
        return std::ranges::count_if(VisibleControls(), [name](const VisibleControl& control) {
            const std::string path = control.Path();
            return path.substr(path.rfind('/') + 1).starts_with(name);
        });
    };
    // Puts the scroll somewhere other than its starting point; at 0, a rebuild that lost the
    // position would go unnoticed.
    content->SetAnchoredPosX(-373);

    // Two cards still reach as far as -373, so the position must survive although the cards are
    // made anew.
    offers->Rebuild(std::span(three).first(2));
    game.Step();
    EXPECT_EQ(content->AnchoredPosX(), -373);
    EXPECT_EQ(count("offer0"), 2);
    EXPECT_EQ(count("stop_0"), 2);

    // A carousel scrolled past its new end comes back to its last card.
    offers->Rebuild(std::span(three).first(1));
    game.Step();
    EXPECT_EQ(content->AnchoredPosX(), 0);
    EXPECT_EQ(count("offer0"), 1);

    // With no offers at all the cards go, but one stop remains: the count of stops is 1 here, not
    // 0.
    offers->Rebuild({});
    game.Step();
    EXPECT_EQ(count("offer0"), 0);
    EXPECT_EQ(count("stop_0"), 1);
}

TEST_F(OfferTest, APackThatIsNotOnOfferIsNeitherShownNorSold) {
    EXPECT_THROW(OfferOf(SpecialPacks::StarPack), QdInvalidOperationException);
    // Called without a pack, the builder has to find one by itself, and it throws when this
    // profile offers none that fits.
    EXPECT_THROW(stage.BuildModel<SpecialPackConversionModelBuilder_Old>(SpecialPackConversionRewardTarget{}),
                 QdInvalidOperationException);

    // The builder refuses a pack that is not on offer, so the model is built for the welcome pack
    // and its id swapped afterwards. That leads past the builder's check to the one made when the
    // player taps to buy: a message box answers, the offer comes back and the wallet is then read.
    auto stale = OfferOf(SpecialPacks::Welcome);
    stale.PackId = SpecialPacks::StarPack;
    stage.Open(stale);

    EXPECT_TRUE(Runs(game, "tap button; await MessageBoxScreen; tap btnOne; await SpecialPackConversionScreen; expect "
                           "/Wallet/Firm 10160; tap close"));
}

TEST_F(OfferTest, DoublersThatThePlayerCannotAffordLeaveTheTopUpOpen) {
    // Both balances are set to exact amounts, so that the checks after each refused purchase show
    // that nothing was taken.
    stage.EditProfile([](UserProfileState& player) {
        player.Wallet.Hard = HardCcy(19);
        player.Wallet.Soft = SoftCcy(749);
    });
    stage.Open(stage.BuildModel<Screens::Home::HomeModelBuilder>());

    // Home brings up the special offer by itself; it has to be closed before the doubler panel can
    // be tapped.
    EXPECT_TRUE(Runs(game, "await SpecialPackConversionScreen; tap close; tap TokenDoublerPanel"));
    EXPECT_TRUE(Runs(game, "tap Panel1; await MessageBoxScreen; see gems; tap btnOne; expect /Wallet/Hard 19"));
    EXPECT_TRUE(Runs(game, "tap Panel2; await MessageBoxScreen; see coins; tap btnOne; expect /Wallet/Soft 749"));
    EXPECT_TRUE(Runs(game, "tap close; await HomeScreen; expect /Season/TokenDoublerCount 0; clean"));
}

TEST_F(OfferTest, TheWaitForASoldOutProductCountsWholeDaysAsHours) {
    // The half minute is a margin for time that passes until the labels are read. Without it, a
    // wait of exactly 24 hours would already have fallen below 24h, and 45 minutes below 45 min.
    const DateTime now = UtcClock::Now() + TimeSpan::FromSeconds(30);
    stage.Open(
        TokenDoublersTopUpModel{.Product1 = TokenDoublerPurchasablePackPanelModel{.RefreshTime = now + TimeSpan::FromHours(24)},
                                .Product2 = TokenDoublerPurchasablePassPanelModel{.RefreshTime = now + TimeSpan::FromMinutes(45)},
                                .SpeechBubbleT9NId = "screens.tokenDoublersTopUp.speechBubble.body_unavailable"});

    EXPECT_TRUE(Runs(game, "see 24h; see 45 min; clean"));
}

TEST_F(OfferTest, TheDoublersOfferWritesTheGlyphsThatItLacksBeforeTheFrameThatShowsIt) {
    const DateTime now = UtcClock::Now();
    // Await steps the game until the screen is created, but the screen is not opened yet. The
    // atlas is read only after this, so that glyphs written during creation don't count against
    // the frame that shows it.
    const Ref<Screen> offer = game.Await(stage.Resolve<ScreenManager>()->Create(
        TokenDoublersTopUpModel{.Product1 = TokenDoublerPurchasablePackPanelModel{.RefreshTime = now + TimeSpan::FromHours(3)},
                                .Product2 = TokenDoublerPurchasablePassPanelModel{.RefreshTime = now + TimeSpan::FromHours(5)},
                                .SpeechBubbleT9NId = "screens.tokenDoublersTopUp.speechBubble.body_unavailable"}));
    const Engine::Texture& atlas = *Engine::GlyphAtlas::Shared().FirstPage();
    const std::uint64_t written = atlas.Changes();

    // Opens without animation and doesn't wait for the end; the single step that follows is the
    // frame under test.
    offer->Open(false).SurfaceErrors();
    game.Step();
    EXPECT_EQ(atlas.Changes(), written) << "showing it wrote no glyph";
    EXPECT_TRUE(Runs(game, "clean"));
}

TEST(SpecialOffers, WriteTheGlyphsThatTheyLackInTheFrameThatMakesTheirCard) {
    struct Case {
        const char* Name;
        SpecialPackType Pack;
        bool IsOld = false; ///< Shown on the card of a themed pack.
    };
    for (const Case& card : {Case{"the welcome pack", SpecialPacks::Welcome}, Case{"the star pack", SpecialPacks::StarPack},
                             Case{"the winter pack", SpecialPacks::Winter, true}}) {
        // A game of its own for each, whose atlas lacks the card's glyphs.
        HeadlessGame game({});
        Stage stage{game};
        stage.LoadProfile("welcome-offer");
        stage.EditProfile([&card](UserProfileState& player) {
            // Makes the card's pack the only active offer, since the builders throw for a pack
            // that is not on offer.
            player.Offers.Actives = {{.EndTime = UtcClock::Now() + TimeSpan::FromHours(20), .Id = card.Pack}};
        });
        // The two builders return different types, so each result is wrapped in ScreenModel to
        // give the conditional one common type.
        const ScreenModel model = card.IsOld ? ScreenModel(stage.BuildModel<SpecialPackConversionModelBuilder_Old>(
                                                   card.Pack, SpecialPackConversionRewardTarget{}))
                                             : ScreenModel(stage.BuildModel<SpecialPackConversionModelBuilder>(
                                                   card.Pack, SpecialPackConversionRewardTarget{},
                                                   Screens::PowerPackOpening::PowerPackOpeningReturnTarget::Home));
        const Engine::Texture& atlas = *Engine::GlyphAtlas::Shared().FirstPage();
        const std::uint64_t before = atlas.Changes();
        const Ref<Screen> screen = game.Await(stage.Resolve<ScreenManager>()->Create(model));
        const std::uint64_t written = atlas.Changes();

        screen->Open(false).SurfaceErrors();
        game.Step();
        // Proves that the card did lack glyphs. If the atlas had held them all beforehand, the
        // next check would pass without showing anything.
        EXPECT_GT(written, before) << card.Name << ": making the card wrote the glyphs that it lacked";
        EXPECT_EQ(atlas.Changes(), written) << card.Name << ": showing it wrote no glyph";
        EXPECT_TRUE(Runs(game, "clean")) << card.Name;
    }
}

TEST(OfferPopups, AreFilledBeforeTheFramesThatShowThem) {
    using Screens::VipConversion::VipConversionModelBuilder;
    struct Case {
        const char* Name;
        const char* Profile;
        std::function<ScreenModel(Stage&)> Model;
        const char* Taps;
        std::string_view Screen;
        int MostFilled; ///< In a frame that shows it.
    };
    const auto vip = [](VipConversionType type) {
        // The type is captured by value because the returned function runs later, in the loop,
        // when the parameter of the outer lambda is gone.
        return [type](Stage& stage) { return ScreenModel(stage.BuildModel<VipConversionModelBuilder>(type)); };
    };
    // The texts and pictures of each are laid out and filled in its build frames, rather than in the first frame that shows
    // it: that frame fills what moves from the moment it is made, a sparkle or a button that beckons.
    for (const Case& offer : {
             // The odds have no model here to open directly: the shop is opened and a pack tapped.
             // The VIP cases open their screen straight away and leave the taps empty.
             Case{"a power pack's odds", "mid-game",
                  [](Stage& stage) { return ScreenModel(stage.BuildModel<Screens::Shop::ShopModelBuilder>()); },
                  "wait 3; tap powerPack02", "PowerPackPurchaseInfoScreen", 8},
             Case{"the VIP pass's perks", "late-game", vip(VipConversionType::Standard), "", "VipConversionScreen", 12},
             Case{"the VIP pass's rewards", "mid-game", vip(VipConversionType::LastChance), "", "VipConversionScreen", 26},
         }) {
        HeadlessGame game({});
        Stage stage{game};
        stage.LoadProfile(offer.Profile);
        stage.Open(offer.Model(stage));
        // Empty taps skip the script altogether; otherwise a failing script ends the test before
        // anything is measured.
        ASSERT_TRUE(std::string_view(offer.Taps).empty() || Runs(game, offer.Taps)) << offer.Name;
        // The limit is inclusive and set for each offer: 8 fillings in a frame pass for the odds,
        // 9 fail.
        EXPECT_LE(MostMeshesFilledInAFrame(game, 2, offer.Screen), offer.MostFilled) << offer.Name;
    }
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
