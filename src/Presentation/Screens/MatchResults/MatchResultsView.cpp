/*
 * Lays out one half of the screen for each player, the winner in gold and the loser drained of
 * colour, and then plays the results in order. BuildOverFrames makes the controls ahead of time,
 * with the banners, awards, reward, prompt and footer disabled until their turn. OnOpen starts
 * AnimateIn, which runs through the banners, the reward for a win and the star points, and closes
 * with either the footer or the bonus prompt. Controls that the match does not call for stay null,
 * and the later steps branch on that. The presenter comes back in through ModelUpdated when star
 * points arrive late, and through RewardPerformanceBonus after an advert.
 */
#include "Presentation/Screens/MatchResults/MatchResultsView.h"

#include "Engine/Scene/SceneObject.h"
#include "Presentation/Atlases/MatchResults.h"
#include "Presentation/Controls/Backgrounds/PlayerBackground.h"
#include "Presentation/Controls/Badges/AvatarBadge.h"
#include "Presentation/Controls/Badges/PowerBall.h"
#include "Presentation/Controls/Buttons/NavFooters.h"
#include "Presentation/Controls/Effects/Sparkle.h"
#include "Presentation/Controls/Effects/Stars.h"
#include "Presentation/Controls/Messages/ScreenNotification.h"
#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Gui.h"
#include "Presentation/Resources/CharacterPowerBallOffsets.h"
#include "Presentation/Screens/MatchResults/MatchResultsPresenter.h"
#include "Presentation/Screens/MatchResults/PerformanceBonusPrompt.h"
#include "Presentation/Screens/MatchResults/ResultsPanel.h"
#include "Presentation/Screens/MatchResults/RewardAnimation.h"
#include "Presentation/Screens/MatchResults/StarEventAward.h"
#include "Presentation/Screens/MatchResults/StarPointsAnimator.h"
#include "Presentation/Screens/MatchResults/StatsPanel.h"
#include "Presentation/Screens/MatchResults/WinStreakPanel.h"
#include "Presentation/Texts/VtxStrings.h"

#include <vector>

namespace Quandrel::Games::Vtx::Screens::MatchResults {

namespace {

const auto& atlas = Atlases::MatchResults::Instance;

constexpr float HalfHeight = 389; // from the top to the divider
constexpr float PlinthX = 80;     // the figures are all drawn around their middle, so one place suits them all
constexpr float LoserDarken = 1.25f;
constexpr float FooterClearance = 68; // keeps the lower plinth in sight above the next button

/// In a player's half, down from its top.
float YIn(const MatchResultsModel::Player& player, float y) {
    // Offsets run downwards as negative numbers. A y of -74 stays -74 for player 1 and becomes -74
    // - 389 = -463 for player 2, the same distance below the divider.
    return player.PlayerNum == 1 ? y : y - HalfHeight;
}

/// Standing above the floor of a player's half, where the plinth is.
Layout OnFloorOf(const MatchResultsModel::Player& player, float height) {
    // Player 1's floor is measured from the top of the screen: a height of 42 gives 42 + 2 - 389 =
    // -345, just above the divider.
    if (player.PlayerNum == 1) {
        return TopCenter().Pivot_BottomCenter().Offset(PlinthX, height + 2 - HalfHeight);
    }
    // Player 2's floor is measured from the bottom. Taking off the safe area margin lowers it by
    // the same amount as the home ground behind it, so the two stay together on every device.
    return BottomCenter().Offset(PlinthX, height + FooterClearance - Control::SafeAreaMarginBotScaled());
}

} // namespace

// The work is split by two frame breaks so that no single frame has to build the whole screen. The
// shared material comes first because nearly everything below draws with it.
Task<> MatchResultsView::BuildOverFrames() {
    commonMat = CreateMaterial(TextureLibrary().MatchResults(), ShaderStore::AlphaSelfIllum());

    BuildBackgrounds();
    BuildWinnerGlow();
    BuildCharacter(model->Player1);
    BuildCharacter(model->Player2);
    ImagePillarbox::Create(
        {.Control = {.Parent = this, .Layout = StretchTop().Pivot_MiddleCenter().Rect(0, -HalfHeight, 0, 0), .Name = "divider"},
         .Material = commonMat,
         .Sprites = atlas.Results_Divider()});
    co_await NextBuildFrame();

    BuildNameTray(model->Player1);
    BuildNameTray(model->Player2);
    const auto p1Award = BuildStatsPanel(model->Player1);
    const auto p2Award = BuildStatsPanel(model->Player2);
    // This pointer shares ownership of the whole model but points at its StarPoints. The animator
    // therefore sees the values that the presenter writes later, and the model lives for as long
    // as the animator holds it.
    starPointsAnimator =
        Make<StarPointsAnimator>(std::shared_ptr<const StarPointsModel>(model, &model->StarPoints), p1Award, p2Award);
    BuildResultsPanel(model->Player1);
    BuildResultsPanel(model->Player2);
    BuildScore();
    co_await NextBuildFrame();

    navFooter = NavFooterRight::Create({.Control = {.Parent = this}, .Material = commonMat, .Sprites = &atlas});
    navFooter->NextRequested().Add(this, {presenter, &MatchResultsPresenter::NextRequested});
    // Hidden until Finish or RewardPerformanceBonus brings it in, so the player cannot leave by it
    // while the results are still playing.
    navFooter->Disable();

    if (model->WinStreak) {
        winStreakPanel = WinStreakPanel::Create(
            {.Control = {.Parent = this, .Layout = TopRight().Offset(-12, -113), .Name = "winStreak"}, .Material = commonMat},
            *model->WinStreak);
    }
    if (model->PerformanceBonusAvailable) {
        BuildPerformanceBonusPrompt();
    }
    // A win that brought no trophies gets no animation, so a null rewardAnimation does not mean
    // that the match was lost.
    if (model->DisplayWinnerAnimation()) {
        rewardAnimation = CreateRewardAnimation(*model->Rewards, false);
    }
    // The first frame that shows the results would otherwise fill every one of their meshes amid drawing them, and the frame
    // that brings in the star awards would lay out their titles.
    std::vector<Engine::SceneObject*> opening;
    // The awards are built whether or not points are possible, but they are worth preparing just
    // when they can appear. Otherwise the list is passed empty.
    if (model->StarPoints.IsPossible()) {
        opening = {&p1Award->Owner(), &p2Award->Owner()};
    }
    PrepareToDraw(opening);
}

// Player 2's background fills the screen and player 1's is made after it, across the top. The
// desaturation goes to whichever half lost: player 2's gets 0.68 when player 1 wins, and player
// 1's gets 0.75 when it does not.
void MatchResultsView::BuildBackgrounds() {
    const bool p1Won = model->IsP1Winner();
    const float safeTop = SafeAreaMarginTopScaled();

    CreatePlayerBackground(
        {.Control = {.Parent = this, .Layout = Fill().Rect(0, 0, 0, -SafeAreaMarginBotScaled()), .Name = "backgroundP2"},
         .Color = QdColor::FromHex(p1Won ? "0E081D" : "00003E"),
         .Desaturation = p1Won ? std::optional(0.68f) : std::nullopt,
         .RenderQueue = commonMat->RenderQueue(),
         .Texture = TextureLibrary().MatchResults_Background_P2(),
         .TextureOffsetX = 0.39f});
    // The last argument is true for the half that lost, which is why it is p1Won here and !p1Won
    // for player 1's ground.
    CreateHomeGround({.Parent = this, .Layout = BottomCenter().Offset(0, -SafeAreaMarginBotScaled()), .Name = "homeGround2"},
                     model->Player2.CharacterId, p1Won);
    CreatePlayerBackground(
        {.Control = {.Parent = this, .Layout = StretchTop().Rect(0, safeTop, 0, (safeTop + 33) * 1.2f), .Name = "backgroundP1"},
         .Color = QdColor::FromHex(p1Won ? "6F007E" : "3F2443"),
         .Desaturation = p1Won ? std::nullopt : std::optional(0.75f),
         .ImageTop = safeTop + 33,
         .RenderQueue = commonMat->RenderQueue(),
         .Texture = TextureLibrary().MatchResults_Background_P1(),
         .TextureOffsetX = 0.04f});
    CreateHomeGround({.Parent = this, .Layout = TopCenter().Pivot_BottomCenter().Offset(0, -HalfHeight), .Name = "homeGround1"},
                     model->Player1.CharacterId, !p1Won);
}

// Made before the plinths and the figures, so that it comes ahead of them among the children of
// the view and they are placed over it.
void MatchResultsView::BuildWinnerGlow() {
    const Layout floor = OnFloorOf(model->Winner(), 0);

    Image::Create({.Control = {.Parent = this, .Layout = floor, .Name = "winnerGlow", .ScaleF = 6.5f},
                   .Material = commonMat,
                   .Sprite = atlas.Winner_Trophy_OpenRay()});
    Stars::Create({.Control = {.Parent = this, .Layout = floor, .Name = "stars"},
                   .Sprite = atlas.Star(),
                   .Texture = commonMat->MainTexture()})
        ->Animate(330);
}

void MatchResultsView::BuildCharacter(const Player& player) {
    const bool hasWon = HasWon(player);
    // The loser's textures get a monochrome material of their own. Setting Darken on commonMat
    // instead would reach every control that shares it.
    const auto materialOf = [&](const Ref<QdTexture>& texture) {
        return hasWon ? CreateMaterial(texture, ShaderStore::AlphaSelfIllum())
                      : CreateMaterial(texture, ShaderStore::AlphaSelfIllum_Monochrome())
                            ->SetFloat(ShaderProps::Darken, LoserDarken);
    };
    // Used for the power ball as well as the plinth, so a loser's ball loses its colour along with
    // the rest of the figure.
    const auto plinthMat = materialOf(commonMat->MainTexture());

    const auto plinth =
        Image::Create({.Control = {.Parent = this, .Layout = OnFloorOf(player, 0), .Name = Format("plinth{0}", player.PlayerNum)},
                       .Material = plinthMat,
                       .Sprite = hasWon ? atlas.Plinth_Gold() : atlas.Plinth_Wood()});
    if (hasWon) {
        BuildPlinthSparkles(plinth);
    }

    const auto character =
        Image::Create({.Control = {.Parent = this,
                                   .Layout = OnFloorOf(player, 42),
                                   .Name = Format("character{0}", player.PlayerNum),
                                   .ScaleF = 0.8f},
                       .Material = materialOf(TextureLibrary().Character_FullBody(player.CharacterId, player.SkinId))});
    // The figures differ in outline, so the place of the ball is looked up for each character and
    // skin, and is measured from the top right corner of the figure.
    const auto ballOffset = CharacterPowerBallOffsets::GetFor_MatchResults(player.CharacterId, player.SkinId);
    PowerBall::Create(
        {.Control = {.Parent = character, .Layout = TopRight().Offset(ballOffset), .Name = "powerBall", .ScaleF = 0.75f},
         .Material = plinthMat,
         .PowerLevel = player.PowerLevel,
         .Sprite = atlas.PowerMeter_PowerBall()});
}

// Called for the winner's plinth alone. The sparkles are children of the plinth, so their offsets
// count from its top left corner and they need no adjustment for the player's half.
void MatchResultsView::BuildPlinthSparkles(const Ref<Control>& plinth) {
    const auto addSparkle = [&](int number, Engine::Vector2 offset, float scale) {
        const auto sparkle = Sparkle::Create({.Control = {.Parent = plinth,
                                                          .Layout = TopLeft().Pivot_MiddleCenter().Offset(offset),
                                                          .Name = Format("sparkle{0:00}", number),
                                                          .ScaleF = scale},
                                              .Sprite = atlas.Sparkle(),
                                              .Texture = commonMat->MainTexture()});
        sparkle->Rotate(0, -70);
        Pulse(sparkle, 1.4f, 1.03f, 1000);
    };
    addSparkle(1, {8, -16}, 1.4f);
    addSparkle(2, {160, -26}, 0.85f);
}

void MatchResultsView::BuildNameTray(const Player& player) {
    const auto tray = Image::Create({.Control = {.Parent = this,
                                                 .Layout = TopLeft().Pivot_MiddleLeft().Offset(0, YIn(player, -74)),
                                                 .Name = Format("nameTray{0}", player.PlayerNum)},
                                     .Material = commonMat,
                                     .Sprite = player.PlayerNum == 1 ? atlas.NameTray_P1() : atlas.NameTray_P2()});

    // The label has a fixed width of 125, so a long name is fitted by shrinking its font, down to
    // the minimum set below.
    Label::Create({.Control = {.Parent = tray, .Layout = MiddleLeft().Offset(61, 0.5f).Width(125), .Name = "name"},
                   .Text = VtxStrings::ColorDelineate(player.Name, VtxColors::TextYellow, ""),
                   .QdStyle = VtxLabelStyles::TextXSItalic(),
                   .AutoSizing = true,
                   .CharacterSpacing = 2,
                   .Face = {2.5f},
                   .FontSizeMin = 6, // small enough for the longest name a player can type
                   .Outline = {VtxColors::CharacterStroke(player.PlayerNum), 5},
                   .Style = FontStyleFlags::UpperCase});
    AvatarBadge::Create(
        {.Control = {.Parent = tray, .Layout = MiddleLeft().Offset(13, 1)}, .Material = commonMat, .Sprites = &atlas},
        player.AvatarId);
}

// Returns the award that sits on the panel, because the star points animator needs both players'
// awards and the panel itself is not kept.
Ref<StarEventAward> MatchResultsView::BuildStatsPanel(const Player& player) {
    const auto panel = CreateStatsPanel(
        {.Parent = this, .Layout = TopLeft().Offset(0, YIn(player, -116)), .Name = Format("statsPanel{0}", player.PlayerNum)},
        commonMat, player.Stats, model->StarPoints.IsPossible());

    // Both awards belong to the same event, so player 1's alone is given the sound and it is not
    // doubled. The sibling index puts the award among the first children of the panel, not on top
    // of them all.
    auto award = StarEventAward::Create({.Control = {.Parent = panel,
                                                     .Layout = TopLeft().Pivot_MiddleCenter().Offset(70, -172),
                                                     .Name = "starEventAward",
                                                     .SiblingIndex = 1},
                                         .PlayAudio = player.PlayerNum == 1,
                                         .Texture = commonMat->MainTexture()});
    award->Disable();
    return award;
}

// The panels are filed by result and not by player, which lets AnimateBanners play the winner
// first without asking who that was. One player wins and the other loses, so both fields are
// filled after the two calls.
void MatchResultsView::BuildResultsPanel(const Player& player) {
    const auto panel = ResultsPanel::Create({.Control = {.Parent = this,
                                                         .Layout = TopLeft().Offset(0, YIn(player, -104)),
                                                         .Name = Format("resultsPanel{0}", player.PlayerNum)},
                                             .IsP1 = player.PlayerNum == 1,
                                             .IsWinner = HasWon(player),
                                             .Material = commonMat});
    panel->Disable();
    (HasWon(player) ? resultsPanel_Winner : resultsPanel_Loser) = panel;
}

void MatchResultsView::BuildScore() {
    const auto capsule = Image3Patch::Create({.Control = {.Parent = this, .Layout = TopCenter().Offset(0, -358), .Name = "score"},
                                              .Material = commonMat,
                                              .Sprites = atlas.ScoreCapsule()});
    const auto label = Label::Create({.Control = {.Parent = capsule, .Layout = MiddleCenter().Offset(0, 1), .Name = "label"},
                                      .Text = Format("{0} - {1}", model->Player1.PointsScored, model->Player2.PointsScored),
                                      .Face = {0},
                                      .Font = &FontType::Principal,
                                      .FontSize = 42,
                                      .HorizontalAlignment = HorizontalTextAlignment::Center,
                                      .WordSpacing = -20});
    // The capsule can be sized only after the label exists, since it takes its width from the
    // text. The label is centred, so the extra 44 leaves 22 on either side: a text 100 wide gives
    // a capsule of 144.
    capsule->SetWidth(label->Width() + 44);
}

// The layer and the prompt are made together and both start hidden. The layer comes first so that
// the prompt lies over it, and Finish later takes the presence of the prompt as the sign that a
// bonus is on offer.
void MatchResultsView::BuildPerformanceBonusPrompt() {
    performanceBonusModalLayer = SimpleModalLayer::Create({.Parent = this, .Enabled = false});
    performanceBonusPrompt = PerformanceBonusPrompt::Create(
        {.Control = {.Parent = this, .Layout = MiddleCenter(), .Name = "performanceBonus"}, .Material = commonMat},
        model->NumPerformanceBonusTrophies);
    performanceBonusPrompt->SkipRequested().Add(this, {presenter, &MatchResultsPresenter::PerformanceBonus_SkipRequested});
    performanceBonusPrompt->WatchRequested().Add(this, {presenter, &MatchResultsPresenter::PerformanceBonus_WatchRequested});
    performanceBonusPrompt->Disable();
}

// Serves both the trophies of the win, built along with the screen, and those of the bonus, built
// after the advert. The flag is true just for the second, whose parts are then made as it fades
// in. The animation is returned disabled, for the caller to play.
Ref<RewardAnimation> MatchResultsView::CreateRewardAnimation(const RewardsModel& rewards, bool playingAtOnce) {
    auto animation =
        RewardAnimation::Create({.Control = {.Parent = this, .Layout = Fill(), .Name = "rewardAnimation"},
                                 .Material = commonMat,
                                 .RequestCharacterUnlock = {presenter, &MatchResultsPresenter::CharacterUnlockRequested},
                                 .RequestLeagueUnlock = {presenter, &MatchResultsPresenter::LeagueUnlockRequested},
                                 .RequestPowerPackOpen = {presenter, &MatchResultsPresenter::PowerPackOpenRequested},
                                 .PartsAsItFadesIn = playingAtOnce},
                                rewards);
    animation->Disable();
    return animation;
}

// The sequence is started but not awaited, so the opening of the screen is complete while the
// results have still to play.
Task<> MatchResultsView::OnOpen(bool) {
    AnimateIn(0.5f);
    // The banners, the reward and the footer, each of which would otherwise fill its meshes in the frame that shows it.
    FillHiddenMeshes();
    return Task<>::CompletedTask();
}

// Plays the results from start to finish. Steps that are awaited hold back what follows, and those
// that are not run alongside it.
IPromise<> MatchResultsView::AnimateIn(float delay) {
    // The opening passes 0.5, so the first movement comes after a wait of 0.7.
    co_await Wait(delay + 0.2f);
    starPointsAnimator->AnimateIn();
    co_await AnimateBanners();

    if (rewardAnimation) {
        co_await rewardAnimation->Animate().PassingOnRejection();
        // Disposal goes on over the next frames while the star points play. The field is not
        // cleared, and the tests further down use it just to tell whether a reward was shown.
        DisposeOverFrames(rewardAnimation);
    }

    // The animator is told that the screen is ready before it is asked to show an update. Points
    // that came in during the banners or the reward are picked up by this call.
    starPointsAnimator->ScreenReady();
    co_await starPointsAnimator->TryAnimateUpdate();

    if (rewardAnimation) {
        co_await Wait(0.4f);
    }
    // After a reward the pause of 0.4 has already been taken above, so the footer follows at once.
    // Without one it waits 0.5 instead.
    Finish(rewardAnimation ? 0 : 0.5f);
}

// Takes its reference by value, so the animation stays alive across the frames that this coroutine
// waits through, whatever the caller does with its own.
IPromise<> MatchResultsView::DisposeOverFrames(Ref<RewardAnimation> animation) {
    // Out of sight at once; its parts, and then itself, are disposed of a frame apart rather than all in the frame it ends in.
    animation->Disable();
    // The list is copied before the loop, because disposing of a part may change the children that
    // are being walked.
    const std::vector<Ref<Engine::SceneObject>> parts = animation->Owner().Children();
    for (const Ref<Engine::SceneObject>& part : parts) {
        // A child without a Control is passed over and costs no frame. With three controls the
        // work takes four waits: one before each part and one before the animation itself.
        if (const Ref<Control> control = part->GetComponent<Control>()) {
            co_await WaitForNextFrame();
            control->Dispose();
        }
    }
    co_await WaitForNextFrame();
    animation->Dispose();
}

IPromise<> MatchResultsView::AnimateBanners() {
    co_await resultsPanel_Winner->AnimateIn_Winner();

    // A shield goes up as the bad news comes in; any other change to the streak waits its turn.
    const bool isStreakSaved = winStreakPanel && model->WinStreak->StreakSaved();
    // Not awaited, so the shield moves while the loser's banner comes in. StreakSaved needs a held
    // shield, no win and an old progress above zero: a streak of 2 with a shield counts after a
    // loss, a streak of 0 does not.
    if (isStreakSaved) {
        winStreakPanel->AnimateIn();
    }

    co_await Wait(0.15f);
    co_await resultsPanel_Loser->AnimateIn_Loser();
    co_await Wait(0.3f);

    // Here the panel is awaited, so a streak that grew or was lost has finished moving before the
    // reward begins.
    if (winStreakPanel && !isStreakSaved) {
        co_await winStreakPanel->AnimateIn();
    }
}

// Ends the sequence in one of two ways. The delay applies to the footer alone. With a bonus on
// offer the footer stays hidden, and the player goes on by skipping or by watching.
void MatchResultsView::Finish(float footerDelay) {
    if (!performanceBonusPrompt) {
        navFooter->AnimateIn(footerDelay);
        return;
    }

    performanceBonusModalLayer->AnimateIn(0.2f, 0.8f);
    // The prompt was built disabled, so it has to be enabled before it can animate in.
    performanceBonusPrompt->Enable();
    performanceBonusPrompt->AnimateIn(0);
}

// Works together with AnimateIn, which asks the animator itself once the screen is ready. Star
// points that arrive after that moment are shown through this call.
void MatchResultsView::ModelUpdated() {
    starPointsAnimator->TryAnimateUpdate();
}

// May run twice for one advert, when it starts showing and again when the reward arrives. On a
// screen without a bonus both controls are null, and one test covers them since they are made
// together.
void MatchResultsView::HidePerforanceBonusPrompt() {
    if (performanceBonusPrompt) {
        performanceBonusPrompt->Disable();
        performanceBonusModalLayer->Disable();
    }
}

// Both arguments are taken by value because the coroutine goes on after the presenter's own has
// finished, when the summary they were made from is gone.
IPromise<> MatchResultsView::RewardPerformanceBonus(RewardsModel rewards,
                                                    std::optional<UserWatchedRewardAdChallengeSummary> challengeSummary) {
    HidePerforanceBonusPrompt();

    // The reward is known only now, and the frame of the advert's outcome would otherwise make the whole animation.
    const auto animation = CreateRewardAnimation(rewards, true);
    // Played through a local reference, leaving the field to the reward of the win. The footer
    // waits until this animation is over.
    co_await animation->Animate().PassingOnRejection();
    DisposeOverFrames(animation);

    if (challengeSummary) {
        // The notification is not waited for, so it shows while the footer comes in.
        ShowRewardAdChallengeUpdate(*challengeSummary);
    }
    // Awaited so that the promise resolves once the footer is in place, which is the moment the
    // presenter gives touch input back.
    co_await navFooter->AnimateIn(0.5f);
}

void MatchResultsView::ShowRewardAdChallengeUpdate(const UserWatchedRewardAdChallengeSummary& summary) {
    const auto update = ScreenNotificationUpdate::CreateFor_Challenge_WatchRewardAd(summary, atlas);
    // The same update says whether the challenge is complete when the notification is made, and
    // then supplies what it shows.
    ScreenNotification::Create(update.IsComplete(), -10, this, atlas, commonMat->MainTexture())->Show(update);
}

} // namespace Quandrel::Games::Vtx::Screens::MatchResults
