/*
 * Plays the reveal of a pack's characters, one at a time, on a single card that is redrawn for
 * each. Everything is built hidden from the model; the entrance then takes the first reward,
 * brings in the card and the bolt, and sends the points flying to the card's meter. Once the
 * points have landed, the tap button appears and the next reward is prepared while the player
 * looks. A tap then either takes that reward and runs the same points sequence, or raises the
 * completion event when no reward is left.
 */
#include "Presentation/Screens/PowerPackOpening/CharacterCardReveal.h"

#include "Presentation/Atlases/PowerPackOpening.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/PowerPackOpening/CardDecorations.h"
#include "Quandrel.Core/Math/Numbers.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::PowerPackOpening {

namespace {

const auto& atlas = Atlases::PowerPackOpening::Instance;

Text GetFormattedRewardsProgressText(int shown, int total) {
    return Format("{0}<color {1}>/</color>{2}", shown, ToHex(VtxColors::TextWhite, true), total);
}

} // namespace

Ref<CharacterCardReveal> CharacterCardReveal::Create(const CreateArgs& args, CharacterCardRevealModel model) {
    auto reveal = Control::Create<CharacterCardReveal>(StageArgs(args.Control));
    // The model has to be in place before the build, which reads the first reward, the number of
    // rewards and the win streak from it.
    reveal->model = std::move(model);
    reveal->Build(args.CommonMat);
    return reveal;
}

void CharacterCardReveal::Build(const Ref<QdMaterial>& commonMat) {
    sfxCardIn = AddAudioEmitter(AudioClipLibrary().MatchResults_TrophyIn());
    sfxElectricBuzz = AddAudioEmitter(AudioClipLibrary().Common_ElectricBuzz());
    aclWinStreak = Retained(AudioClipLibrary().MatchResults_ScoreMove(), this);

    CreateCard(commonMat);
    CreateProgress(commonMat);

    // The glow shares the bolt's position, so whatever moves one must move the other by the same
    // amount.
    splashBoltGlow = CreateGlow(this, commonMat, "splashBoltGlow", {0, -510}, 0.77f);
    splashBolt = Image::Create({.Control = {.Parent = this,
                                            .Enabled = false,
                                            .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -510),
                                            .Name = "splashBolt"},
                                .Material = commonMat,
                                .Sprite = atlas.PowerPack_Splash_Bolt()});

    // Without a win streak the badge and the bonus label stay null. The animations test for that
    // before they use them.
    if (model.WinStreak) {
        CreateWinStreak(commonMat);
    }

    flocker = Flocker::Create({.Control = {.Parent = this, .Enabled = false, .Layout = FullScreen(), .Name = "boltFlocker"},
                               .AudioClip = AudioClipLibrary().Common_PowerBeep(),
                               .AudioPitchInc = 0.15f,
                               .Material = commonMat,
                               .NumImages = 10,
                               .Sprite = atlas.PowerPack_Bolt(),
                               .SpriteScaleF = 1.6f});

    CreateTapButton(commonMat, atlas.CurrencyReveal_Button(), "general.actions.next");
    proceeded.Add(this, {this, &CharacterCardReveal::OnProceeded});
}

void CharacterCardReveal::CreateCard(const Ref<QdMaterial>& commonMat) {
    // Only peeked at, so that the entrance can still take this same reward. Taking it here would
    // make the entrance show the second one.
    const CharacterRewardModel& first = model.Peek();

    characterCardGlow = CreateGlow(this, commonMat, "characterCardGlow", {0, -289}, 2);
    characterCard = CharacterCard::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -288), .Name = Name()},
         .CommonMat = commonMat,
         .Sprites = &atlas,
         .WithAudio = true},
        first.CharacterCard);
    // A child of the card, so it turns, scales and hides with it. Its own enabled state, set from
    // the first reward, counts once the card is enabled.
    rewardCountLabel = CreateOccurrencesLabel(characterCard, TopRight().Offset(0, 54).Width(100), HorizontalTextAlignment::Right,
                                              first.Occurrences);
    characterCard->Disable();
}

// The counter starts at the first reward, such as 1 of 3, so the entrance only has to show it;
// later reveals replace its text.
void CharacterCardReveal::CreateProgress(const Ref<QdMaterial>& commonMat) {
    characters = Image::Create({.Control = {.Parent = this,
                                            .Enabled = false,
                                            .Layout = BottomRight().Offset(0, -SafeAreaMarginBotScaled()),
                                            .Name = "characters"},
                                .Material = commonMat,
                                .Sprite = atlas.PowerPack_Characters()});

    // Wide enough for "10/10", since a label keeps the size of its first text.
    rewardsProgressLabel = Label::Create({.Control = {.Parent = characters,
                                                      .Enabled = false,
                                                      .Layout = BottomRight().Offset(-82, 8).Width(90),
                                                      .Name = "rewardsProgressLabel"},
                                          .Text = GetFormattedRewardsProgressText(1, model.NumRewards()),
                                          .QdStyle = VtxLabelStyles::DisplayXS(),
                                          .CharacterSpacing = 10,
                                          .Color = VtxColors::TextYellow,
                                          .Face = {1},
                                          .HorizontalAlignment = HorizontalTextAlignment::Right,
                                          .Outline = {VtxColors::StrokeBlack_80, 3}});
}

void CharacterCardReveal::CreateWinStreak(const Ref<QdMaterial>& commonMat) {
    winStreakBadgeGlow = CreateGlow(this, commonMat, "winStreakBadgeGlow", {40, -513}, 0.77f);
    winStreakBadge = WinStreakBadge::Create(
        {.Control = {.Parent = this, .Layout = TopCenter().Pivot_MiddleCenter().Offset(0, -502), .ScaleF = 0.85f},
         .Material = commonMat,
         .Sprites = &atlas},
        *model.WinStreak);
    winStreakBadge->Disable();

    // Anchored at the middle with its pivot on the left, so the text runs to the right from the
    // point at which a bonus round places it.
    winStreakBonusLabel = Label::Create({.Control = {.Parent = this,
                                                     .Enabled = false,
                                                     .Layout = MiddleCenter().Pivot_MiddleLeft().Width(100),
                                                     .Name = "winStreakBonusLabel"},
                                         .Text = Format("+<em>{0}%</em>", model.WinStreak->BonusPct),
                                         .QdStyle = VtxLabelStyles::DisplaySItalic(),
                                         .Color = VtxColors::TextWhite,
                                         .Face = {1.5f},
                                         .HorizontalAlignment = HorizontalTextAlignment::Left,
                                         .Outline = {VtxColors::StrokeBlack, 3},
                                         .VerticalAlignment = VerticalTextAlignment::Baseline});
}

IPromise<> CharacterCardReveal::AnimateIn() {
    const CharacterRewardModel reward = model.Take();

    characterCard->Enable();
    StartGlowing(characterCardGlow);
    // Neither this nor the progress is awaited: both run beside the wait below. The bolt thus
    // appears at 0.4 s, while the card's half second of bouncing is just ending, and the points
    // start after about 1 s (0.4 + 0.4 + 0.2).
    Animate_CharacterCard(reward.CharacterCard.Power.IsLevelComplete());
    Animate_Progress();
    co_await Wait(0.4f);

    splashBolt->Enable();
    splashBolt->SetScaleF(0.3f);
    PlayThud(1.3f);
    co_await ScaleTo_WithBounce(splashBolt, {.Time = 0.4f, .Scale1 = 1.2f, .OnApex = [this] { StartGlowing(splashBoltGlow); }});
    co_await Wait(0.2f);
    co_await Animate_Points(reward);
}

void CharacterCardReveal::OnProceeded() {
    // Complete once the last reward has been taken, so the tap after the last character ends the
    // stage instead of revealing another.
    if (model.IsComplete()) {
        complete.Invoke();
    } else {
        Animate_FurtherCharacterCardReveals();
    }
}

IPromise<> CharacterCardReveal::Animate_FurtherCharacterCardReveals() {
    const CharacterRewardModel reward = model.Take();
    // Taken out of the member, so that texts made for one reward cannot be used for a later one.
    // If none were prepared, or their number is not that of the reward just taken, they are made
    // on the spot.
    const std::optional<CounterTexts> prepared = std::exchange(nextTexts, std::nullopt);
    CounterTexts texts =
        prepared && prepared->RewardNumber == model.CurRewardNumber ? *prepared : CounterTextsFor(model.CurRewardNumber);

    characterCard->Redraw(reward.CharacterCard);
    // Set for each reward, since the label is shared: a character drawn once after one drawn three
    // times must hide it again.
    rewardCountLabel->SetEnabled(reward.Occurrences > 1);
    rewardCountLabel->SetText(std::move(texts.Count));
    rewardsProgressLabel->SetText(std::move(texts.Progress));

    // Awaited here, unlike in the entrance: the bolt is already on screen, so nothing else fills
    // the time until the points may fly.
    co_await Animate_CharacterCard(reward.CharacterCard.Power.IsLevelComplete());
    co_await Wait(0.1f);
    co_await Animate_Points(reward);
}

IPromise<> CharacterCardReveal::Animate_CharacterCard(bool canUpgrade) {
    // The card is the same one for all characters, so the bubble of the one before has to go
    // first.
    characterCard->ShowSpeechBubble(false);
    characterCard->SetScaleF(0.4f);
    characterCard->SetLocalRotEulerZ(-10);
    sfxCardIn->Play();

    const IPromise<> bounce = ScaleTo_WithBounce(characterCard, {.Time = 0.5f, .Scale1 = 1.2f});
    // From -10 degrees, 15 more in 0.3 s overshoots to 5, and the next 0.2 s bring it back to 0.
    // Together that is the 0.5 s of the bounce started above, so turn and bounce end at about the
    // same time.
    co_await characterCard->RotateBy(0.3f, 15, {.Easing = Ease::OutQuad});
    co_await Promise<>::All(characterCard->RotateTo(0.2f, 0, {.Easing = Ease::InOutQuad}), bounce);

    // Decided by the level before this pack's points are added. A level that the points complete
    // brings up the bubble during their flight instead.
    if (canUpgrade) {
        characterCard->AnimateSpeechBubble();
    }
}

IPromise<> CharacterCardReveal::Animate_Progress() {
    characters->Enable();
    // Scaled to nothing before the 0.3 s delay, so the picture does not flash at full size. The
    // counter on it is enabled only when it has popped up, after 0.8 s.
    characters->SetScaleF(0);
    co_await characters->ScaleTo(0.5f, 1, {.Delay = 0.3f, .Easing = Ease::OutBack});
    rewardsProgressLabel->Enable();
}

// All of one character's points, and then the button.
IPromise<> CharacterCardReveal::Animate_Points(CharacterRewardModel reward) {
    // An empty list must not reach the points animation, which reads the last update.
    if (!reward.StandardUpdates.empty()) {
        co_await Animate_Rewards(reward.StandardUpdates, PointKind::Standard);
    }

    if (winStreakBadge && reward.HasWinStreakPowerUpdates()) {
        co_await Wait(0.5f);
        // The badge flies in for the first character with bonus points and then stays, so later
        // ones skip this.
        if (!winStreakBadge->Enabled()) {
            co_await Animate_WinStreakBadge();
        }
        co_await Animate_Rewards(reward.WinStreakUpdates, PointKind::WinStreak);
    }

    co_await FadeInTapButton(0.1f);
    // Touch comes on only after the points and the button's fade, so a tap cannot start the next
    // reveal while this one still animates the card.
    touchEnabled = true;
    // While the player looks, rather than in the frame of the tap that shows the next character.
    if (!model.IsComplete()) {
        // Not awaited: the player may tap before it has finished.
        PrepareNextReveal();
    }
}

IPromise<> CharacterCardReveal::PrepareNextReveal() {
    // Set before the first wait, so that even an early tap finds the texts.
    nextTexts = CounterTextsFor(model.CurRewardNumber + 1);
    // A copy, because a tap during the waits below empties the member while this coroutine still
    // needs the texts.
    const CounterTexts texts = *nextTexts;
    // Started now and awaited further down, so that the counters' texts are shaped in between.
    const IPromise<> card = characterCard->PrepareRedraw(model.Peek().CharacterCard);
    co_await WaitForNextFrame();
    // Beside the card's shaping, as the frame after fills the card's texts.
    rewardCountLabel->PrepareText(texts.Count);
    rewardsProgressLabel->PrepareText(texts.Progress);
    co_await card;
    co_await WaitForNextFrame();
    rewardCountLabel->FillAheadFor(texts.Count);
    rewardsProgressLabel->FillAheadFor(texts.Progress);
}

CharacterCardReveal::CounterTexts CharacterCardReveal::CounterTextsFor(int rewardNumber) const {
    // Reward numbers count from 1 and the list from 0. For the second of three rewards, drawn
    // three times, this reads index 1 and gives x3 and 2/3.
    return {.RewardNumber = rewardNumber,
            .Count = GetFormattedOccurrencesText(model.Rewards.at(rewardNumber - 1).Occurrences),
            .Progress = GetFormattedRewardsProgressText(rewardNumber, model.NumRewards())};
}

IPromise<> CharacterCardReveal::Animate_WinStreakBadge() {
    PlayThud(1.3f);
    StartGlowing(winStreakBadgeGlow);
    winStreakBadge->Enable();
    MoveOffScreenRight(winStreakBadgeGlow)->MoveTo(0.4f, {.x = 40}, {.Easing = Ease::OutBack});
    MoveOffScreenRight(winStreakBadge)->MoveTo(0.4f, {.x = 40}, {.Easing = Ease::OutBack});

    // Bolt and badge end 40 to either side of the centre. The 0.3 s move and the 0.2 s wait
    // outlast the badge's 0.4 s flight, so the badge is at rest when its position is read as the
    // launch point.
    splashBoltGlow->MoveTo(0.3f, {.x = -40}, {.Easing = Ease::InOutQuad});
    co_await splashBolt->MoveTo(0.3f, {.x = -40}, {.Easing = Ease::InOutQuad});
    co_await Wait(0.2f);
}

IPromise<> CharacterCardReveal::Animate_Rewards(std::vector<PowerModel> updates, PointKind kind) {
    const bool isBonus = kind == PointKind::WinStreak;
    const Ref<Control> source = isBonus ? Ref<Control>(winStreakBadge) : Ref<Control>(splashBolt);
    const int count = static_cast<int>(updates.size());

    PlayThud(1.6f);
    sfxElectricBuzz->Play({.Volume = 0.5f});
    // Read first, as the source need not be at scale 1: the badge at 0.85 swells to 1.02 and
    // returns to 0.85.
    const float scale = source->Scale().x;
    co_await ScaleTo_WithBounce(source, {.Time1 = 0.15f, .Time2 = 0.15f, .Scale1 = scale * 1.2f, .Scale2 = scale});
    co_await Wait(0.1f);

    const Engine::Vector2 launch = source->GetPositionInSpaceOf(flocker->Transform()) + Engine::Vector2(4, -6);
    if (isBonus) {
        RaiseBonusLabel(launch);
    } else if (winStreakBonusLabel) {
        // The bonus text of the character before may still be drifting, and does not belong to
        // standard points.
        winStreakBonusLabel->Disable();
    }

    // The meter runs one update ahead of the bolts.
    const auto onLanding = [this, updates, count, shown = -1](float landed) mutable {
        Fire_PowerPoints(HapticGenerator());
        const int points = RoundToInt(static_cast<float>(count) * landed);
        if (std::exchange(shown, points) != points) {
            ShowPower(updates.at(std::min(points, count - 1)));
        }
    };

    characterCard->PulsePowerMeterBolt();
    co_await flocker->Animate({.TargetNum = count,
                               .StartPos = launch,
                               .TargetPos = characterCard->GetPowerBoltPosInSpaceOf(Transform()),
                               .SourceScale = isBonus ? std::optional(1.2f) : std::nullopt,
                               .TargetScale = 0.75f,
                               .AudioClip = isBonus ? aclWinStreak : nullptr,
                               .OnProgress = onLanding});
    characterCard->StopPulsingPowerMeterBolt();
    // Settles the meter on the final value whatever the last landing showed, and without animating
    // the bubble again.
    characterCard->UpdatePowerPoints(updates.back());
}

void CharacterCardReveal::RaiseBonusLabel(Engine::Vector2 from) {
    // A raise that is still running would otherwise go on moving this one, and its end would
    // disable the label too early.
    winStreakBonusLabel->DestroyAllTweens();
    winStreakBonusLabel->SetAnchoredPos(from);
    winStreakBonusLabel->SetAlpha(0);
    winStreakBonusLabel->Enable();

    winStreakBonusLabel->FadeTo(0.4f, 1);
    // Fades out from 0.5 s to 1 s, after the fade-in has ended at 0.4 s. Without the flag it would
    // replace that fade-in. The move ends last, at 1.2 s, and disables the label when it is
    // already invisible.
    winStreakBonusLabel->FadeTo(0.5f, 0, {.Delay = 0.5f, .DestroySameKind = false});
    winStreakBonusLabel->MoveBy(1.2f, {20, 60}, {.DisableOnComplete = true});
}

void CharacterCardReveal::ShowPower(const PowerModel& update) {
    characterCard->UpdatePowerPoints(update);
    if (update.IsLevelComplete()) {
        characterCard->AnimateSpeechBubble();
    }
}

void CharacterCardReveal::PlayThud(float pitch) {
    PlayAudioClip(sfxCardIn->AudioClip(), {.Volume = 0.5f, .Pitch = pitch});
}

} // namespace Quandrel::Games::Vtx::Screens::PowerPackOpening
