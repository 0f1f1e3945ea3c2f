/*
 * Shows a gift that the player can only collect: a hand pops in, a title slides in from both
 * sides, then the texts and the button appear. Build creates these parts hidden, and OnOpen
 * reveals them step by step, with the button last. A tap goes to the presenter, which collects the
 * gift and then calls CollectSucceeded with the avatar to show. That method flies a second hand
 * into the hub's profile tray, changes the tray's picture and clears the popup, and the presenter
 * closes the view once it is done.
 */
#include "Presentation/Screens/FreeGift/FreeGiftView.h"

#include "Domain/Profile/UserProfile.h"
#include "Presentation/Atlases/FreeGift.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Rewards/AvatarFlight.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/FreeGift/FreeGiftPresenter.h"

#include <initializer_list>

namespace Quandrel::Games::Vtx::Screens::FreeGift {

namespace {

const auto& atlas = Atlases::FreeGift::Instance;

// The resting size of both hands. The bounce in PopHandIn ends on it and the flight to the tray is
// given it, so the flying hand starts at the size of the one it covers.
constexpr float HandScale = 1.5f;

} // namespace

void FreeGiftView::Build() {
    const auto& clips = AudioClipLibrary();
    // The clips that the entrance and the flight play are fetched and retained up front, so that
    // the animations needn't load them.
    for (const auto& clip : {clips.Common_SpeechWhoosh(), clips.MatchResults_TrophyIn(), clips.Common_Twinkle()}) {
        Retained(clip, this);
    }
    // Has to come before the parts below, since the title's halftones, the button and the gift
    // draw from this material or its texture.
    commonMat = CreateMaterial(TextureLibrary().FreeGift(), ShaderStore::AlphaSelfIllum());

    const Engine::Rect body = DeviceScreen::Instance()->SafeArea.BodyScaled;
    BuildPopup({.Size = {body.width, body.height}, .AllowClickThroughs = true, .CreateContainers = false});

    CreateTitle();
    text1 = CreateText("text1", -378, Texts().Get("screens.freeGift.firstStarLeague.text1"));
    text2 = CreateText("text2", -420, Texts().Get("screens.freeGift.firstStarLeague.text2"));
    CreateButton();
    CreateGift();
}

void FreeGiftView::CreateTitle() {
    // The two halves meet at the centre: this one is pinned by its right edge, the other by its
    // left and flopped to mirror it.
    titleHalftoneLeft = Image::Create({.Control = {.Parent = this,
                                                   .Enabled = false,
                                                   .Layout = TopCenter().Pivot_TopRight().Offset(0, -70.5f),
                                                   .Name = "titleHalftoneLeft"},
                                       .Material = commonMat,
                                       .Sprite = atlas.Halftone()});
    titleHalftoneRight = Image::Create({.Control = {.Parent = this,
                                                    .Enabled = false,
                                                    .Layout = TopCenter().Pivot_TopLeft().Offset(0, -70.5f),
                                                    .Name = "titleHalftoneRight"},
                                        .Flop = true,
                                        .Material = commonMat,
                                        .Sprite = atlas.Halftone()});

    const auto [line1, line2] = Texts().Get("screens.freeGift.firstStarLeague.title").SplitToTwoLines();
    // The translated title has to split into two lines, because each line slides in on its own
    // delay.
    title1 = CreateTitleLine("title1", -89, line1);
    title2 = CreateTitleLine("title2", -116, line2);
    title2->SetColor(VtxColors::TextYellow);
}

Ref<Label> FreeGiftView::CreateTitleLine(const char* name, float y, const Text& text) {
    auto line = Label::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, y), .Name = name},
                               .Text = text,
                               .QdStyle = VtxLabelStyles::DisplayXLItalic(),
                               .Alignment = TextAlignment::BaselineCenter,
                               .Face = {1.3f},
                               .MaxWidth = DeviceScreen::Instance()->ScreenSizeScaled.x - 70,
                               .Outline = {VtxColors::StrokeBlack, 3}});
    // Cropped while the label is still enabled, and only then hidden until SlideTitleIn.
    line->CropClose();
    line->Disable();
    return line;
}

Ref<Label> FreeGiftView::CreateText(const char* name, float y, const Text& text) {
    return Label::Create(
        {.Control = {.Parent = this, .Enabled = false, .Layout = TopCenter().Offset(0, y).Height(60), .Name = name},
         .Text = text,
         .QdStyle = VtxLabelStyles::HeadingXLItalic(),
         .Alignment = TextAlignment::BaselineCenter,
         .Face = {1},
         .LineSpacing = 20,
         .MaxWidth = 300,
         .Outline = {VtxColors::StrokeBlack, 3},
         .WordWrapping = true});
}

void FreeGiftView::CreateButton() {
    // The button gets a material of its own over the shared texture, so that FadeButtonIn can fade
    // it without the pictures drawn with commonMat.
    button = Button::Create({.Control = {.Parent = this,
                                         .Enabled = false,
                                         .Layout = BottomCenter().Pivot_MiddleCenter().Offset(0, 254),
                                         .Name = "tapButton",
                                         .TapAudioClip = Retained(AudioClipLibrary().Common_Challenge_Unlocked(), this)},
                             .Material = CreateFadableMaterial(this, commonMat->MainTexture()),
                             .Sprites = atlas.Button(),
                             .Text = Button::CreateText_DisplayXXS(Texts().Get("general.actions.collect")),
                             .Width = 130});
    button->Tapped().Add(this, {presenter, &FreeGiftPresenter::CollectRequested});
}

void FreeGiftView::CreateGift() {
    glow = Image::Create({.Control = {.Parent = this,
                                      .Enabled = false,
                                      .Layout = TopCenter().Pivot_MiddleCenter().Offset(-4.5f, -273),
                                      .Name = "glow",
                                      .ScaleF = 1.4f},
                          .Alpha = 0.5f,
                          .Sprite = atlas.Glow(),
                          .Texture = commonMat->MainTexture()});
    imgHand = CreateHand("hand");
    // Same place, tilt and sprite as the hand that stays. It remains hidden until the flight, when
    // it seems to lift off from the other.
    imgAvatar = CreateHand("avatar");
}

Ref<Image> FreeGiftView::CreateHand(const char* name) {
    return Image::Create({.Control = {.Parent = this,
                                      .Enabled = false,
                                      .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -266),
                                      .Name = name,
                                      .RotationZ = -14,
                                      .ScaleF = HandScale},
                          .Material = commonMat,
                          .Sprite = atlas.Hand_Green()});
}

Task<> FreeGiftView::OnOpen(bool /*animate*/) {
    // All but the backdrop is hidden until the entrance shows it: the texts under the title, which come last, were laid out
    // and filled in the frame that shows them, beside the title's slide and the hand's bounce.
    FillHiddenMeshes();
    co_await Wait(0.2f);
    // Not awaited, so the hand bounces while the title slides. The hand needs 0.35 + 0.2 = 0.55
    // seconds, the title 0.45.
    PopHandIn();
    co_await SlideTitleIn();
    // The tray shows the gift's picture as soon as it is collected: loaded here, where the entrance has little else to
    // do, rather than in the frame of the tap.
    giftPicture = TextureLibrary().Avatar(UserProfile::FreeGift);

    co_await Wait(0.2f);
    text1->Enable();
    text2->Enable();
    // The button comes last, so a tap can't ask for the gift before giftPicture has been loaded.
    co_await FadeButtonIn();
}

void FreeGiftView::PopHandIn() {
    // Runs at the top of the bounce, so the glow and its twinkle appear when the hand is at its
    // largest.
    const auto shine = [this] {
        PlayAudioClip(AudioClipLibrary().Common_Twinkle());
        glow->Enable();
        glow->RotateContinuously(-30);
    };

    imgHand->Enable();
    imgHand->SetScaleF(0.3f);
    PlayAudioClip(AudioClipLibrary().MatchResults_TrophyIn());
    // Grows from 0.3 past its resting size to 1.3 * 1.5 = 1.95, then settles back to 1.5.
    ScaleTo_WithBounce(imgHand, {.Time = 0.35f, .Time2 = 0.2f, .Scale1 = 1.3f * HandScale, .Scale2 = HandScale, .OnApex = shine});
}

IPromise<> FreeGiftView::SlideTitleIn() {
    for (Control* part : std::initializer_list<Control*>{title1.Get(), title2.Get(), titleHalftoneLeft.Get()}) {
        part->Enable();
        // Moved out right after it is enabled, with no wait in between, so the part isn't seen in
        // its final place before it slides.
        MoveOffScreenLeft(part);
    }
    titleHalftoneRight->Enable();
    MoveOffScreenRight(titleHalftoneRight);

    // The slides end at x = 0 because the four parts are laid out with an x offset of 0. A part
    // with another offset would need its own target here.
    titleHalftoneLeft->MoveTo(0.25f, {.x = 0}, {.Delay = 0.1f, .Easing = Ease::OutQuad});
    titleHalftoneRight->MoveTo(0.25f, {.x = 0}, {.Delay = 0.1f, .Easing = Ease::OutQuad});
    title1->MoveTo(0.25f, {.x = 0}, {.Easing = Ease::OutQuad});
    // Its promise stands for the whole slide, as this line finishes last: 0.2 + 0.25 = 0.45
    // seconds, against 0.35 for the halftones and 0.25 for the first line. OutBack carries it
    // slightly past the centre before it settles.
    return title2->MoveTo(0.25f, {.x = 0}, {.Delay = 0.2f, .Easing = Ease::OutBack});
}

IPromise<> FreeGiftView::FadeButtonIn() {
    button->Enable();
    // Cleared in the same step that enables the button, so that it doesn't show at full strength
    // before the fade.
    button->SetAlpha(0);
    co_await button->FadeTo(0.1f, 1);
    button->AttractAttentionContinuously();
}

IPromise<> FreeGiftView::CollectSucceeded(AvatarId avatarId) {
    const Ref<ProfileTray> tray = model->ProfileTray;
    // Kept to the end of the method, where it puts the tray's avatar back in its original place
    // among its siblings.
    const auto badgeRestorer = LiftTrayAvatar(*tray, this, this);

    imgAvatar->Enable();
    PlayAudioClip(AudioClipLibrary().Common_SpeechWhoosh());
    co_await FlyAvatarToTray(imgAvatar, tray, HandScale);
    // Waits for the flight, so the picture changes just as the hand lands. The id comes from the
    // profile and not from the gift, so the tray shows what the player really has.
    tray->UpdateAvatar(avatarId);
    // Not awaited: the popup's parts vanish 0.1 seconds later, and two further pulses follow one
    // after the other.
    tray->PulseAvatar(0.15f);

    co_await Wait(0.1f);
    for (const Ref<Control>& part : std::initializer_list<Ref<Control>>{button, glow, imgHand, text1, text2, title1, title2,
                                                                        titleHalftoneLeft, titleHalftoneRight}) {
        part->Disable();
    }
    co_await tray->PulseAvatar(0);
    co_await tray->PulseAvatar(0);
    co_await Wait(0.2f);
    // Has to happen before this method ends, because the presenter closes the popup as soon as the
    // promise is fulfilled.
    badgeRestorer->RestoreSetting_OriginalSiblingIndex();
}

} // namespace Quandrel::Games::Vtx::Screens::FreeGift
