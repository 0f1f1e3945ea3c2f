/*
 * Shows the screens that sell VIP and ad blocking, and those that follow a purchase. The VIP
 * offers share one helper that loads a profile and builds the model, so they differ only in
 * profile and conversion type. No purchase is made here: the confirmation gets a summary written
 * by hand, and the ad block results get just their kind.
 */
#include "Drive/Fixture.h"
#include "Presentation/Screens/AdBlockConversion/AdBlockConversionModel.h"
#include "Presentation/Screens/AdBlockPurchased/AdBlockPurchasedModel.h"
#include "Presentation/Screens/VipConversion/VipConversionModel.h"
#include "Presentation/Screens/VipPurchaseConfirmation/VipPurchaseConfirmationModel.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

using namespace Screens::AdBlockConversion;
using namespace Screens::AdBlockPurchased;
using namespace Screens::VipConversion;
using namespace Screens::VipPurchaseConfirmation;
using enum VipConversionType;

// Returns the model unopened, leaving that to the caller. The profile is loaded first so that the
// builder runs with it in place.
VipConversionModel Offer(Stage& stage, const char* profile, VipConversionType type) {
    stage.LoadProfile(profile);
    return stage.BuildModel<VipConversionModelBuilder>(type);
}

const Fixture VipFirstSeason("Vip/FirstSeason", [](Stage& stage) { stage.Open(Offer(stage, "mid-game", Standard)); });
// The same type as the fixture above, but with the late-game profile, so any difference between
// the two comes from the profile.
const Fixture VipStandard("Vip/Standard", [](Stage& stage) { stage.Open(Offer(stage, "late-game", Standard)); });
const Fixture VipAgain("Vip/Reconversion", [](Stage& stage) { stage.Open(Offer(stage, "late-game", Reconversion)); });
const Fixture VipMaxTier("Vip/MaxTier", [](Stage& stage) { stage.Open(Offer(stage, "late-game", MaxTier)); });
const Fixture VipFinalDay("Vip/FinalDay", [](Stage& stage) { stage.Open(Offer(stage, "mid-game", FinalDay)); });
const Fixture VipLastChance("Vip/LastChance", [](Stage& stage) { stage.Open(Offer(stage, "mid-game", LastChance)); });

const Fixture VipConfirmation("Vip/Confirmation", [](Stage& stage) {
    stage.LoadProfile("mid-game");
    // The parentheses make a vector of twelve default tiers, not one tier of 12. The entries are
    // all alike, so only their number tells the screen anything.
    const UserPurchasesSeasonVipSummary summary{.CollectablePremiumRewardTiers = std::vector<SeasonTier>(12), .SeasonNum = 1};
    stage.Open(stage.BuildModel<VipPurchaseConfirmationModelBuilder>(summary));
});

const Fixture AdBlockOffer("AdBlock", [](Stage& stage) {
    stage.LoadProfile("mid-game");
    stage.Open(stage.BuildModel<AdBlockConversionModelBuilder>());
});

// These two load no profile, as the model is made from the kind alone.
const Fixture AdBlockWeekly("AdBlock/Weekly", [](Stage& stage) { stage.Open(AdBlockPurchasedModel{AdBlockKind::Weekly}); });
const Fixture AdBlockInfinity("AdBlock/Infinity", [](Stage& stage) { stage.Open(AdBlockPurchasedModel{AdBlockKind::Infinity}); });

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
