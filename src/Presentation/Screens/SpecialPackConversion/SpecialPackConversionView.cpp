/*
 * Builds the parts of the popup that the star pack and the welcome pack have in common. The
 * derived views decide the order: their Build calls these steps with their own positions, textures
 * and text ids, and places its own rewards between the shared ones. Sprites are read through the
 * interface given to the constructor, so the same code draws from either pack's atlas. Each reward
 * is kept in the rewards member under its kind.
 */
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionView.h"

#include "Presentation/Gui.h"
#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionPresenter.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

void SpecialPackConversionView::BuildCard(float height, const Ref<QdTexture>& texture) {
    // The base class has to be named, because this two-argument form hides the inherited BuildCard
    // and the call would otherwise look only here.
    SpecialOfferView::BuildCard(height, {.Material = CreateMaterial(texture, ShaderStore::AlphaSelfIllum()),
                                         .Glow = sprites.Reward_Glow(),
                                         .Sparkle = sprites.Sparkle(),
                                         .Tick = sprites.Tick()});
}

Ref<Image> SpecialPackConversionView::BuildFrame(const Ref<QdTexture>& hexagonTile, const Sprite& headerSprite, float closeY) {
    BuildBackground(150, 22, sprites.Stroke_Mid(), hexagonTile);

    // The sparkles and the close button are children of the header, so their offsets count from it
    // and they move along when it is placed elsewhere.
    const auto header = AddImage({.Parent = this, .Layout = TopLeft(), .Name = "header"}, headerSprite);
    AddSparkles(
        header,
        {{{-101.7f, 77.4f}, 0.75f}, {{-63.3f, 126.4f}, 0.7f}, {{69, 140}, 0.7f}, {{61.2f, 93.2f}, 0.8f}, {{128, 109.5f}, 0.7f}});
    BuildCloseButton(header, {-32, closeY}, sprites.CloseButton());

    const auto footer = BuildFooter(sprites.Footer(), sprites.Gradient_Bottom(), 130);
    Label::Create({.Control = {.Parent = footer, .Layout = BottomCenter().Offset(0, 15.5f), .Name = "oncePerAccount"},
                   .Text = Texts().Get("screens.specialPackConversion.common.oncePerAccount"),
                   .QdStyle = VtxLabelStyles::HeadingMItalic(),
                   .CharacterSpacing = -1,
                   .Face = {0.5f},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {VtxColors::StrokeBlack, 1},
                   .VerticalAlignment = VerticalTextAlignment::Top,
                   .Width = 235});
    // Both layouts use the header as the parent of their title, so it has to exist before
    // BuildTitle is called.
    return header;
}

void SpecialPackConversionView::BuildRewards(float y, const std::string& introId) {
    BuildRewardsArea({.Name = "rewards",
                      .Y = y,
                      .Sprite = sprites.RewardArea_Strip(),
                      .IntroId = introId,
                      .IntroStyle = VtxLabelStyles::HeadingXLItalic(),
                      .SuccessId = "screens.specialPackConversion.common.success"});
}

void SpecialPackConversionView::BuildCredits(int amount) {
    // The text has to yield two lines with the amount filled in, since the caption is made from
    // exactly that split.
    const Text text = AmountText("screens.specialPackConversion.common.rewards.credits", amount);
    rewards.Credits = AddReward("credits", {-6, -17},
                                {.Text = Caption::FromTwoLines(text),
                                 .ImageSprite = sprites.Reward_Credits(),
                                 .AmountOffset = {77, -49.8f},
                                 .TextMaxWidth = 100,
                                 .Sparkles = {{{1.4f, 72.4f}, 0.85f}}});
}

void SpecialPackConversionView::BuildAvatar(float x, const std::string& textId,
                                            SpecialPackConversionReward::CreateArgs textPlaces) {
    // Only the places of the texts are the caller's to choose. The caption, the image and the glow
    // are overwritten below, so values passed for them are lost, while NameOffset, AmountOffset
    // and TextMaxWidth survive.
    auto args = std::move(textPlaces);
    args.Text = Caption::FromThreeLines(Texts().Get(textId));
    args.ImageSprite = sprites.Reward_Avatar();
    args.ImageOffset = {53, -71.5f};
    args.GlowOffset = {50, -49};
    args.GlowScaleF = 0.9f;
    rewards.Avatar = AddReward("avatar", {x, -113}, args);
}

void SpecialPackConversionView::BuildButtonAndArrow(float y) {
    BuildBuyButton({.Layout = BottomCenter().Pivot_MiddleCenter().Offset(0, y),
                    .Price = model->Price,
                    .Sprites = sprites.BuyButton(),
                    .Sparkles = {{{-55.9f, 40.6f}, 1}, {{51.3f, 7.8f}, 0.8f}},
                    .OnTap = {presenter, &SpecialPackConversionPresenter::BuyRequested}});
    // The arrow follows the button at a fixed distance: a y of 90 puts the button's centre at 90
    // and the arrow's at 114.
    AddImage({.Parent = this, .Layout = BottomCenter().Pivot_MiddleCenter().Offset(102, y + 24), .Name = "arrow"},
             sprites.Arrow());
}

SpecialPackConversionRewarder::Flights SpecialPackConversionView::RewardFlights() const {
    // The fields left out keep their defaults: ten gems, SkipUnchanged on and HideCountersAgain
    // off.
    return {.Coin = sprites.Reward_Coin(),
            .Credit = sprites.Reward_Credit(),
            .Gem = sprites.Reward_Gem(),
            .TokenDoubler = sprites.Reward_TokenDoubler()};
}

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
