#include "Domain/Profile/UserProfile.h"
#include "Drive/Fixture.h"
#include "Drive/Script.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionModel.h"
#include "Presentation/Screens/SpecialPackConversion_Old/SpecialPackConversionModel_Old.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpModel.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Time/Clock.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens::SpecialPackConversion;
using namespace Screens::SpecialPackConversion_Old;
using namespace Screens::TokenDoublersTopUp;

class OfferTest : public testing::Test {
protected:
    OfferTest() { stage.LoadProfile("welcome-offer"); }

    SpecialPackConversionModel OfferOf(SpecialPackType pack) const {
        return stage.BuildModel<SpecialPackConversionModelBuilder>(pack, SpecialPackConversionRewardTarget{},
                                                                   Screens::PowerPackOpening::PowerPackOpeningReturnTarget::Home);
    }

    HeadlessGame game = HeadlessGame({});
    Stage stage{game};
};

TEST_F(OfferTest, APackThatIsNotOnOfferIsNeitherShownNorSold) {
    EXPECT_THROW(OfferOf(SpecialPacks::StarPack), QdInvalidOperationException);
    EXPECT_THROW(stage.BuildModel<SpecialPackConversionModelBuilder_Old>(SpecialPackConversionRewardTarget{}),
                 QdInvalidOperationException);

    auto stale = OfferOf(SpecialPacks::Welcome);
    stale.PackId = SpecialPacks::StarPack;
    stage.Open(stale);

    EXPECT_TRUE(Runs(game, "tap button; await MessageBoxScreen; tap btnOne; await SpecialPackConversionScreen; expect "
                           "/Wallet/Firm 10160; tap close"));
}

TEST_F(OfferTest, DoublersThatThePlayerCannotAffordLeaveTheTopUpOpen) {
    stage.EditProfile([](UserProfileState& player) {
        player.Wallet.Hard = HardCcy(19);
        player.Wallet.Soft = SoftCcy(749);
    });
    stage.Open(stage.BuildModel<Screens::Home::HomeModelBuilder>());

    EXPECT_TRUE(Runs(game, "await SpecialPackConversionScreen; tap close; tap TokenDoublerPanel"));
    EXPECT_TRUE(Runs(game, "tap Panel1; await MessageBoxScreen; see gems; tap btnOne; expect /Wallet/Hard 19"));
    EXPECT_TRUE(Runs(game, "tap Panel2; await MessageBoxScreen; see coins; tap btnOne; expect /Wallet/Soft 749"));
    EXPECT_TRUE(Runs(game, "tap close; await HomeScreen; expect /Season/TokenDoublerCount 0; clean"));
}

TEST_F(OfferTest, TheWaitForASoldOutProductCountsWholeDaysAsHours) {
    const DateTime now = UtcClock::Now() + TimeSpan::FromSeconds(30);
    stage.Open(
        TokenDoublersTopUpModel{.Product1 = TokenDoublerPurchasablePackPanelModel{.RefreshTime = now + TimeSpan::FromHours(24)},
                                .Product2 = TokenDoublerPurchasablePassPanelModel{.RefreshTime = now + TimeSpan::FromMinutes(45)},
                                .SpeechBubbleT9NId = "screens.tokenDoublersTopUp.speechBubble.body_unavailable"});

    EXPECT_TRUE(Runs(game, "see 24h; see 45 min; clean"));
}

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
