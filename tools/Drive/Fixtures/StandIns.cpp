#include "Application/Services/Ads/Ads.h"
#include "Application/Services/Purchasing/IPointOfSale.h"
#include "Drive/Fixture.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

const Fixture SimulatedPurchase("SimulatedPurchase", [](Stage& stage) {
    stage.Resolve<IPointOfSale>()->PurchaseAsync<UserPurchasesGemPackSummary>("spz_gp02_a").DiscardOutcome();
});

const Fixture SimulatedAdvert("SimulatedAdvert", [](Stage& stage) {
    stage.Resolve<IAdProvider>()->ShowRewardAd(AdPlacement::rv_coins_home, QdTime::Secs(5)).DiscardOutcome();
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
