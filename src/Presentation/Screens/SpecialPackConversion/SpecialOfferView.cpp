/*
 * Builds the parts that an offer popup's card is put together from, and turns the card into a
 * stage for its rewards once the pack is bought. `BuildCard` has to come first, because it stores
 * the look whose material and sparkle sprite other builders draw with. `BuildRewardsArea` has to
 * come before `AddReward`, which hangs its items in that area. `PurchaseSucceeded` needs both the
 * area and the background: it strips and shrinks the card around them, then hands the items in
 * `rewards` to a rewarder and waits until their flights are over.
 */
#include "Presentation/Screens/SpecialPackConversion/SpecialOfferView.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

namespace {

constexpr float CardWidth = 380;
constexpr float FillInset = 2;
constexpr Engine::Vector2 HexagonTileSize{54, 47.25f};

/// Makes room for the flights: the control shrinks a little and rises.
void StepBack(const Ref<Control>& control) {
    control->ScaleTo(0.4f, 0.9f, {.Easing = Ease::InOutQuad});
    control->MoveBy(0.4f, {.y = 34}, {.Easing = Ease::InOutQuad});
}

} // namespace

Task<> SpecialOfferView::BuildOverFrames() {
    Build();
    PrepareToDraw({}, true);
    // The work above ran synchronously, so the task handed back is already complete.
    return Task<>::CompletedTask();
}

void SpecialOfferView::BuildCard(float height, SpecialPackConversionReward::Look cardLook) {
    look = std::move(cardLook);
    aclTrophyIn = Retained(AudioClipLibrary().MatchResults_TrophyIn(), this);
    BuildPopup({.Size = {CardWidth, height}, .CreateContainers = false});
}

void SpecialOfferView::BuildBackground(float top, float bottom, const Sprite& stroke, const Ref<QdTexture>& hexagonTile) {
    // The height is what the card leaves between the two margins, so the card must already have
    // its size: 600 high with a top of 40 and a bottom of 60 gives 500.
    background = Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(15, -top), .Name = "background"},
                                .Material = CommonMat(),
                                .Size = {{352, Height() - top - bottom}},
                                .Sprite = stroke});

    // The fill has a material of its own, because its offset and tiling are changed here and again
    // after a purchase, which must not reach the images that share `CommonMat`.
    backgroundFillMat = CreateMaterial(hexagonTile, ShaderStore::AlphaSelfIllum());
    backgroundFillMat->SetMainTextureOffset({0, -0.68f});
    Panel::Create({.Control = {.Parent = background, .Layout = Fill().Rect(FillInset, 0, FillInset, 0), .Name = "fill"},
                   .Material = backgroundFillMat});
    TileBackground();
}

// Sets how often the tile repeats, so that a hexagon stays 54 by 47.25 whatever the background's
// size. At a width of 352 the fill is 348 wide, which makes about 6.44 columns. Any change of the
// background's size has to be followed by another call, or the hexagons stretch with it.
void SpecialOfferView::TileBackground() {
    backgroundFillMat->SetMainTextureTiling(Engine::Vector2{background->Width() - 2 * FillInset, background->Height()} /
                                            HexagonTileSize);
}

Ref<Image> SpecialOfferView::BuildFooter(const Sprite& edge, const Sprite& gradient, float gradientHeight) {
    const auto footer = AddImage({.Parent = this, .Layout = BottomLeft().Offset(15, 0), .Name = "footer"}, edge);
    Image::Create({.Control = {.Parent = footer, .Layout = BottomLeft().Offset(1, 22), .Name = "gradient"},
                   .Material = CommonMat(),
                   .Size = {{349, gradientHeight}},
                   .Sprite = gradient});
    return footer;
}

Ref<Label> SpecialOfferView::BuildTitle(const TitleArgs& args) {
    const auto title = Label::Create({.Control = {.Parent = args.Parent,
                                                  .Layout = TopLeft().Offset(args.Offset.x, args.Offset.y),
                                                  .Name = "title",
                                                  .RotationZ = 5},
                                      .Text = Texts().Get(args.TitleId),
                                      .QdStyle = VtxLabelStyles::DisplayXLItalic(),
                                      .CharacterSpacing = 0,
                                      .Color = args.Color,
                                      .Face = {1.5f},
                                      .Outline = {VtxColors::StrokeBlack, 2.5f},
                                      .VerticalAlignment = VerticalTextAlignment::Baseline,
                                      .Width = args.Width});

    // The subtitle is a child of the title and so shares its tilt. Its drop depends on the
    // language, and the French one is left to the caller, at -25 unless it is set.
    const float subtitleY = Select(-20.0f, {.de = -21.5f, .fr = args.FrenchSubtitleY, .jp = -24, .ko = -24, .tr = -23.5f});
    Label::Create({.Control = {.Parent = title, .Layout = TopLeft().Offset(-1, subtitleY), .Name = "subtitle"},
                   .Text = Texts().Get(args.SubtitleId),
                   .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                   .CharacterSpacing = 0,
                   .Color = VtxColors::TextWhite,
                   .Face = {1.5f},
                   .Outline = {VtxColors::StrokeBlack, 3.2f},
                   .VerticalAlignment = VerticalTextAlignment::Top,
                   .Width = args.Width});
    return title;
}

// Creates the strip that outlives the rest of the card after a purchase. The area's own offset and
// height are what `ShrinkOntoRewards` later fits the whole view to.
void SpecialOfferView::BuildRewardsArea(const RewardsAreaArgs& args) {
    rewardsArea = Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Offset(17, args.Y), .Name = args.Name},
                                 .Material = CommonMat(),
                                 .Size = {{348, 220}},
                                 .Sprite = args.Sprite});

    // Reads `rewardsArea` through `this`, so it can only be called once the image above has been
    // assigned.
    const auto addHeadline = [this](const char* name, float y, const std::string& textId, const LabelStyle& style) {
        return Label::Create({.Control = {.Parent = rewardsArea, .Layout = TopCenter().Offset(0, y), .Name = name},
                              .Text = Texts().Get(textId),
                              .QdStyle = style,
                              .CharacterSpacing = -1,
                              .Face = {1.5f},
                              .HorizontalAlignment = HorizontalTextAlignment::Center,
                              .Outline = {VtxColors::StrokeBlack, 3.8f},
                              .VerticalAlignment = VerticalTextAlignment::Top,
                              .Width = 320});
    };
    introLabel = addHeadline("intro", -3, args.IntroId, args.IntroStyle);
    successLabel = addHeadline("success", 21, args.SuccessId, VtxLabelStyles::DisplaySItalic());
    successLabel->SetColor(VtxColors::TextYellow);
    // Hidden until `ShowOnlyRewards` swaps it with the intro.
    successLabel->Disable();
}

void SpecialOfferView::BuildBuyButton(const BuyButtonArgs& args) {
    // The price is none until the store has given one, and the second argument names the text for
    // that case. The button is built either way.
    const Text price = Texts().FormatMoney(args.Price, "screens.shop.noPrice");
    const auto button = Button::Create({.Control = {.Parent = this, .Layout = args.Layout, .Name = "button"},
                                        .Material = CommonMat(),
                                        .Sprites = args.Sprites,
                                        .Text = Button::CreateText_DisplayXXS(price, {.WordWrapping = true}),
                                        .Width = 120});
    AddSparkles(button, args.Sparkles);
    button->AttractAttentionContinuously(0.15f, 1.03f, 2.5f);
    button->Tapped().Add(this, args.OnTap);
}

void SpecialOfferView::BuildCloseButton(const Ref<Control>& header, Engine::Vector2 offset, const Sprite& sprite) {
    ImageButton::CreateClose(header, {offset.x, offset.y}, CommonMat(), sprite, {this, &VtxView::Close});
}

Ref<Image> SpecialOfferView::AddImage(ControlArgs control, const Sprite& sprite) const {
    return Image::Create({.Control = std::move(control), .Material = CommonMat(), .Sprite = sprite});
}

void SpecialOfferView::AddSparkles(const Ref<Control>& parent, const std::vector<SparkleSpot>& places) const {
    look.AddSparkles(parent, places);
}

// Overwrites `args.Control`, so anything a caller sets there is lost. The new item is only
// returned, not entered in `rewards`: the caller has to store it there for it to take part in the
// flights.
Ref<SpecialPackConversionReward> SpecialOfferView::AddReward(std::string name, Engine::Vector2 offset,
                                                             SpecialPackConversionReward::CreateArgs args) const {
    args.Control = {.Parent = rewardsArea, .Layout = TopLeft().Offset(offset.x, offset.y), .Name = std::move(name)};
    return SpecialPackConversionReward::Create(look, args);
}

std::vector<SparkleSpot> SpecialOfferView::HeapSparkles() {
    return {{{-4.3f, 62.6f}, 0.8f}, {{19.4f, 39.9f}, 0.6f}, {{-30.5f, 50.1f}, 0.6f}};
}

// The amount is written with grouped thousands and no decimals, so 12500 goes into the text as
// "12,500" where the comma is the separator.
Text SpecialOfferView::AmountText(const std::string& textId, int amount) {
    return Texts().Format(textId, Format("{0:N0}", amount));
}

// Both arguments are taken by value because the coroutine suspends and still has to own them when
// it resumes.
IPromise<> SpecialOfferView::PurchaseSucceeded(SpecialPackConversionPurchaseSucceededModel purchase,
                                               SpecialPackConversionRewardTarget targets) {
    ShowOnlyRewards();
    ShrinkOntoRewards();

    // The rewarder becomes a sibling of this view rather than a child, so that it does not shrink
    // and rise with the card in `StepBack`.
    const auto rewarder = SpecialPackConversionRewarder::Create({.Control = {.Parent = Parent()},
                                                                 .Flights = RewardFlights(),
                                                                 .Material = CommonMat(),
                                                                 .Sources = rewards,
                                                                 .Targets = targets});
    rewarder->FillScreen();

    // The label is lifted out to the rewarder's owner, so it needs a step back of its own beside
    // the card's. Neither step is awaited: they run while `Animate` begins. The place kept here
    // puts the label back after the last flight.
    const auto labelPlace = successLabel->Surface(rewarder->Owner());
    StepBack(this);
    StepBack(successLabel);
    co_await rewarder->Animate(purchase);
    labelPlace->RestoreSetting_OriginalSiblingIndex();

    co_await Wait(0.8f);
    PlayAudioClip(aclTrophyIn, {.Volume = 0.3f});
    // It hangs from the view's parent, so it is removed here explicitly instead of being left to
    // go with the view.
    rewarder->Dispose();
}

void SpecialOfferView::ShowOnlyRewards() {
    // Looks at immediate children only, so whatever lies inside the rewards area or the background
    // stays as it is. That is why the intro label, which sits inside the area, has to be disabled
    // separately below.
    for (Control* const part : GetComponentsInImmediateChildren<Control>()) {
        if (part && part != rewardsArea.Get() && part != background.Get()) {
            part->Disable();
        }
    }

    Panel::Create({.Control = {.Parent = rewardsArea, .Layout = StretchTop().Rect(0, 0, 0, 2), .Name = "topPanel"},
                   .Color = Engine::Color::Black});
    Panel::Create({.Control = {.Parent = rewardsArea, .Layout = StretchBottom().Rect(0, 0, 0, 2), .Name = "bottomPanel"},
                   .Color = Engine::Color::Black});

    introLabel->Disable();
    successLabel->Enable();
    // The items were added to the area after this label, so it has to move to the end to be drawn
    // over them.
    successLabel->SetAsLastSibling();
}

// Moves the area's offset into the view itself. With the view at -20 and the area at -150 inside
// it, the view goes to -170 and the area to 0, so the strip's top edge is at -170 before and
// after.
void SpecialOfferView::ShrinkOntoRewards() {
    // The view hangs from its top edge, which comes down to the rewards so that they stay where they are.
    SetAnchoredPosY(AnchoredPosY() + rewardsArea->AnchoredPosY());
    SetHeight(rewardsArea->Height());
    // Cleared only now, since the view's new position above is worked out from the old value.
    rewardsArea->SetAnchoredPosY(0);

    background->SetAnchoredPosY(0);
    background->SetHeight(rewardsArea->Height());
    // The background has just taken the area's height, so the rows are counted anew: 220 / 47.25
    // is about 4.66.
    TileBackground();
}

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
