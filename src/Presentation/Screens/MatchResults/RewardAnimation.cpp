/*
 * Plays the rewards of a match over the results screen: trophies are thrown into a rank meter and
 * then into a level meter, and currency flies from them into its tray. The parts come from one
 * ordered list, built either all at once or a frame at a time during the opening fade. What lies
 * behind the opaque backdrop is switched off meanwhile and restored before the backdrop clears. A
 * reward that belongs to another screen calls a request callback and then rejects with
 * `AnimationAborted`, which passes up through the awaiting steps and ends the sequence early.
 */
#include "Presentation/Screens/MatchResults/RewardAnimation.h"

#include "Engine/Graphics/Graphic.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/Atlases/MatchResults.h"
#include "Presentation/Bases/PresentationExceptions.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Meters/LevelMeter.h"
#include "Presentation/Controls/Meters/RankMeter.h"
#include "Presentation/Controls/Rewards/Flocker.h"
#include "Presentation/Controls/Trays/CurrencyTray.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/MatchResults/Trophy.h"
#include "Quandrel.Core/Values/Overloaded.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::MatchResults {

namespace {

const auto& atlas = Atlases::MatchResults::Instance;

constexpr Engine::Vector2 CcyLabelStart{108, 143};
constexpr Engine::Vector2 TrophyLabelStart{0, 7.8f};
constexpr std::size_t FramesToShowWhatLiesBelow = 10; // fewer than the trophy takes to go

// The reward steps use this after handing over to another screen, so that whatever awaits them
// stops too.
IPromise<> Aborted() {
    return Promise<>::Rejected(std::make_exception_ptr(AnimationAborted()));
}

Layout StandingAt(float y) {
    return MiddleCenter().Pivot_BottomCenter().Offset(0, y);
}

// Common to the three trays. The caller adds the currency, and each stays disabled until
// `RewardCcy` shows them all.
CurrencyTray::CreateArgs TrayArgs(RewardAnimation* parent, const Ref<QdMaterial>& material) {
    return {.Control = {.Parent = parent, .Enabled = false}, .Material = material, .Sprites = &atlas};
}

// Used both to prepare the label and to set it, so that the text made ready is exactly the one
// shown. Thousands are grouped: in an English format 1500 becomes +1,500.
Text CcyRewardText(int reward) {
    return Format("+{0:N0}", reward);
}

/// The coins, credits or gems that a level brings; none for a character or a pack.
std::optional<int> CcyOf(const ILevelUpRewardModel& reward) {
    // The last case catches every other alternative, so a new kind of currency would compile
    // without its own case and count as none.
    return std::visit(Overloaded{[](const CoinsLevelUpRewardModel& coins) { return std::optional(coins.Value); },
                                 [](const CreditsLevelUpRewardModel& credits) { return std::optional(credits.Value); },
                                 [](const GemsLevelUpRewardModel& gems) { return std::optional(gems.Value); },
                                 [](const auto&) { return std::optional<int>(); }},
                      reward);
}

/// Switches off the graphics of the object and of all below it that draw and take no touch, and adds them to `hidden`.
void HideDrawing(const Engine::SceneObject& object, std::vector<Ref<Engine::Graphic>>& hidden) {
    for (std::size_t i = 0; i < object.GraphicCount(); ++i) {
        // One that is already off is left out of the list, or restoring the list would switch on
        // something that was off before.
        if (Engine::Graphic& graphic = object.GraphicAt(i); graphic.IsSwitchedOn() && !graphic.IsPointerTarget()) {
            graphic.SetSwitchedOn(false);
            hidden.emplace_back(&graphic);
        }
    }
    for (const Ref<Engine::SceneObject>& child : object.Children()) {
        HideDrawing(*child, hidden);
    }
}

/// The controls right in `control`.
std::vector<Ref<Control>> ControlsIn(const Control& control) {
    // A separate list, so that the children can be disposed of one by one without changing what is
    // being walked.
    std::vector<Ref<Control>> controls;
    for (Control* const child : control.GetComponentsInImmediateChildren<Control>()) {
        if (child) {
            controls.emplace_back(child);
        }
    }
    return controls;
}

} // namespace

Ref<RewardAnimation> RewardAnimation::Create(const CreateArgs& args, const RewardsModel& model) {
    auto animation = Control::Create<RewardAnimation>(args.Control);
    // Has to come before `Build`, whose parts read their opening balances and meter values from
    // the model.
    animation->model = model;
    animation->Build(args);
    return animation;
}

void RewardAnimation::Build(const CreateArgs& args) {
    requestCharacterUnlock = args.RequestCharacterUnlock;
    requestLeagueUnlock = args.RequestLeagueUnlock;
    requestPowerPackOpen = args.RequestPowerPackOpen;
    sfxMeterIn = AddAudioEmitter(AudioClipLibrary().MatchResults_MeterIn());
    sfxScoreMove = AddAudioEmitter(AudioClipLibrary().MatchResults_ScoreMove());
    // Kept because parts may still be built during `Animate`, long after `args` has gone.
    material = args.Material;

    // The rays share the background's material, so that the two fade as one.
    const auto backdropMat = CreateFadableMaterial(this, material->MainTexture());
    background = Image::Create(
        {.Control = {.Parent = this, .Name = "background"}, .Material = backdropMat, .Sprite = atlas.Winner_Background()});
    background->FillScreen();
    Image::Create({.Control = {.Parent = background, .Layout = Fill(), .Name = "rays"},
                   .Material = backdropMat,
                   .Sprite = atlas.Winner_Rays()});

    // With `PartsAsItFadesIn` set, this loop does nothing and `Animate` builds the parts instead.
    while (!args.PartsAsItFadesIn && HasPartsLeft()) {
        BuildNextPart();
    }
}

// The order matters: each part is added above those before it, so moving an entry changes what
// covers what. The array is static, so the span stays valid after the return.
std::span<const RewardAnimation::Part> RewardAnimation::Parts() {
    // The coins' tray lies over the meters, and the other two under them. All stay hidden until their turn comes.
    static constexpr std::array<Part, 6> parts{&RewardAnimation::BuildTraysUnderMeters,
                                               &RewardAnimation::BuildTrophy,
                                               &RewardAnimation::BuildRankMeter,
                                               &RewardAnimation::BuildLevelMeter,
                                               &RewardAnimation::BuildTrayOverMetersAndLabels,
                                               &RewardAnimation::BuildFlockers};
    return parts;
}

void RewardAnimation::BuildTraysUnderMeters() {
    // The trays start at the balances from before the rewards, and `RewardCcy` counts on from
    // there.
    credits.Tray = CurrencyTray::Create(TrayArgs(this, material).ForFirmCcy(), model.InitialFirmCcy);
    gems.Tray = CurrencyTray::Create(TrayArgs(this, material).ForHardCcy(), model.InitialHardCcy);
}

void RewardAnimation::BuildTrophy() {
    trophy = Trophy::Create(
        {.Control = {.Parent = this, .Enabled = false, .Layout = StandingAt(-121), .Name = "trophy"}, .Material = material});
}

void RewardAnimation::BuildRankMeter() {
    // Both meters play it as they count, and would otherwise load it again in the first frame of each count.
    Retained(AudioClipLibrary().Common_MeterFill(), this);
    // Starts at the old value; `UpdateRankMeter` later takes it to the new one.
    rankMeter = RankMeter::Create({.Control = {.Parent = this, .Layout = StandingAt(91), .Name = "rankMeter", .ScaleF = 1.44f},
                                   .Material = material,
                                   .ShowMeter = true,
                                   .Sprites = &atlas},
                                  model.Rank.OldValue);
    rankMeter->Disable();
}

void RewardAnimation::BuildLevelMeter() {
    levelMeter =
        LevelMeter::Create({.Control = {.Parent = this, .Layout = StandingAt(106), .Name = "levelMeter", .ScaleF = 1.37f},
                            .Material = material,
                            .Sprites = &atlas},
                           model.Level.OldValue);
    levelMeter->Disable();
}

void RewardAnimation::BuildTrayOverMetersAndLabels() {
    coins.Tray = CurrencyTray::Create(TrayArgs(this, material).ForSoftCcy(), model.InitialSoftCcy);
    ccyRewardLabel = Label::Create({.Control = {.Parent = this,
                                                .Enabled = false,
                                                .Layout = MiddleCenter().Offset(CcyLabelStart).Width(100),
                                                .Name = "ccyRewardLabel"},
                                    .Text = "+",
                                    .QdStyle = VtxLabelStyles::DisplayLItalic(),
                                    .Color = VtxColors::TextYellow,
                                    .Face = {1.5f},
                                    .HorizontalAlignment = HorizontalTextAlignment::Left,
                                    .Outline = {VtxColors::StrokeBlack, 3},
                                    .VerticalAlignment = VerticalTextAlignment::Baseline});
    // Both throws show the same number, so its text is set once here, unlike that of the currency
    // label, which changes with each reward.
    trophyRewardLabel = Label::Create({.Control = {.Parent = this,
                                                   .Enabled = false,
                                                   .Layout = MiddleCenter().Offset(TrophyLabelStart),
                                                   .Name = "trophyRewardLabel"},
                                       .Text = Format("+{0}", model.TrophyReward),
                                       .QdStyle = VtxLabelStyles::DisplayXXLItalic(),
                                       .Face = {1.5f},
                                       .Outline = {VtxColors::StrokeBlack, 3},
                                       .VerticalAlignment = VerticalTextAlignment::Baseline});
}

void RewardAnimation::BuildFlockers() {
    coins.Flocker = CreateFlocker("coinsFlocker", atlas.Results_Coin(), CurrencyType::Soft);
    credits.Flocker = CreateFlocker("creditsFlocker", atlas.Results_Credit(), CurrencyType::Firm);
    // Added to the point of launch in `RewardCcy`: an icon at (100, 50) sends the credits off from
    // (90, 60).
    credits.LaunchOffset = {-10, 10};
    gems.Flocker = CreateFlocker("gemsFlocker", atlas.Results_Gem(), CurrencyType::Hard);
}

Ref<Flocker> RewardAnimation::CreateFlocker(const char* name, const Sprite& sprite, CurrencyType currency) {
    auto flocker = Flocker::Create({.Control = {.Parent = this, .Enabled = false, .Layout = FullScreen(), .Name = name},
                                    .AudioClip = AudioClipLibrary().Common_Flock_Currency(),
                                    .Material = material,
                                    .NumImages = 10,
                                    .Sprite = sprite,
                                    .SpriteRotationZ = currency == CurrencyType::Firm ? 15.0f : 0.0f});
    flocker->SetAudioPitchFor(currency);
    return flocker;
}

// Runs the whole sequence and resolves when the backdrop has faded out. If a level reward hands
// over to another screen, the promise is rejected at that step and the closing steps are not run.
IPromise<> RewardAnimation::Animate() {
    Enable();
    background->SetAlpha(0);
    // The promise is kept rather than awaited here, so that the fade runs while parts are built.
    const IPromise<> fadedIn = background->FadeTo(0.4f, 1);
    // Those not made yet are made meanwhile, a part a frame from the next on, well before the first is shown.
    while (HasPartsLeft()) {
        // Six parts take six frames, a tenth of a second at 60 frames a second, well within the
        // fade's 0.4.
        co_await WaitForNextFrame();
        BuildNextPart();
    }
    // The backdrop has to be opaque before anything behind it is hidden, or the screen below would
    // be seen to vanish.
    co_await fadedIn;
    HideWhatLiesBelow();

    co_await SlideIn(rankMeter, 0.4f);
    co_await trophy->AnimateIn();
    trophy->OpenLid();
    co_await Wait(0.2f);
    // The meter's update is passed in as a step, because `RewardTrophies` runs it midway, while
    // the meter is enlarged.
    co_await RewardTrophies(rankMeter, Bind(this, &RewardAnimation::UpdateRankMeter)).PassingOnRejection();
    co_await trophy->JiggleLid(1);
    co_await MoveOffScreenRight(rankMeter, 0.3f, {.Easing = Ease::InQuad, .DisableOnComplete = true});

    co_await SlideIn(levelMeter, 0.2f);
    co_await RewardTrophies(levelMeter, Bind(this, &RewardAnimation::UpdateLevelMeter)).PassingOnRejection();
    // Not awaited: the meter leaves and the spent parts go while the lid closes.
    DisposeSpentParts(MoveOffScreenRight(levelMeter, 0.3f, {.Delay = 0.2f, .Easing = Ease::InQuad, .DisableOnComplete = true}));

    co_await trophy->CloseLid();
    // Also left running, so that the graphics come back during the trophy's exit.
    ShowWhatLiesBelowOverFrames();
    co_await trophy->AnimateOut();
    // Restores whatever the gradual pass hasn't reached, so that nothing is missing once the
    // backdrop starts to clear. It also empties the list, which ends that pass.
    ShowWhatLiesBelow();
    // Faded out: its lid, cup and sparkles go a part a frame as the backdrop fades, rather than all with it once the
    // animation ends. It stays, with its closing sound, until then.
    DisposeInTurn(ControlsIn(*trophy));
    co_await background->FadeTo(0.3f, 0);
}

// Waits for the meter's exit, as disposing of it sooner would cut off its slide. The trays and
// `ccyRewardLabel` are not among the parts disposed of here.
IPromise<> RewardAnimation::DisposeSpentParts(IPromise<> levelMeterGone) {
    co_await levelMeterGone;
    // A part a frame, in the quiet frames of the trophy's closing, rather than all with the rest as the animation ends.
    co_await DisposeInTurn({rankMeter, levelMeter, trophyRewardLabel, coins.Flocker, credits.Flocker, gems.Flocker});
}

// Takes the list by value: the coroutine outlives the call, and callers pass temporaries and don't
// all wait for it.
IPromise<> RewardAnimation::DisposeInTurn(std::vector<Ref<Control>> parts) {
    for (const Ref<Control>& part : parts) {
        co_await WaitForNextFrame();
        part->Dispose();
    }
}

void RewardAnimation::HideWhatLiesBelow() {
    // Siblings are walked from the back to the front, so those before this animation's own object
    // lie beneath it. The walk stops there and leaves the animation, and anything above it,
    // switched on.
    for (const Ref<Engine::SceneObject>& sibling : Owner().Parent()->Children()) {
        if (sibling.Get() == &Owner()) {
            return;
        }
        HideDrawing(*sibling, hiddenBelow);
    }
}

void RewardAnimation::ShowWhatLiesBelow(std::size_t count) {
    // The count is capped at what is left, so a call with an empty list does nothing. Shown
    // entries are erased, so the next call carries on from there: 25 hidden and a count of 3 leave
    // 22.
    const auto shown = hiddenBelow.begin() + static_cast<std::ptrdiff_t>(std::min(count, hiddenBelow.size()));
    for (auto graphic = hiddenBelow.begin(); graphic != shown; ++graphic) {
        (*graphic)->SetSwitchedOn(true);
    }
    hiddenBelow.erase(hiddenBelow.begin(), shown);
}

// Restores the hidden graphics in at most ten frames: 25 of them make 25 / 10 + 1 = 3 a frame,
// done in nine. The added one keeps the share above zero when there are fewer than ten, without
// which the loop would never end.
IPromise<> RewardAnimation::ShowWhatLiesBelowOverFrames() {
    // The backdrop still covers them, so each frame draws as it would with them hidden.
    const std::size_t perFrame = hiddenBelow.size() / FramesToShowWhatLiesBelow + 1;
    while (!hiddenBelow.empty()) {
        co_await WaitForNextFrame();
        ShowWhatLiesBelow(perFrame);
    }
}

IPromise<> RewardAnimation::SlideIn(const Ref<Control>& meter, float time) {
    sfxMeterIn->Play();
    meter->Enable();
    // The meter is put off screen at once and handed back, so the move starts from there. Only x
    // is given, which leaves its height as built.
    return MoveOffScreenLeft(meter)->MoveTo(time, {.x = 0}, {.Easing = Ease::OutQuad});
}

// Throws the trophies at a meter, enlarges it, runs the given step and shrinks it again. The
// arguments are taken by value because they are still needed after the first wait. If the step is
// rejected, the rejection goes to the caller and the meter isn't shrunk.
IPromise<> RewardAnimation::RewardTrophies(Ref<Control> meter, Callback<IPromise<>()> doResultantReward) {
    // The meters are built at different scales, 1.44 and 1.37. Both grow to 1.6, so each must go
    // back to its own.
    const float initialScale = meter->Scale().x;
    sfxScoreMove->Play();
    // Not awaited: the meter starts to grow after 0.35 seconds, while the label is still on its
    // 0.6 second way up.
    ThrowTrophyLabel();

    co_await Wait(0.35f);
    co_await meter->ScaleTo(0.2f, 1.6f);
    co_await doResultantReward().PassingOnRejection();
    co_await meter->ScaleTo(0.15f, initialScale);
}

// Runs once for each meter, so it first resets all that the previous throw changed. The fade
// starts at 0.5 seconds and takes 0.1, so the label is gone just as its move ends at 0.6.
IPromise<> RewardAnimation::ThrowTrophyLabel() {
    trophyRewardLabel->SetAlpha(1);
    trophyRewardLabel->SetAnchoredPos(TrophyLabelStart);
    trophyRewardLabel->SetScaleF(0.6f);
    trophyRewardLabel->Enable();

    trophyRewardLabel->FadeTo(0.1f, 0, {.Delay = 0.5f});
    trophyRewardLabel->MoveTo(0.6f, {10, 120}, {.Easing = Ease::InOutQuad});
    co_await trophyRewardLabel->ScaleTo(0.2f, 1);
    trophyRewardLabel->ScaleTo(0.1f, 0.48f, {.Delay = 0.15f, .Easing = Ease::OutQuad});
}

IPromise<> RewardAnimation::UpdateRankMeter() {
    if (model.RankUpReward < 1) {
        return rankMeter->UpdateProgress(model.Rank.NewValue);
    }
    // Not awaited, so that the label is made ready while the meter counts.
    PrepareCcyReward(model.RankUpReward);
    // The callback holds a reference to the animation, which keeps it alive until the meter has
    // called back.
    return rankMeter->UpdateProgress_RankUp(model.Rank.NewValue, [self = Ref(this)] {
        return self->RewardCcy(self->coins, *self->rankMeter, self->model.RankUpReward);
    });
}

IPromise<> RewardAnimation::UpdateLevelMeter() {
    if (!model.LevelUpReward) {
        return levelMeter->UpdateProgress(model.Level.NewValue);
    }
    // A character or a pack gives no amount, and so no label to prepare.
    if (const auto reward = CcyOf(*model.LevelUpReward)) {
        PrepareCcyReward(*reward);
    }
    return levelMeter->UpdateProgress_LevelUp(model.Level.NewValue, Bind(this, &RewardAnimation::RewardLevelUp));
}

// Reached only through `UpdateLevelMeter`, which has checked that there is a reward. Currency
// gives a promise that runs until it has landed; a character or a pack is requested first and then
// answered with a rejection, so the other screen is asked for before this sequence stops.
IPromise<> RewardAnimation::RewardLevelUp() {
    return std::visit(
        Overloaded{[this](const CoinsLevelUpRewardModel& reward) { return RewardLevelCcy(coins, reward.Value); },
                   [this](const CreditsLevelUpRewardModel& reward) { return RewardLevelCcy(credits, reward.Value); },
                   [this](const GemsLevelUpRewardModel& reward) { return RewardLevelCcy(gems, reward.Value); },
                   [this](const CharacterLevelUpRewardModel& reward) {
                       sfxScoreMove->Play();
                       requestCharacterUnlock(reward.CharacterId);
                       return Aborted();
                   },
                   [this](const PowerPackLevelUpRewardModel& reward) {
                       sfxScoreMove->Play();
                       requestPowerPackOpen(reward);
                       return Aborted();
                   }},
        *model.LevelUpReward);
}

IPromise<> RewardAnimation::RewardLevelCcy(Purse purse, int reward) {
    // The currency lands before a league is requested, so the player sees the balance change
    // before the screen hands over.
    co_await RewardCcy(purse, *levelMeter, reward);

    if (model.UnlockedLeague) {
        requestLeagueUnlock(*model.UnlockedLeague);
        co_await Aborted().PassingOnRejection();
    }
}

// Only brings work forward: `RewardCcy` sets the same text itself, so nothing has to wait for
// this. The two steps fall in separate frames to share out the cost.
IPromise<> RewardAnimation::PrepareCcyReward(int reward) {
    // In the frames in which the meter counts up to it, rather than in the frame that shows it.
    const Text text = CcyRewardText(reward);
    co_await WaitForNextFrame();
    ccyRewardLabel->PrepareText(text);
    co_await WaitForNextFrame();
    ccyRewardLabel->FillAheadFor(text);
}

IPromise<> RewardAnimation::RewardCcy(const Purse& purse, const TrophyMeter& source, int reward) {
    HapticGenerator().Prepare();
    // All three trays appear, though only the one in `purse` receives anything.
    for (const auto& tray : {coins.Tray, credits.Tray, gems.Tray}) {
        tray->Enable();
    }

    ccyRewardLabel->Enable();
    ccyRewardLabel->SetAlpha(0);
    ccyRewardLabel->SetText(CcyRewardText(reward));
    ccyRewardLabel->SetAnchoredPos(CcyLabelStart);
    ccyRewardLabel->MoveBy(1.2f, {30, 90}, {.Easing = Ease::InOutQuad});
    // The two fades are queued on the same label, and `DestroySameKind` is off so that the second
    // doesn't cancel the first: in from 0 to 0.4 seconds, out from 0.8 to 1.2, when the move ends
    // as well.
    ccyRewardLabel->FadeTo(0.4f, 1, {.DestroySameKind = false});
    ccyRewardLabel->FadeTo(0.4f, 0, {.Delay = 0.8f, .DestroySameKind = false});

    // The icon's position is converted to the flocker's own space, as meter and flocker differ in
    // place and scale.
    const Engine::Vector2 startPos = source.GetRewardIconPosInSpaceOf(purse.Flocker->Transform()) + purse.LaunchOffset;
    // Read from the tray, not from the model, so that a second reward in the same currency builds
    // on the first: 500 coins and 50 for the rank give 550, and 100 for the level then count from
    // 550 to 650.
    const int balance = purse.Tray->Value();
    return purse.Tray->Receive(purse.Flocker, {.TargetNum = reward, .StartPos = startPos}, {balance, balance + reward});
}

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
