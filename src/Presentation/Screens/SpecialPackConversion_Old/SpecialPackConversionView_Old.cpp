/*
 * Lays out the popup of a themed pack with the winter atlas. It derives its parts from the same
 * building steps and captions as the other pack popups, but passes its own sprites, sizes and text
 * ids. Build runs from the card and the background through the header, rewards and decoration to
 * the buy button and the timer. All amounts, the discount and the end time are read from the
 * model, which has to be complete by then. The rewards kept along the way and the sprites from
 * RewardFlights serve the flights after a purchase.
 */
#include "Presentation/Screens/SpecialPackConversion_Old/SpecialPackConversionView_Old.h"

#include "Presentation/Atlases/SpecialPackConversion_Winter.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxTextFormatter.h"

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion_Old {

namespace {

const auto& atlas = Atlases::SpecialPackConversion_Winter::Instance;

// Shared by all four rewards, so that their amounts are cropped to the same width.
constexpr float AmountWidth = 85;

// Offset leads from the popup's lower left corner to the centre of the flake. A Scale of 1 is the
// sprite's own size and an Alpha of 1 is opaque.
struct Snowflake {
    Engine::Vector2 Offset;
    float Scale;
    float Alpha;
};

// The order counts: a flake's place in this list determines its name and its rotation, so
// inserting one in the middle turns all that follow.
constexpr Snowflake Snowflakes[] = {{{358, 448}, 0.45f, 1},  {{25, 229}, 0.5f, 0.8f}, {{348, 217}, 0.65f, 0.8f},
                                    {{70, 132}, 0.5f, 0.5f}, {{44, 14}, 1, 1},        {{336, 38}, 0.5f, 0.5f}};

} // namespace

void SpecialPackConversionView_Old::Build() {
    // The card takes its glow, sparkle and tick sprites here, for use by the rewards that are
    // added later.
    BuildCard(684, {.Material = CreateMaterial(TextureLibrary().SpecialPackConversion_Winter(), ShaderStore::AlphaSelfIllum()),
                    .Glow = atlas.Glow(),
                    .Sparkle = atlas.Sparkle(),
                    .Tick = atlas.Row_Tick()});
    BuildBackground(182, 21, atlas.Pack_Stroke_Mid(), TextureLibrary().SpecialPackConversion_Winter_Hexagon());
    BuildFooter(atlas.Pack_Stroke_Bottom(), atlas.Pack_Gradient_Lower(), 191);
    BuildHeader();
    BuildProducts();
    BuildSnowflakes();
    BuildDiscount();

    // The arrow is placed independently of the button, 101 to the right of its centre and 24 above
    // it. Whoever moves the button has to change both offsets.
    AddImage({.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(103, -571), .Name = "arrow"}, atlas.Pack_Arrow());
    // The tap goes to the same presenter method as in the other pack popups, so buying takes the
    // same path from there.
    BuildBuyButton({.Layout = TopCenter().Pivot_MiddleCenter().Offset(2, -595),
                    .Price = model->Price,
                    .Sprites = atlas.Button_Gold(),
                    .Sparkles = {{{-54, 38.5f}, 1}, {{50.5f, 8.8f}, 0.8f}},
                    .OnTap = {presenter, &SpecialPackConversionPresenter::BuyRequested}});
    BuildTimer();
}

void SpecialPackConversionView_Old::BuildHeader() {
    const auto header = AddImage({.Parent = this, .Layout = TopLeft().Offset(0, -62), .Name = "header"}, atlas.Pack_Top());
    AddSparkles(header,
                {{{-136.5f, 105.5f}, 1}, {{-86.5f, 128}, 0.9f}, {{69, 140}, 0.7f}, {{85.5f, 94}, 1}, {{128, 109.5f}, 0.7f}});
    BuildCloseButton(header, {-31.5f, -16.5f}, atlas.PopUp_CloseBtn());

    // Here the title is a child of the popup and not of the header, so its offset counts from the
    // popup and moving the header leaves it in place.
    const auto title = BuildTitle({.Parent = this,
                                   .Offset = {53, -157.5f},
                                   .TitleId = "screens.specialPackConversion.winter.title",
                                   .SubtitleId = "screens.specialPackConversion.subtitle",
                                   .Color = VtxColors::TextTokenBlue,
                                   .Width = 314,
                                   .FrenchSubtitleY = -21.5f});
    // The ball hangs on the title instead, with its centre 18 to the left of the title's upper
    // left corner and 24 below it.
    AddImage({.Parent = title, .Layout = TopLeft().Pivot_MiddleCenter().Offset(-18, -24), .Name = "ball"}, atlas.Pack_Ball());
}

void SpecialPackConversionView_Old::BuildProducts() {
    // SuccessId names the text for a completed purchase, IntroId the one shown above the rewards
    // before that.
    BuildRewardsArea({.Name = "productArea",
                      .Y = -230,
                      .Sprite = atlas.Pack_Product_Strip(),
                      .IntroId = "screens.specialPackConversion.products.intro",
                      .IntroStyle = VtxLabelStyles::HeadingXL(),
                      .SuccessId = "screens.specialPackConversion.products.success"});

    // AmountText puts the number into the translated text, whose two lines then become the two
    // parts of the caption.
    const Text coins = AmountText("screens.specialPackConversion.products.coins", model->AmountCoins);
    rewards.Coins = AddReward("coins", {1, -17},
                              {.Text = Caption::FromTwoLines(coins),
                               .ImageSprite = atlas.Pack_Coins(),
                               .AmountOffset = {84.5f, -47.5f},
                               .CroppedAmountWidth = AmountWidth,
                               .GlowOffset = {{55, -53}},
                               .Sparkles = HeapSparkles()});

    const Text gems = AmountText("screens.specialPackConversion.products.gems", model->AmountGems);
    // The rewards form two columns and two rows: coins and gems at a y of -17, token doublers and
    // the avatar at -115. The names passed here identify the controls and are not shown.
    rewards.Gems = AddReward("gems", {178, -17},
                             {.Text = Caption::FromTwoLines(gems),
                              .ImageSprite = atlas.Pack_Gems(),
                              .NameOffset = {84, -48.5f},
                              .AmountOffset = {91, -47.5f},
                              .CroppedAmountWidth = AmountWidth,
                              .GlowOffset = {{55, -53}},
                              .Sparkles = {{{-6.2f, 50.6f}, 1}, {{20.5f, 71}, 0.7f}, {{-35, 34.3f}, 0.7f}}});

    const Text doublers = AmountText("screens.specialPackConversion.products.tokenDoublers", model->AmountTokenDoublers);
    rewards.TokenDoublers = AddReward("tokenDoublers", {1, -115},
                                      {.Text = Caption::ForTokenDoublers(doublers),
                                       .ImageSprite = atlas.Pack_Doubler(),
                                       .NameOffset = {86, -58.5f},
                                       .AmountOffset = {91, -57},
                                       .CroppedAmountWidth = AmountWidth,
                                       .GlowOffset = {{50, -49}}});

    // The avatar has no amount, so its text is fetched without a number and has to provide the
    // three lines of the caption by itself.
    const Text avatar = Texts().Get("screens.specialPackConversion.products.avatar");
    rewards.Avatar = AddReward("avatar", {174, -115},
                               {.Text = Caption::FromThreeLines(avatar),
                                .ImageSprite = atlas.Pack_Avatar(),
                                .ImageOffset = {49, -71.5f},
                                .NameOffset = {83, -58},
                                .AmountOffset = {75.5f, -56},
                                .CroppedAmountWidth = AmountWidth,
                                .GlowOffset = {{46.5f, -52.5f}},
                                .GlowScaleF = 0.85f});
}

void SpecialPackConversionView_Old::BuildSnowflakes() {
    // The index lives only in the loop and runs along with the list. The third flake has index 2,
    // is named flake2 and gets a rotation of 12, the sixth gets 30.
    for (int index = 0; const auto& [offset, scale, alpha] : Snowflakes) {
        // The flakes are created directly because they need an alpha of their own, which the
        // AddImage calls here do not pass. The texture is therefore given explicitly.
        Image::Create({.Control = {.Parent = this,
                                   .Layout = BottomLeft().Pivot_MiddleCenter().Offset(offset.x, offset.y),
                                   .Name = Format("flake{0}", index),
                                   .RotationZ = 6 * index,
                                   .ScaleF = scale},
                       .Alpha = alpha,
                       .Sprite = atlas.Flake(),
                       .Texture = CommonMat()->MainTexture()});
        // Counted at the end of the body, so a continue added above would give two flakes the same
        // name and rotation.
        ++index;
    }
}

void SpecialPackConversionView_Old::BuildDiscount() {
    // The lasso is the parent of the first line and that line is the parent of the second, so
    // moving the lasso moves the whole discount.
    const auto lasso = AddImage(
        {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -501), .Name = "discountLasso"}, atlas.Pack_Loop());
    // The number is filled in before the split. The translated text has to give two lines, as each
    // is drawn by a label with its own style and size.
    const auto [firstLine, secondLine] =
        Texts().Format("screens.specialPackConversion.discount", model->Discount).SplitToTwoLines();

    // Only this label sets the tilt of 15. The second line is its child and is tilted with it, so
    // a rotation there would add to this one.
    const auto first = Label::Create({.Control = {.Parent = lasso,
                                                  .Layout = TopCenter().Pivot_BottomCenter().Offset(5.5f, -76.5f),
                                                  .Name = "text1",
                                                  .RotationZ = 15},
                                      .Text = VtxTextFormatter::CustomHighlight(firstLine, {.Color = VtxColors::TextYellow}),
                                      .QdStyle = VtxLabelStyles::DisplayLItalic(),
                                      .Face = {1.3f},
                                      .HorizontalAlignment = HorizontalTextAlignment::Center,
                                      .Outline = {VtxColors::StrokeBlack, 3.3f},
                                      .VerticalAlignment = VerticalTextAlignment::Baseline,
                                      .Width = 90});

    // The place of the second line is tuned by language, each axis for itself. For pt only y is
    // listed, which gives -1 and -27, and de uses both defaults, -1 and -14.5.
    const float x = Select(-1.0f, {.es = -0.6f, .fr = -0.5f, .it = -0.2f, .jp = 4.8f, .ko = -2, .tr = -0.2f});
    const float y = Select(-14.5f, {.es = -30.5f, .fr = -27, .it = -24, .jp = -20, .ko = -20, .pt = -27, .tr = -24});
    Label::Create({.Control = {.Parent = first, .Layout = TopCenter().Offset(x, y), .Name = "text2"},
                   .Text = secondLine,
                   .QdStyle = VtxLabelStyles::DisplayXLItalic(),
                   .CharacterSpacing = -3,
                   .Color = VtxColors::TextOrange,
                   .Face = {1.4f},
                   .FontSizeMin = 10,
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {VtxColors::StrokeBlack, 3.6f},
                   .VerticalAlignment = VerticalTextAlignment::Top,
                   .Width = 92});
}

void SpecialPackConversionView_Old::BuildTimer() {
    // LongRunningMin separates the two running texts: with three days left the timer shows the one
    // for limited time, with five hours left the one that announces the end. ExpiredText takes
    // over when the time is up.
    TimerLarge::Create({.Control = {.Parent = this, .Layout = BottomCenter().Offset(-3, 6).Size(173, 46)},
                        .ExpiredText = Texts().Get("general.timer.expired.lastChance"),
                        .LongRunningMin = TimeSpan::FromHours(24),
                        .LongRunningText = Texts().Get("general.timer.longRunning.limitedTime"),
                        .Material = CommonMat(),
                        .RunningText = Texts().Get("general.timer.running.offerEnds"),
                        .Sprites = &atlas},
                       {model->EndTime});
}

SpecialPackConversionRewarder::Flights SpecialPackConversionView_Old::RewardFlights() const {
    // There is no sprite for credits because this pack holds none and rewards.Credits is not set
    // here. The last three fields replace the defaults on purpose: seven gems fly instead of ten,
    // unchanged balances are not skipped, and counters that were shown only for their flight are
    // hidden again.
    return {.Coin = atlas.Reward_Coin(),
            .Gem = atlas.Reward_Gem(),
            .TokenDoubler = atlas.Token_Earned_Doubler(),
            .NumGems = 7,
            .SkipUnchanged = false,
            .HideCountersAgain = true};
}

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion_Old
