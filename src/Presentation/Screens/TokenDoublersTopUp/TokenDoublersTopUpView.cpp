/*
 * Builds the popup over several frames and later animates what the player gained. The build
 * creates the shared material first, then the header, the speech bubble, two product panels, an
 * optional Later button and the flocker; taps on the panels go to the presenter. After a success
 * the presenter calls one of the two AnimateSuccess methods. Both clear the popup with SingleOut,
 * fly tokens or a pass icon to the model's TokenDoublerReceiver, and then put that receiver back
 * in its place.
 */
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpView.h"

#include "Presentation/Atlases/TokenDoublersTopUp.h"
#include "Presentation/Bases/Canvases.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Messages/SpeechBubble.h"
#include "Presentation/Controls/Rewards/Flocker.h"
#include "Presentation/Controls/Trays/TokenDoublerPanel.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublerPassPanel.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublerPurchasablePackPanel.h"
#include "Presentation/Screens/TokenDoublersTopUp/TokenDoublersTopUpPresenter.h"

#include <cmath>
#include <numbers>

namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp {

namespace {

const auto& atlas = Atlases::TokenDoublersTopUp::Instance;

// Shared by the flocker's image count and the flight's target number, so that a flight does not
// ask for more images than the flocker was created with.
constexpr int NumTokens = 15;
// A mid grey: each channel is 0x91, or 145 of 255, about 57 percent.
constexpr Engine::Color UnavailableTint = QdColor::FromHex("919191");

} // namespace

Task<> TokenDoublersTopUpView::BuildOverFrames() {
    aclChallengeUnlocked = Retained(AudioClipLibrary().Common_Challenge_Unlocked(), this);
    aclMeterOut = Retained(AudioClipLibrary().Common_MeterOut(), this);
    // Has to exist before the popup is built, because the header, the panels, the Later button and
    // the flocker all draw with it, and the speech bubble takes its texture.
    commonMat = CreateMaterial(TextureLibrary().TokenDoublersTopUp(), ShaderStore::AlphaSelfIllum());
    co_await BuildPopupOverFrames({.Size = {atlas.Background().Size().x, 352}});
    // In a frame of its own, so that the frame that shows the popup draws its panels' texts and plates rather than laying
    // them out and filling them all for the first time, or writing the glyphs that they lack into the atlas.
    co_await NextBuildFrame();
    PrepareToDraw({}, true);
}

void TokenDoublersTopUpView::CreateHeader() {
    Image::Create({.Control = {.Parent = this, .Layout = TopLeft(), .Name = "Background"},
                   .Material = commonMat,
                   .Sprite = atlas.Background()});
    CreateTitle();
    // Bound to the view's own Close, so unlike the Later button it does not run the model's
    // callback.
    ImageButton::CreateClose(this, {-19, -19}, commonMat, atlas.PopUp_CloseBtn(), {this, &VtxView::Close});
}

void TokenDoublersTopUpView::CreateTitle() {
    const auto title =
        Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Pivot_TopRight().Offset(75, 19), .Name = "title"},
                       .Material = commonMat,
                       .Sprite = atlas.Header_Halftone()});
    Image::Create({.Control = {.Parent = title, .Layout = TopRight().Offset(-3, 10), .Name = "icon"},
                   .Material = commonMat,
                   .Sprite = atlas.DoubleTokenIcon()});

    // The font leaves this much room above and below its capitals, which a stacked title does without.
    constexpr float Leading = 10;
    // One translated text feeds both labels, so each language decides where its title breaks. The
    // first label stands on the middle of the title image by its bottom edge, and the second hangs
    // from there by its top edge.
    const auto [firstLine, secondLine] = Texts().Get("screens.tokenDoublersTopUp.title").SplitToTwoLines();
    Label::Create(
        {.Control = {.Parent = title,
                     .Layout = MiddleRight().Pivot_BottomLeft().Offset(-9, Select(0.0f, {.jp = 5.5f, .ko = 5.5f}) - Leading),
                     .Name = "token"},
         .Text = firstLine,
         .QdStyle = VtxLabelStyles::DisplayMItalic(),
         .Color = VtxColors::TextTokenBlue,
         .Face = {1},
         .HorizontalAlignment = HorizontalTextAlignment::Center,
         .Outline = {VtxColors::StrokeBlack, 2.5f},
         .Width = 244});
    // With y pointing up, the first label's bottom is at 0 - 10 = -10 and this one's top at 2 + 10
    // = 12, so their boxes overlap by 22 units. In Japanese and Korean the edges are at 5.5 - 10 =
    // -4.5 and 6 + 10 = 16, an overlap of 20.5.
    Label::Create({.Control = {.Parent = title,
                               .Layout = MiddleRight().Pivot_TopLeft().Offset(-9, Select(2.0f, {.jp = 6, .ko = 6}) + Leading),
                               .Name = "doublers"},
                   .Text = secondLine,
                   .QdStyle = VtxLabelStyles::HeadingMegaItalic(),
                   .CharacterSpacing = -1,
                   .Color = VtxColors::RadicalRed,
                   .Face = {1},
                   .HorizontalAlignment = HorizontalTextAlignment::Center,
                   .Outline = {VtxColors::StrokeBlack, 2.5f},
                   .Width = 244});
}

Ref<Control> TokenDoublersTopUpView::CreateContentContainer() {
    return ControlContainer::Create({.Parent = this, .Layout = Fill().Rect(0, 154).Pivot_TopLeft(), .Name = "content"});
}

void TokenDoublersTopUpView::CreateContent(const Ref<Control>& parent) {
    speechBubble = SpeechBubble::Create(
        {.Control = {.Parent = parent, .Layout = TopLeft().Pivot_BottomLeft().Offset(170, 14).Width(170), .Name = "speechBubble"},
         .Connector = {.Flip = true, .Side = SpeechBubble::ConnectorSide::Left},
         .MaxHeight = 120,
         .MinHeight = 75,
         .Sprites = &atlas,
         .Text = {Texts().Get(model->SpeechBubbleT9NId)},
         .Texture = commonMat->MainTexture(),
         .Title = Texts().Get("screens.tokenDoublersTopUp.speechBubble.title")});

    // Both panels hang from the top centre, this one by its right corner at -2 and the other by
    // its left corner at 2, which leaves a gap of 4 units between them.
    const ControlArgs left{.Parent = parent, .Layout = TopCenter().Pivot_TopRight().Offset(-2, -3), .Name = "Panel1"};
    const ControlArgs right{.Parent = parent, .Layout = TopCenter().Pivot_TopLeft().Offset(2, -3), .Name = "Panel2"};
    // The products are variants, and the type each one holds picks the CreatePanel overload, and
    // with it the sprites, the title and the presenter method that a tap reaches. A new kind of
    // product needs an overload that accepts it, or this does not compile.
    std::visit([&](const auto& product) { CreatePanel(left, product); }, model->Product1);
    std::visit([&](const auto& product) { CreatePanel(right, product); }, model->Product2);

    if (model->LaterRequested) {
        CreateLaterButton(parent);
    }

    // Beside the view, so that the tokens fly above it.
    flocker = Flocker::Create({.Control = {.Parent = Parent(), .Enabled = false, .Layout = FullScreen(), .Name = "flocker"},
                               .AudioClip = AudioClipLibrary().Common_TokenPing(),
                               .Material = commonMat,
                               .NumImages = NumTokens,
                               .Sprite = atlas.Token(),
                               .SpriteRotationZ = 38,
                               .SpriteScaleF = 1.36f});
}

void TokenDoublersTopUpView::CreateLaterButton(const Ref<Control>& parent) {
    const auto button =
        Button::Create({.Control = {.Parent = parent, .Layout = TopCenter().Offset(0, -195).Size(160, 43), .Name = "laterButton"},
                        .Material = commonMat,
                        .Sprites = atlas.Button_Blue(),
                        .Text = Button::CreateText_DisplayXXS(Texts().Get("general.actions.later"), {.WordWrapping = true})});
    button->Tapped().Add(this, {presenter, &TokenDoublersTopUpPresenter::LaterRequested});
}

void TokenDoublersTopUpView::CreatePanel(const ControlArgs& control, const TokenDoublerPurchasablePackPanelModel& product) {
    const auto panel = TokenDoublerPurchasablePackPanel::Create({.Control = control,
                                                                 .BorderSprites = atlas.DailyPanel_Active(),
                                                                 .ContentSprite = atlas.Content_DailyPack(),
                                                                 .HeaderSprite = atlas.DailyPanel_Header(),
                                                                 .Material = PanelMaterial(product.IsAvailable),
                                                                 .TitleId = "screens.tokenDoublersTopUp.dailyPack.title"},
                                                                product);
    // The handler is given to the panel itself, so it captures the plain pointer and not a Ref to
    // its own holder. `type` is copied, which frees the handler from the lifetime of `product`.
    panel->OnSelected([this, type = product.Type, tapped = panel.Get()] { presenter->PackSelected(type, tapped); });
}

// Uses the same panel class as the free pass; the sprites, the title and the tap's target set the
// two apart.
void TokenDoublersTopUpView::CreatePanel(const ControlArgs& control, const TokenDoublerPurchasablePassPanelModel& product) {
    const auto panel = TokenDoublerPassPanel::Create({.Control = control,
                                                      .BorderSprites = atlas.BonusPanel_Active(),
                                                      .ContentSprite = atlas.Content_Pass(),
                                                      .HeaderSprite = atlas.BonusPanel_Header(),
                                                      .Material = PanelMaterial(product.IsAvailable),
                                                      .TitleId = "screens.tokenDoublersTopUp.dailyPass.title"},
                                                     product);
    panel->OnSelected([this, type = product.Type, tapped = panel.Get()] { presenter->PassSelected(type, tapped); });
}

void TokenDoublersTopUpView::CreatePanel(const ControlArgs& control, const TokenDoublerRewardablePassPanelModel& product) {
    const auto panel = TokenDoublerPassPanel::Create({.Control = control,
                                                      .BorderSprites = atlas.RewardPanel_Active(),
                                                      .ContentSprite = atlas.Content_Pass(),
                                                      .HeaderSprite = atlas.RewardPanel_Header(),
                                                      .Material = PanelMaterial(product.IsAvailable),
                                                      .TitleId = "screens.tokenDoublersTopUp.freePass.title"},
                                                     product);
    // No type is passed on, because the advert's use case is not told which pass to give.
    panel->OnSelected([this, tapped = panel.Get()] { presenter->FreePassSelected(tapped); });
}

Ref<QdMaterial> TokenDoublersTopUpView::PanelMaterial(bool isAvailable) {
    if (isAvailable) {
        return commonMat;
    }
    // A material of its own for each unavailable panel. Setting the colour on `commonMat` instead
    // would tint everything else that draws with it.
    return CreateMaterial(commonMat->MainTexture(), ShaderStore::AlphaSelfIllum_MultF4())
        ->SetColor(ShaderProps::Color, UnavailableTint);
}

// The flag is ignored: the speech bubble animates in even when the popup is opened without
// animation.
Task<> TokenDoublersTopUpView::OnOpen(bool /*animate*/) {
    return speechBubble->AnimateIn(0.1f).ToTask();
}

IPromise<> TokenDoublersTopUpView::AnimateSuccess_Pack(Ref<TokenDoublerPurchasablePackPanel> panel,
                                                       UpdatedField<int> tokenDoublersCount) {
    // Held in a local so that the whole sequence, from TopupCount to TopupCountComplete, addresses
    // the same receiver across the waits.
    const auto receiver = model->TokenDoublerReceiver;
    receiver->TopupCount(tokenDoublersCount.NewValue);
    const auto receiverPlace = co_await SingleOut(panel);

    // Worked out after SingleOut, which moves the panel; a start position read earlier would be
    // where the token icon used to be. It is expressed in the flocker's space, as the tokens fly
    // there and not in the panel.
    const FlockFlight flight{.TargetNum = NumTokens,
                             .StartPos = panel->GetTokenIconPosInSpaceOf(flocker->Transform()),
                             .TravelTime = 0.4f,
                             .TargetScale = 1};
    // Takes its time from the same `flight` as the tokens, so a change to the flight's values
    // reaches the panel too.
    panel->AnimateReward(flocker->FlockTime(flight));
    panel->Pulse();
    receiver->Pulse(0.3f);
    // The awaited part of the flight. The panel's reward animation and the pulses have been
    // started before it, so that they play alongside.
    co_await receiver->Receive(flocker, flight, tokenDoublersCount);
    co_await Wait(0.3f);

    // Undoes what was begun above. The receiver outlives this popup, so it would otherwise stay
    // out of order and pulsing on the opener's screen. TopupCountComplete pairs with the
    // TopupCount call at the start.
    receiverPlace->RestoreSetting_OriginalSiblingIndex();
    panel->StopPulsing();
    receiver->StopPulsing();
    receiver->TopupCountComplete();
}

IPromise<> TokenDoublersTopUpView::AnimateSuccess_Pass(Ref<TokenDoublerPassPanel> panel, TimeSpan duration) {
    const auto receiver = model->TokenDoublerReceiver;
    receiver->TopupCountdown();
    const auto receiverPlace = co_await SingleOut(panel);

    // These steps run strictly in turn: the icon lands before the receiver shows the new duration,
    // and the receiver goes back to its place only after that.
    co_await FlyPassIcon(panel->RewardIcon());
    co_await receiver->AnimatePassUpdate(duration);
    co_await Wait(0.3f);

    receiverPlace->RestoreSetting_OriginalSiblingIndex();
}

IPromise<Ref<HierarchyRestorer>> TokenDoublersTopUpView::SingleOut(Ref<TokenDoublerPanelBase> panel) {
    HapticGenerator().Prepare();
    // This also disables the content container, which holds both panels. The flocker is not
    // affected, since it is a sibling of the view and not a child.
    for (Control* const part : GetComponentsInImmediateChildren<Control>()) {
        if (part) {
            part->Disable();
        }
    }

    // Takes the panel out of the container just disabled, without which it would be hidden along
    // with the rest.
    panel->Surface(Owner());
    // Puts the panel ahead of its siblings, so the receiver and the pass icon, surfaced to the
    // same owner later, come after it in the order.
    panel->SetAsFirstSibling();
    // Must precede the move. The left panel is pivoted at its top right corner and the right one
    // at its top left; with a shared top-centre pivot the one target {0, -15} centres either of
    // them.
    panel->UpdatePivot(Pivot::TopCenter);
    panel->UpdateForSuccess();
    co_await panel->MoveTo(0.2f, {0, -15}, {.Easing = Ease::InOutQuad});

    // Surfaced only once the panel has arrived. The caller has to use the returned restorer when
    // its animation ends, as nothing here does so.
    const auto receiverPlace = model->TokenDoublerReceiver->Surface(Owner());
    co_await Wait(0.2f);
    co_return receiverPlace;
}

IPromise<> TokenDoublersTopUpView::FlyPassIcon(const Ref<Image>& icon) {
    icon->Enable();
    icon->Surface(Owner());
    PlayAudioClip(aclChallengeUnlocked);
    PlayAudioClip(aclMeterOut);

    // Read after the icon has been surfaced, in world space, which it shares with the receiver's
    // icon although the two have different parents.
    const Engine::Vector3 start = icon->Transform().WorldPosition();
    const Engine::Vector3 way = model->TokenDoublerReceiver->GetCountdownIconWorldPos() - start;
    const Engine::Vector3 bulge = Engine::Vector3(-0.5f, 1, 0) * GuiCamera::CanvasUnitsPerWorldUnit;
    // Brings the angle into the range -180 to 180, so the icon unwinds the short way: 350 becomes
    // -10, a turn of 10 degrees and not of 350.
    const float startRotation = std::remainder(icon->LocalRotEulerZ(), 360.0f);
    const float startScale = icon->Scale().x;

    // The sine adds an arc to the straight path: nothing at t = 0, the full bulge up and to the
    // left at t = 0.5, and practically nothing again at t = 1, where the icon meets its target.
    // Scale and rotation go evenly to 1 and 0, so -10 degrees is -5 at half-way. Captured by value
    // because the tween calls this after the method has returned.
    const auto place = [=, flying = icon.Get()](float t) {
        flying->Transform().SetWorldPosition(start + way * t + bulge * std::sin(std::numbers::pi_v<float> * t));
        flying->SetScaleF(std::lerp(startScale, 1.0f, t));
        flying->SetLocalRotEulerZ((1 - t) * startRotation);
    };
    // The icon is disabled on arrival, so it does not linger over the receiver's own countdown
    // icon.
    return icon->Tween(0.8f, place, 0, 1, {.Kind = TweenKind::Move, .DisableOnComplete = true});
}

} // namespace Quandrel::Games::Vtx::Screens::TokenDoublersTopUp
