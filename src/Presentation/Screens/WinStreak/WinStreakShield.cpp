/*
 * Builds the two shield panels, one with a countdown for a running shield and one with a price and
 * perhaps an advert button for a shield on offer. Both start with the same artwork and title from
 * the base class. Create_Shield has to come first in each Build, because it stores the material
 * that the sparkles, countdown, icons and buttons draw from. Taps are not handled here but go to
 * the actions passed in through the create arguments.
 */
#include "Presentation/Screens/WinStreak/WinStreakShield.h"

#include "Presentation/Atlases/WinStreak.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Effects/Sparkle.h"
#include "Presentation/Controls/Timers/Countdowns.h"
#include "Presentation/Gui.h"
#include "Presentation/Texts/VtxTextFormatter.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::WinStreak {

namespace {

const auto& atlas = Atlases::WinStreak::Instance;

// Used both to create a button and as its resting scale in the tap effect. If the two differed, a
// button would change size after its first tap.
constexpr float ButtonScale = 0.8f;

} // namespace

// Takes the material by value and moves it into the member, so the panel keeps its own reference.
// Nothing that reads commonMat may run before this.
void WinStreakShield::Create_Shield(Ref<QdMaterial> material) {
    commonMat = std::move(material);

    Image::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, 25), .Name = "glow", .ScaleF = 1.2f},
                   .Material = commonMat,
                   .Sprite = atlas.BackGlow()});
    const auto shield = Image::Create({.Control = {.Parent = this, .Layout = TopCenter(), .Name = "shield", .ScaleF = 0.8f},
                                       .Material = commonMat,
                                       .Sprite = atlas.Icon_StreakShield_Large()});

    // The offsets count from the bottom centre of the shield image, as it is the parent. The first
    // sparkle therefore sits 40.1 left of the centre and 96.2 above the bottom edge.
    Create_Sparkle(0, {-40.1f, 96.2f}, 1.1f, 1, shield);
    Create_Sparkle(1, {21.1f, 35.1f}, 0.8f, 0.8f, shield);
    Create_Sparkle(2, {-44.4f, 30.7f}, 0.5f, 0.3f, shield);
    Create_Sparkle(3, {33.2f, 15.4f}, 0.7f, 0.3f, shield);
    Create_Sparkle(4, {39.8f, 88.5f}, 0.7f, 0.7f, shield);
    Create_Sparkle(5, {30.7f, 110}, 0.5f, 0.3f, shield);
}

// The index only makes the name, padded to two digits, so 3 gives sparkle03. It needs to be unique
// only within one parent, which is why the gem on the buy button can start again at 0.
void WinStreakShield::Create_Sparkle(int index, Engine::Vector2 offset, float scale, float alpha, const Ref<Control>& parent) {
    const auto sparkle = Sparkle::Create({.Control = {.Parent = parent,
                                                      .Layout = BottomCenter().Pivot_MiddleCenter().Offset(offset),
                                                      .Name = Format("sparkle{0:00}", index),
                                                      .ScaleF = scale},
                                          .Alpha = alpha,
                                          .Sprite = atlas.Sparkle(),
                                          .Texture = commonMat->MainTexture()});
    sparkle->Rotate(0, -70);
}

void WinStreakShield::Create_Title(const Text& title, Engine::Color color) {
    // The first value is the default and the named ones replace it for a language or script.
    // French puts the title at -75.5, which is 4.5 higher than the default of -80, while German,
    // not being listed, keeps -80.
    const float y = Select(-80.0f, {.es = -76.5f, .fr = -75.5f, .tr = -76.5f, .nonLatin = -76.5f});
    Label::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, y).Width(196), .Name = "lblTitle"},
                   .Text = title,
                   .QdStyle = VtxLabelStyles::HeadingXXXLItalic(),
                   .AutoSizing = true,
                   .Color = color,
                   .Face = {1.5f},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .LineSpacing = Select(-5.5f, {.es = 10.5f, .fr = 10.5f, .jp = -19, .ko = -30, .tr = 8}),
                   .Outline = {VtxColors::StrokeBlack, 3}});
}

// The control is created before its content, because Build makes it the parent of everything it
// adds.
Ref<ActiveWinStreakShield> ActiveWinStreakShield::Create(const CreateArgs& args, const ActiveWinStreakShieldModel& model) {
    auto panel = Control::Create<ActiveWinStreakShield>(args.Control);
    panel->Build(args, model);
    return panel;
}

void ActiveWinStreakShield::Build(const CreateArgs& args, const ActiveWinStreakShieldModel& model) {
    Create_Shield(args.Material);
    Create_Title(Texts().Get("screens.winStreak.shield.active.title"), VtxColors::TextPowerBlue);

    const float y = Select(-119.0f, {.nonLatin = -123});
    // The countdown is given the end time and not a length, so the time spent building the panel
    // does not make it run late.
    CountdownLarge::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(-14.5f, y).Size(114, 46)},
                            .Material = commonMat,
                            .Sprites = &atlas,
                            .TextColor = VtxColors::TextPowerBlue},
                           TimeUntil(model.EndTime));
}

Ref<GetWinStreakShield> GetWinStreakShield::Create(const CreateArgs& args, const GetWinStreakShieldModel& model) {
    auto panel = Control::Create<GetWinStreakShield>(args.Control);
    panel->Build(args, model);
    return panel;
}

void GetWinStreakShield::Build(const CreateArgs& args, const GetWinStreakShieldModel& model) {
    Create_Shield(args.Material);

    // The title text carries its own highlight. That part is coloured power blue, and the rest
    // takes the white given as the colour of the label.
    const Text title = Texts().Get("screens.winStreak.shield.get.title");
    Create_Title(VtxTextFormatter::CustomHighlight(title, {.Color = VtxColors::TextPowerBlue}), VtxColors::TextWhite);

    // The length of the shield is shown in whole minutes, rounded to the nearest. 29 minutes 45
    // seconds is 29.75 and reads as 30, while anything under half a minute would read as 0.
    Label::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Offset(0, Select(-123.0f, {.nonLatin = -128})), .Name = "lblSubtitle"},
         .Text = Texts().Format("screens.winStreak.shield.get.subtitle",
                                Texts().FormatTime_Minutes(RoundToInt(model.Duration.TotalMinutes()))),
         .QdStyle = VtxLabelStyles::HeadingL(),
         .AutoSizing = true,
         .Color = VtxColors::TextWhite,
         .Face = {1.5f},
         .Height = Select(32.0f, {.nonLatin = 28}),
         .HorizontalAlignment = HorizontalTextAlignment::Center,
         .LineSpacing = Select(5.0f, {.nonLatin = -20}),
         .Outline = {VtxColors::StrokeBlack, 3},
         .Width = 190,
         .WordWrapping = true});

    // Buttons are 110 wide at a scale of 0.8, so 88 on the panel. With an advert the buy button is
    // centred at -48 and spans -92 to -4, and the advert button at 50 spans 6 to 94, which leaves
    // a gap of 10. Alone, the buy button moves to 2, near the middle.
    CreateBuyButton(model.CanWatchAd ? -48 : 2, model.Price, args.BuyRequested);
    if (model.CanWatchAd) {
        CreateWatchAdButton(args.WatchAdRequested);
    }
}

void GetWinStreakShield::CreateBuyButton(float x, HardCcy price, const Action& onTap) {
    // The price is written without decimals and with its thousands grouped.
    const auto label = Button::DisplayM({.Text = Format("{0:N0}", price.Amount), .Layout = StretchMiddle().Rect(0, 3, 13, 50)});
    const auto button = CreateButton("buyButton", x, label, onTap);

    // The gem is a child of the button, so it moves and scales with it on a tap.
    const auto gem = Image::Create(
        {.Control = {.Parent = button, .Layout = BottomRight().Offset(-4.5f, -11), .Name = "ccyIcon", .ScaleF = 0.75f},
         .Material = commonMat,
         .Sprite = atlas.Shop_PopUp_ButtonIcon_Gem()});
    Create_Sparkle(0, {-13.5f, 41.5f}, 1, 1, gem);
    Create_Sparkle(1, {8.5f, 24.5f}, 1, 1, gem);
}

// The button always sits at 50, so it relies on Build having moved the buy button to the left.
void GetWinStreakShield::CreateWatchAdButton(const Action& onTap) {
    // The word keeps above and left of the video badge in the corner, as the price keeps beside its gem.
    const auto label =
        Button::DisplayXXS({.Text = Texts().Get("general.prices.free"), .Layout = StretchMiddle().Rect(6, 5, 24, 50)});
    const auto button = CreateButton("watchAdButton", 50, label, onTap);

    Image::Create(
        {.Control = {.Parent = button, .Layout = BottomRight().Offset(-6.3f, -8.3f), .Name = "videoIcon", .ScaleF = 1.25f},
         .Material = commonMat,
         .Sprite = atlas.Icon_Video()});
}

Ref<Control> GetWinStreakShield::CreateButton(const char* name, float x, const ButtonLabelArgs& label, const Action& onTap) {
    // Each button gets a fadable material of its own over the shared texture, so it does not draw
    // with commonMat itself. The built-in tap scaling is off because the call below supplies one
    // that knows the resting scale.
    const auto button = Button::Create({.Control = {.Parent = this,
                                                    .Layout = TopCenter().Pivot_MiddleCenter().Offset(x, -177),
                                                    .Name = name,
                                                    .ScaleF = ButtonScale},
                                        .Material = CreateFadableMaterial(this, commonMat->MainTexture()),
                                        .ScaleOnTap = false,
                                        .Sprites = atlas.BuyButton(),
                                        .Text = label,
                                        .Width = 110});
    ScaleOnTap(button, {.Scale = 0.83f, .Scale1 = ButtonScale});
    // The panel is given as the owner of the subscription, and the action is the one the creator
    // of the panel passed in.
    button->Tapped().Add(this, onTap);
    return button;
}

} // namespace Quandrel::Games::Vtx::Screens::WinStreak
