/*
 * Lays out the welcome pack on top of the shared popup parts. Build makes the card and the frame,
 * hangs the ball and the title on the returned header, and fills the reward area from the welcome
 * alternative of the model's Contents. Coins and token doublers are made here, credits and the
 * avatar by the base.
 */
#include "Presentation/Screens/SpecialPackConversion/Welcome_SpecialPackConversionView.h"

#include "Presentation/Atlases/SpecialPackConversion_Welcome.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

namespace {

const auto& atlas = Atlases::SpecialPackConversion_Welcome::Instance;

} // namespace

Welcome_SpecialPackConversionView::Welcome_SpecialPackConversionView() : SpecialPackConversionView(atlas) {}

void Welcome_SpecialPackConversionView::Build() {
    BuildCard(604, TextureLibrary().SpecialPackConversion_Welcome());

    const auto header = BuildFrame(TextureLibrary().SpecialPackConversion_Welcome_Hexagon(), atlas.Header(), -59);
    // The ball and the title are both children of the header, so they keep their distance from
    // each other when the header moves.
    AddImage({.Parent = header, .Layout = TopLeft().Offset(8, -124), .Name = "ball"}, atlas.TitleBall());
    BuildTitle({.Parent = header,
                .Offset = {50, -118.5f},
                .TitleId = "screens.specialPackConversion.welcome.title",
                .SubtitleId = "screens.specialPackConversion.welcome.subtitle",
                .Color = VtxColors::TextYellow});

    BuildRewards(-202, "screens.specialPackConversion.welcome.rewards_intro");
    // std::get throws for any other alternative, so the screen must create this view for welcome
    // packs only.
    BuildItems(std::get<WelcomeSpecialPackConversionModel>(model->Contents));

    AddImage({.Parent = this, .Layout = BottomLeft().Offset(17, 7), .Name = "brody"}, atlas.Brody());
    BuildButtonAndArrow(120);
}

void Welcome_SpecialPackConversionView::BuildItems(const WelcomeSpecialPackConversionModel& contents) {
    BuildCredits(contents.AmountCredits);

    const Text coins = AmountText("screens.specialPackConversion.common.rewards.coins", contents.AmountCoins);
    rewards.Coins = AddReward("coins", {172, -17},
                              {.Text = Caption::FromTwoLines(coins),
                               .ImageSprite = atlas.Reward_Coins(),
                               .AmountOffset = {82, -48.5f},
                               .Sparkles = HeapSparkles()});

    // Token doublers have a caption form of their own, unlike credits and coins, which use
    // FromTwoLines.
    const Text doublers = AmountText("screens.specialPackConversion.common.rewards.tokenDoublers", contents.AmountTokenDoublers);
    rewards.TokenDoublers = AddReward("tokenDoublers", {1, -117},
                                      {.Text = Caption::ForTokenDoublers(doublers),
                                       .ImageSprite = atlas.Reward_TokenDoublers(),
                                       .NameOffset = {86, -50},
                                       .AmountOffset = {87, -48.5f},
                                       .GlowOffset = {{50, -49}}});

    // Each Select falls back on its own, so a language may differ in one coordinate only: it puts
    // the amount at 76.5, the default, and -53.5, while fr changes both to 72.5 and -52.5.
    BuildAvatar(171, "screens.specialPackConversion.common.rewards.avatar_offerExclusive",
                {.NameOffset = {Select(80.0f, {.de = 73, .es = 76, .fr = 73, .it = 77, .pt = 76}), -53},
                 .AmountOffset = {Select(76.5f, {.de = 71, .fr = 72.5f}),
                                  Select(-52.0f, {.fr = -52.5f, .it = -53.5f, .jp = -58, .ko = -60})},
                 .TextMaxWidth = 95});
}

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
