/*
 * Builds the celebration over several frames with its moving parts hidden, then plays them in a
 * fixed order: title, card, spent points, new level, pro shot, coach, speech bubble and footer.
 * The model's card holds the state before the upgrade, and UpgradedPower the state that the
 * animation arrives at. Whether the model has a ProShotCard decides in the build if the pro shot's
 * parts exist, and Celebrate goes by the card that was built. The footer hands control to the
 * presenter.
 */
#include "Presentation/Screens/CharacterUpgraded/CharacterUpgradedView.h"

#include "Presentation/Atlases/CharacterUpgraded.h"
#include "Presentation/Controls/Effects/SlideIn.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/CharacterUpgraded/CharacterUpgradedPresenter.h"

namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded {

namespace {

const auto& atlas = Atlases::CharacterUpgraded::Instance;

// Used both for the card's layout and for the end of its spin in AnimateProShotCard, so the two
// can't drift apart.
constexpr float ProShotCardTilt = 5.7f;

} // namespace

Task<> CharacterUpgradedView::BuildOverFrames() {
    sfxChainBreak = AddAudioEmitter(AudioClipLibrary().CharacterUpgraded_LockBreak());
    sfxProShotUnlocked = AddAudioEmitter(AudioClipLibrary().Matchmaking_CarouselFlick());

    BuildBackground(TextureLibrary().CharacterUpgraded(), atlas.Glow(), -339);
    // The second line sits 23 below the first, or 33 for jp and ko.
    BuildTitle(
        {.Text = Texts().Format("screens.characterUpgraded.title", Texts().Get(T::meta_characters_names(model->CharacterId))),
         .Line1X = 39,
         .Line2Offset = {30, Select(-23.0f, {.jp = -33, .ko = -33})},
         .Line2Color = VtxColors::TextYellow,
         .Halftone = atlas.Title_Halftone(),
         .Icon = atlas.Title_Bolt(),
         .IconName = "bolt",
         .IconOffset = {16, -30}});

    characterCard =
        CharacterCard::Create({.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -288)},
                               .CommonMat = screenMat,
                               .Sprites = &atlas,
                               .WithAudio = true},
                              model->CharacterCard);
    // Stays hidden until Celebrate calls AnimateSpeechBubble, near the end.
    characterCard->ShowSpeechBubble(false);
    // The card speaks after the coach, whose bubble is drawn after it.
    if (const Ref<Engine::SceneObject> bubble = characterCard->SpeechBubblePart()) {
        shownAfterCoach.push_back(bubble);
    }
    // Hidden until Celebrate throws it in.
    characterCard->Disable();
    // The title and the card above, then the pro shot's, then the coach and the footer.
    co_await NextBuildFrame();

    // Guards both builders below: the title reads the card through value(), which throws on an
    // empty optional, and the card builder dereferences it.
    if (model->ProShotCard) {
        // As wide as the title, so that the two line up on the left.
        const auto area =
            ControlContainer::Create({.Parent = this, .Layout = TopCenter().Offset(0, -490), .Name = "proShotArea"});
        area->SetSizeDelta(titleArea->SizeDelta());
        BuildProShotTitle(area);
        BuildProShotCard(area);
        co_await NextBuildFrame();
    }

    BuildCoach(
        {.Figure = atlas.Coach_Lower(), .Sprites = &atlas, .Text = CoachText(), .BubbleWidth = 180, .BubbleMaxHeight = 145});
    BuildFooter(atlas, {presenter, &CharacterUpgradedPresenter::NextRequested});
}

void CharacterUpgradedView::BuildProShotTitle(const Ref<Control>& area) {
    // The translated text has to make sense as two lines, since each half gets its own label,
    // style and delay: a small first line, then a larger orange one.
    const auto [line1, line2] =
        Texts().Format("screens.characterUpgraded.shot.title", Texts().Get(model->ShotNameT9NId())).SplitToTwoLines();

    shotText1 = Label::Create({.Control = {.Parent = area, .Enabled = false, .Layout = TopLeft().Offset(69, 0), .Name = "text1"},
                               .Text = line1,
                               .QdStyle = VtxLabelStyles::DisplayXXSItalic(),
                               .Alignment = TextAlignment::BaselineLeft,
                               .CharacterSpacing = -2,
                               .Face = {1.5f},
                               .MaxWidth = 245,
                               .Outline = {VtxColors::StrokeBlack, 3.5f}});
    // Both labels start disabled and are brought in by AnimateProShot, this one slightly later
    // than the first.
    shotText2 = Label::Create({.Control = {.Parent = area,
                                           .Enabled = false,
                                           .Layout = TopLeft().Offset(64, Select(-17.0f, {.jp = -25.5f, .ko = -25.5f})),
                                           .Name = "text2"},
                               .Text = line2,
                               .QdStyle = VtxLabelStyles::DisplaySItalic(),
                               .Alignment = TextAlignment::BaselineLeft,
                               .CharacterSpacing = -2,
                               .Color = VtxColors::TextOrange,
                               .Face = {1.3f},
                               .MaxWidth = 245,
                               .Outline = {VtxColors::StrokeBlack, 2.7f}});
}

void CharacterUpgradedView::BuildProShotCard(const Ref<Control>& area) {
    // The chains hang from the area and not from the card, so they don't take on its tilt, scale
    // or fade and can swing on their own.
    const auto createChain = [&](const char* name, Engine::Vector2 offset, const Sprite& sprite) {
        return Image::Create({.Control = {.Parent = area,
                                          .Enabled = false,
                                          .Layout = TopLeft().Pivot_MiddleCenter().Offset(offset),
                                          .Name = name,
                                          .ScaleF = 0.7f},
                              .Material = screenMat,
                              .Sprite = sprite});
    };
    // Sparkles are children of the card and follow its spin and bounce. The card must therefore
    // exist before the first call.
    const auto addSparkle = [&](const char* name, Engine::Vector2 offset, float scale) {
        proShotSparkles.Add(Sparkle::Create({.Control = {.Parent = proShotCard,
                                                         .Enabled = false,
                                                         .Layout = BottomCenter().Pivot_MiddleCenter().Offset(offset),
                                                         .Name = name,
                                                         .ScaleF = scale},
                                             .Alpha = 0.8f,
                                             .Sprite = atlas.Sparkle(),
                                             .Texture = screenMat->MainTexture()}));
    };

    // Placed in its resting pose. AnimateProShotCard overrides the rotation and scale with its own
    // starting values just before the card is shown.
    proShotCard = ProShotCard::Create({.Control = {.Parent = area,
                                                   .Enabled = false,
                                                   .Layout = TopLeft().Pivot_MiddleCenter().Offset(34, -22),
                                                   .RotationZ = ProShotCardTilt,
                                                   .ScaleF = 0.8f},
                                       .Sprites = &atlas,
                                       .Texture = screenMat->MainTexture()},
                                      *model->ProShotCard);
    chainsBrokenLeft = createChain("chains_broken_left", {2, 0}, atlas.Chains_Broken_Left());
    chainsBrokenRight = createChain("chains_broken_right", {52, 6}, atlas.Chains_Broken_Right());
    addSparkle("sparkle00", {-28, 68}, 0.7f);
    addSparkle("sparkle01", {21.5f, 6.5f}, 0.8f);
}

Text CharacterUpgradedView::CoachText() const {
    // This goes by Shot, while the title and the card go by ProShotCard. The model has to keep the
    // two in step, or the coach would praise a shot that isn't shown, or pass over one that is.
    // Without a shot, one of the standard lines is drawn at random.
    return model->Shot == UnlockedShot::None ? Texts().GetRandom(T::screens_characterUpgraded_coach_text_standard_RegexPattern())
                                             : Texts().Get(T::screens_characterUpgraded_coach_text_proShots(model->Shot));
}

IPromise<> CharacterUpgradedView::Celebrate() {
    AnimateTitle();
    co_await ThrowCardIn(characterCard);
    // Not awaited, so the card settles to full size while it wobbles.
    characterCard->ScaleTo(0.2f, 1);
    co_await Wobble(characterCard);

    // The card was built with the old level and a full meter. The points have to drain before the
    // new level is set, or the player would not see what paid for it.
    co_await characterCard->DepletePowerPointsToZero();
    LightGlow();
    co_await characterCard->UpdatePowerLevel(model->UpgradedPower);

    // Null when the model brought no pro shot, as BuildProShotCard was then skipped.
    if (proShotCard) {
        co_await Wait(0.3f);
        co_await AnimateProShot();
    }

    co_await Wait(0.5f);
    co_await AnimateCoach();
    co_await Wait(0.2f);
    // Not awaited: the footer follows 0.8 seconds after the bubble starts. It comes last because
    // it carries the way out of the screen.
    characterCard->AnimateSpeechBubble();
    co_await Wait(0.8f);
    AnimateFooter();
}

IPromise<> CharacterUpgradedView::AnimateProShot() {
    sfxProShotUnlocked->Play({.Delay = 0.1f});
    // Runs alongside the title, as its promise is dropped. The caller waits only for the second
    // line of the title.
    AnimateProShotCard();

    SlideInFromLeft(shotText1);
    return SlideInFromLeft(shotText2, {.Delay = 0.12f});
}

IPromise<> CharacterUpgradedView::AnimateProShotCard() {
    // Lets the title lead: its second line sets off at 0.12 seconds, the card at 0.35.
    co_await Wait(0.35f);

    // The starting pose is set while the card is still disabled, so that it never flashes up in
    // its resting pose.
    proShotCard->SetAlpha(0);
    proShotCard->SetLocalRotEulerZ(-10);
    proShotCard->SetScaleF(0.4f);
    proShotCard->Enable();
    ScaleTo_WithBounce(proShotCard, {.Time = 0.3f});
    // A relative turn that has to make up for the start at -10: 5.7 + 10 = 15.7 degrees, which
    // ends at the 5.7 of the tilt. A change to the starting angle needs the same change here.
    proShotCard->RotateBy(0.3f, ProShotCardTilt + 10);
    proShotCard->FadeTo(0.2f, 1);

    // The bounce takes 0.3 seconds and isn't awaited, so the chains break while the card is still
    // growing.
    co_await Wait(0.2f);
    BreakChains();
    proShotSparkles.Enable();
    proShotSparkles.Rotate(0, -70);
}

void CharacterUpgradedView::BreakChains() {
    // The swing lasts 5 seconds and nothing waits for it. It goes on slowly behind the coach's and
    // the footer's entrances.
    const auto swing = [](const Ref<Image>& chain, Pivot pivot, float degrees) {
        chain->Enable();
        chain->UpdatePivot(pivot);
        chain->RotateBy(5, degrees, {.Easing = Ease::OutCubic});
        chain->ScaleTo(5, 1.1f, {.Easing = Ease::OutCubic});
    };

    sfxChainBreak->Play();
    // Pivots are fractions of the image's size, and these lie outside it: 2.124 widths from the
    // left edge for the left chain, 1.18 widths before it for the right one. Each chain thus
    // swings round a point on its inner side instead of spinning about its own middle.
    swing(chainsBrokenLeft, Pivot{{2.124f, 0.262f}}, 20);
    swing(chainsBrokenRight, Pivot{{-1.18f, 0}}, 15);
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterUpgraded
