#include "Application/Services/Ads/Ads.h"
#include "Application/Services/Purchasing/IPointOfSale.h"
#include "Drive/Fixture.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

const Fixture SimulatedPurchase("SimulatedPurchase", [](Stage& stage) {
    stage.Resolve<IPointOfSale>()->PurchaseAsync<UserPurchasesGemPackSummary>("spz_gp02_a").DiscardOutcome();
});

// The free coins' advert, which a player a week in may watch.
const Fixture SimulatedAdvert("SimulatedAdvert", [](Stage& stage) {
    stage.LoadProfile("mid-game");
    stage.Resolve<IAdProvider>()->ShowRewardAd(AdPlacement::rv_coins_home, QdTime::Secs(5)).DiscardOutcome();
});

// Asked for from the settings, where the player lives under the rules on consent.
const Fixture SimulatedConsent("SimulatedConsent", [](Stage& stage) {
    stage.LoadProfile("mid-game");
    stage.Resolve<IAdsConsentAdapter>()->ShowConsentDialog().DiscardOutcome();
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
