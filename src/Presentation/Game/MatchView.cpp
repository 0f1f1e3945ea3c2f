/*
 * Shows a match, turning calls about its course into camera moves, sounds, captions, umpire
 * messages and notifications. BuildOverFrames makes the parts across several frames; the presenter
 * then calls InitaliseForPlayers for the players' views and Animate to connect the controller to
 * the engine's ticks, and OnOpen starts play. Methods that return a task let the caller wait for
 * what they show; the others act at once. They share the scene and the scorer without null checks,
 * so the build must be finished before play begins.
 */
#include "Presentation/Game/MatchView.h"

#include "Engine/Runtime.h"
#include "Game/Consts.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Bases/VtxProp.h"
#include "Presentation/Game/Celebrations/PointWinnerCelebrationFactory.h"
#include "Presentation/Game/Hud/BoostModeMessage.h"
#include "Presentation/Game/Hud/HeartBeat.h"
#include "Presentation/Game/Hud/MatchCommentaryCalculator.h"
#include "Presentation/Game/Hud/MissionNotifications.h"
#include "Presentation/Game/Hud/P1Pickup.h"
#include "Presentation/Game/Hud/Scorer.h"
#include "Presentation/Game/Hud/UmpireMessage.h"
#include "Presentation/Game/Hud/Vignette.h"
#include "Presentation/Game/HumanPlayerMatchView.h"
#include "Presentation/Game/MatchNotifications.h"
#include "Presentation/Game/MatchPresenter.h"
#include "Presentation/Game/ShotRemarks.h"
#include "Presentation/Gui.h"
#include "Presentation/Resources/ModelLibrary.h"
#include "Quandrel.Core/Logging/LogContext.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioPlayer.h"
#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"
#include "Quandrel.Games.Core/Messaging/FrameMessages.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

/// Seconds for which the end of a rally stays in view before the umpire speaks.
constexpr float UmpireDelay = 0.7f;

/// The first frames of play still draw much of the arena for the first time.
constexpr int FramesBeforeShaping = 6;
/// A short text takes some 10,000 instructions to shape; the frames of the camera's move take about 30,000.
constexpr int TextsShapedAFrame = 2;

// A player enters the match fresh: the healthy shots remaining start at the exhaustion threshold,
// so a threshold of 12 gives 12 shots.
Scorer::PlayerModel ScorerModelOf(const Game::Player& player) {
    return {.Name = player.Name,
            .Character = player.Character.Id,
            .Skin = player.SkinId,
            .ShotCapabilities = player.Character,
            .HealthyShotsRemaining = player.ExhaustionThreshold};
}

} // namespace

MatchView::MatchView(Ref<IPropContainer> propContainer, Ref<IUmpireMessageFactory> umpireMessageFactory,
                     Ref<IGuiAudioListener> guiAudioListener)
    : propContainer(std::move(propContainer)),
      umpireMessageFactory(std::move(umpireMessageFactory)),
      guiAudioListener(std::move(guiAudioListener)) {}

// Building

Task<> MatchView::BuildOverFrames() {
    // Each part needs only what those before it have made; the arena's models are read meanwhile.
    VtxProp::Models().PrepareArena();
    BuildAudio();
    co_await NextBuildFrame();
    // What is built below leans on this line: the commentary and the pickup take the scene's
    // camera, the celebration its arena's backdrop and barrier. AddPlay has to come later because
    // it reads the camera rig made here.
    scene = MatchScene::Create(this, propContainer, model->ArenaId);
    co_await NextBuildFrame();
    scene.AddPlay(propContainer, model->Player2.Name);
    co_await NextBuildFrame();
    BuildScorer();
    co_await NextBuildFrame();
    BuildCommentary();
    BuildPickup();
    BuildVignette();
    BuildCelebration();
    co_await NextBuildFrame();
    BuildNotifications();
    boostModeMessage = BoostModeMessage::Create({.Control = {.Parent = this}, .Texture = TextureLibrary().Match()});
    // Stays disabled until EnterBoostMode enables it; having it built by then spares that moment
    // the cost of making it.
    boostModeMessage->Disable();

    // What is built on this, the players' views and the match's controller, then has a frame of its own.
    co_await NextBuildFrame();
}

void MatchView::BuildAudio() {
    // The match's camera does the listening.
    guiAudioListener->Disable();
    // Pairs with the Disable above: the listener came from outside the view, so its Enable is
    // handed to Join here and not left for a later caller to remember.
    Join(Action(guiAudioListener, &IGuiAudioListener::Enable));

    matchAudio = MatchAudio::Create({.Name = "MatchAudio", .Parent = propContainer});

    // Each umpire message would otherwise load them anew.
    const auto& clips = AudioClipLibrary();
    for (const auto& clip :
         {clips.Common_HalftoneIn(), clips.Common_HalftoneOut(), clips.Match_Point_Lose(), clips.Match_Point_Win()}) {
        clip->Retain(this);
    }
}

void MatchView::BuildScorer() {
    scorer = Scorer::Create({.Control = {.Parent = this, .Layout = StretchTop().Rect(0, SafeAreaMarginTopScaled(), 0, 0)},
                             .FirstTo = model->FirstTo,
                             .HealthThresholds = model->Config.Health.Thresholds,
                             .Player1 = ScorerModelOf(model->Player1),
                             .Player2 = ScorerModelOf(model->Player2)});
}

void MatchView::BuildCommentary() {
    const Ref<MatchCamera>& camera = scene.CameraRig->Camera();
    p1MatchCommentary = MatchCommentary::Create(MatchCommentary::CreateArgs::ForP1(this, camera, TextureLibrary().Match()));
    p2MatchCommentary = MatchCommentary::Create(MatchCommentary::CreateArgs::ForP2(this, camera, TextureLibrary().Match()));
}

void MatchView::BuildPickup() {
    // The pickup darkens and restores the arena through these two delegates, so the scene must be
    // made first.
    p1Pickup =
        P1PickupFactory::Create(propContainer, model->SkinEventId, {scene.Arena, &Arena::Lighting_Darken},
                                {scene.Arena, &Arena::Lighting_Restore}, scene.CameraRig->Camera(), TextureLibrary().Match());
}

void MatchView::BuildVignette() {
    p1Vignette = Vignette::Create({.Control = {.Parent = this,
                                               .Enabled = false,
                                               .Layout = BottomLeft().Offset(0, -SafeAreaMarginBotScaled()),
                                               .Name = "P1Vignette"},
                                   .GuidanceEnabled = model->GuidanceEnabled});
    // Subscribed after p1Vignette is assigned, since the handler uses it without a null check. A
    // beat sets the pulse whether or not the vignette is showing.
    ResolveService<IMessageBus>()->SubscribeTo<HeartBeat>(this,
                                                          [this](const HeartBeat& beat) { p1Vignette->SetPulse(beat.Scale); });
}

void MatchView::BuildCelebration() {
    // ScorerBottom is the lower edge of the scorer, with y counted upwards: a scorer at y 1000 and
    // 120 high ends at 880. It is read once, so the scorer must be built and placed before this.
    pointWinnerCelebration =
        PointWinnerCelebrationFactory::CreateFor(model->ArenaId, {.Parent = propContainer,
                                                                  .CameraRig = scene.CameraRig,
                                                                  .Backdrop = scene.Arena->Backdrop(),
                                                                  .Barrier = scene.Arena->Barrier(),
                                                                  .ScorerBottom = scorer->ScreenPos().y - scorer->Height()});
}

void MatchView::BuildNotifications() {
    // The null object stays in place when notifications are off, so MatchNotifications can call
    // its missions without asking about the setting.
    Ref<IMissionNotifications> missions = Make<NullMissionNotifications>();
    if (model->ShowMissionNotifications) {
        missions = MissionNotifications::Create(
            {.Control = {.Parent = this, .Layout = TopLeft().Offset(0, SafeAreaMarginTopScaled() - 182)},
             .Texture = TextureLibrary().Match()});
    }
    notifications = Make<MatchNotifications>(missions, *model);
}

// Makes the two players' views around one ball and one scorer, each with the boost and health
// meters of its own side. The presenter calls it once the view is built, as the ball, the scorer
// and the audio must exist by then.
Game::MatchViews MatchView::InitaliseForPlayers(const Game::RatedServingConfig& servingConfig) {
    // Null if player 1 is not a human, in which case the serving modal stays off.
    const Game::HumanPlayer* human = model->Player1.AsHuman();
    humanView = HumanPlayerMatchView::Create(
        {.Control = {.Parent = this},
         .Audio = matchAudio,
         .Displays = {scene.Ball, BoostMeterPlayer::CreateForP1(scorer), HealthMeterPlayer::CreateForP1(scorer)},
         .GuidanceEnabled = model->GuidanceEnabled,
         .Serving = servingConfig,
         .ShowServingModal = human && human->ShowServingModal()});
    // Creating humanView has just put it after the scorer among this view's children, so the
    // scorer is moved back to the end.
    scorer->SetAsLastSibling();

    const PlayerDisplays botDisplays{scene.Ball, BoostMeterPlayer::CreateForP2(scorer), HealthMeterPlayer::CreateForP2(scorer)};
    return {.Match = this, .Player1 = humanView, .Player2 = Make<BotPlayerMatchView>(botDisplays)};
}

Ref<IPropContainer> MatchView::CreatePropContainer(const std::string& name) {
    const auto props = PropContainer::Create({.Name = name, .Parent = propContainer});
    // Joined to the view, so that a caller who asks for a container needn't dispose of it.
    Join(Ref<IDisposable>(props));
    return props;
}

// Puts the controller on the engine's clock: FixedUpdate follows the fixed steps and LateUpdate
// the late tick of a frame, each with that tick's own delta time. The lambdas hold the Ref by
// value, so they don't depend on the member or on the caller's reference staying valid.
void MatchView::Animate(const Ref<Game::MatchControllerBase>& match) {
    controller = match;
    const auto bus = ResolveService<IMessageBus>();
    bus->SubscribeTo<FixedStepTick>(this, [match](const FixedStepTick& tick) { match->FixedUpdate(tick.DeltaTime); });
    bus->SubscribeTo<LateFrameTick>(this, [match](const LateFrameTick& tick) { match->LateUpdate(tick.DeltaTime); });
}

void MatchView::BeginPlay() const {
    Engine::Runtime::Current().RestartFixedSteps();
}

// Restarts the fixed steps before the presenter starts the controller that they drive. The task
// returned is already complete, so opening the screen doesn't wait for the match to be played.
Task<> MatchView::OnOpen(bool) {
    BeginPlay();
    presenter->StartMatch();
    return Task<>::CompletedTask();
}

// The course of the match

Task<> MatchView::AnimateToTable() {
    // Not awaited, so the readying shares its frames with the camera's move. Awaiting it would
    // hold back the music and the move until everything was ready.
    ReadyAheadOfPlay();
    BackgroundAudioPlayer().Play_Arena(model->ArenaId);
    // The move lasts 2.5 seconds and the wait below 1.7, so the caller resumes 0.8 seconds before
    // the camera arrives.
    scene.Viewpoint->MoveTo(2.5f, {0, Game::Consts::CameraEyeHeight, -3}, Ease::InOutQuad);
    co_await Wait(1.7f); // the umpire begins while the camera settles
}

/// The camera's move to the table draws little else, and no shot is struck before it ends: shaping and laying out a few texts in
/// each of its frames spares the frames of the shots that first show them, and filling the scorer's parts after them spares the
/// frame of its entrance; reading the spotlight's shaders, each in a frame of its own, spares the frame that first darkens the
/// arena, for a pause of the tutorial, a pickup or the boost mode; and readying the scorer's entrance a part a frame after them
/// leaves the entrance's frame only showing its parts and starting its sounds.
IPromise<> MatchView::ReadyAheadOfPlay() {
    // Each step is awaited before the next begins, so that their costs don't pile up in one frame.
    // In return, a step that grows pushes all later ones closer to the first shots.
    co_await WaitForFrames(FramesBeforeShaping);
    co_await LayOutOverFrames(TextsAhead());
    // Wording the challenges' tags takes about as long as gathering every text before them, so they are gathered in a frame
    // of their own once those are readied.
    co_await WaitForNextFrame();
    co_await LayOutOverFrames(notifications->TextsAhead());
    // The umpire's messages of a point that player 2 wins once the ball has gone out of sight are asked for in the frame
    // that ends it and made in the next, with no quiet frame between to shape their texts in; each shapes several lines,
    // and lays its first text out to find where it breaks, so one a frame.
    for (const bool isMatchPoint : {false, true}) {
        co_await WaitForNextFrame();
        // No score is passed, since it is the wording that is being prepared. The two rounds cover
        // both forms: at match point the usual line moves to Message2 and another takes its place
        // in Message1.
        UmpireMessage::PrepareTexts(PointMessage({.Winner = 2, .IsMatchPoint = isMatchPoint}));
    }
    co_await FillHiddenMeshes(Ref(&scorer->Owner()));
    // The opponent comes in under the first umpire's wipe, in the frame that starts the first point: its name is laid out
    // here, though, being of the world, it is filled only as it is drawn.
    co_await FillHiddenMeshes(Ref(&scene.Opponent->Owner()), false);
    for (const Arena::ShaderReader read : Arena::SpotlightShaders()) {
        co_await WaitForNextFrame();
        read();
    }
    co_await ReadyOverFrames(1, Bind(scorer, &Scorer::ReadyNextEntrancePart));
}

// Readies TextsShapedAFrame texts at a turn: five go as 0 and 1, then 2 and 3, then 4. The vector
// is taken by value because the coroutine can outlive the caller's temporaries. The lambda may
// refer to it and to the count, as both live in this coroutine, which stays suspended while
// ReadyOverFrames runs.
IPromise<> MatchView::LayOutOverFrames(std::vector<TextAhead> texts) {
    if (texts.empty()) {
        co_return;
    }
    std::size_t readied = 0;
    co_await ReadyOverFrames(1, [&texts, &readied] {
        // The end is fixed on entering the loop. Worked out afresh from the moving count on each
        // pass, it would keep running ahead and one turn would ready the whole list.
        for (const std::size_t end = std::min(readied + TextsShapedAFrame, texts.size()); readied < end; ++readied) {
            const TextAhead& text = texts[readied];
            // An entry with a Ready function does its own readying; any other names a label and
            // the text to lay out in it.
            if (text.Ready) {
                text.Ready();
            } else {
                text.Label->LayOutAhead(text.Text);
            }
        }
        // True asks for another turn; false ends the readying once the last text is done.
        return readied < texts.size();
    });
}

/// The counts of both players' healthy shots, those needed soonest first, then the remarks on shots, which player 2's caption
/// lays out as player 1's does, with the figures that the human's runs of like returns bring (the bot's would draw the
/// readying past the camera's move).
std::vector<TextAhead> MatchView::TextsAhead() const {
    std::vector<TextAhead> p1 = scorer->HealthMeterOf(1)->CountsAhead();
    std::vector<TextAhead> p2 = scorer->HealthMeterOf(2)->CountsAhead();
    std::vector<TextAhead> remarks = p1MatchCommentary->RemarksAhead(MiniBoostRemarksAhead());

    std::vector<TextAhead> texts;
    texts.reserve(p1.size() + p2.size() + remarks.size());
    // Takes from the two lists in turn: with three counts for player 1 and two for player 2 the
    // order is p1, p2, p1, p2, p1. Running to the longer length keeps the tail of either list.
    for (std::size_t i = 0; i < std::max(p1.size(), p2.size()); ++i) {
        for (std::vector<TextAhead>* side : {&p1, &p2}) {
            if (i < side->size()) {
                texts.push_back(std::move((*side)[i]));
            }
        }
    }
    std::ranges::move(remarks, std::back_inserter(texts));
    return texts;
}

std::vector<std::function<Commentary()>> MatchView::MiniBoostRemarksAhead() const {
    std::vector<std::function<Commentary()>> remarks;
    for (const MatchCommentaryCalculator::MiniBoostReturn& run : MatchCommentaryCalculator::MiniBoostReturns(
             model->Player1.Character, Game::MiniBoostStatsAdjuster(model->Config.MiniBoosts()))) {
        // Captures run by value, as the function is called after this loop and its list are gone.
        // The remark is worded only in that call, so collecting the functions here stays cheap.
        remarks.emplace_back([run] { return run.Remark(); });
    }
    return remarks;
}

// Brings in the scorer, then the umpire, whose message is given the scorer's entrance as the task
// to come after. The server is taken by value because its name and number are read after the
// coroutine has been suspended.
Task<> MatchView::StartTheMatch(Game::Player server, int firstTo) {
    const Task<> scorerIn = scorer->AnimateIn();
    // The frame that starts the scorer's entrance is among the match's heaviest, so the message is asked for in the next.
    co_await WaitForNextFrame();
    co_await DisplayUmpireMessage({.Message1 = Texts().Get("match.matchIntro.toServe"),
                                   .Message2 = Texts().Format("match.matchIntro.firstTo", firstTo),
                                   .PlayerName = server.Name,
                                   .Wipe = true},
                                  scorerIn);
    // Both wait for the end of the message's task, so the server's mark and the opponent appear
    // together.
    scorer->UpdateServer(server.Number);
    scene.Opponent->Enable();
}

// The vignette and the darkening aren't awaited, so they run while the message comes in. The
// scorer changes once the message is fully in, and only then does the message leave.
Task<> MatchView::EnterBoostMode() {
    boostModeMessage->Enable();
    p1Vignette->EnterBoostMode();
    scene.Arena->Lighting_Darken(0.5f, 0.6f);

    co_await boostModeMessage->AnimateIn(0.7f);
    scorer->EnterBoostMode();
    co_await boostModeMessage->AnimateOut();
}

Task<> MatchView::Player1ToServe() {
    return ToServe(Game::Consts::BallServePos);
}

Task<> MatchView::Player2ToServe() {
    // One constant covers both ends of the table: it holds player 1's position and is mirrored for
    // player 2.
    return ToServe(Game::Consts::BallServePos.MirrorHorizontally());
}

Task<> MatchView::ToServe(QdVector3 ballPos) {
    scene.Viewpoint->TakeExplicitControl();
    // State first, then position, then visibility: enabled any sooner, the ball could show for a
    // moment where the last rally left it.
    scene.Ball->ResetState();
    scene.Ball->SetWorldPos(ToEngine(ballPos));
    scene.Ball->Enable();
    co_await Wait(0.7f);
}

void MatchView::PointComplete(Game::ShotPtr shot) {
    HideRallySigns();
    // The shot may be null, so that is tested first. A smash loses its trail as the point ends;
    // BallHitFloor stops the trail whatever the shot.
    if (shot && shot->Type.IsSmash()) {
        scene.Ball->StopTrail();
    }
}

// Shared by the end of a point and the end of the match. It hides the short ball signs of both
// sides, as either player may have struck last.
void MatchView::HideRallySigns() {
    scene.Ball->PerfectWindowExited();
    scene.NearShortBallIndicator->Hide();
    scene.FarShortBallIndicator->Hide();
    p1Vignette->Hide();
}

// Outcomes

Task<> MatchView::Player1WonPoint_P1HitWinner(Game::ScoreSummary score, Game::PointReason, bool isMatchPoint, int server,
                                              Game::ShotPtr shot) {
    // A smash, a pro shot or a boosted one earns the celebration. It starts before the umpire's
    // message is awaited, while the ball still has the position and velocity of the winning shot.
    if (shot && (shot->Type.IsSmash() || shot->IsPro() || shot->IsBoosted)) {
        Celebrate();
    }
    co_await AnnouncePoint({.Winner = 1, .Score = score, .IsMatchPoint = isMatchPoint, .Server = server});
    // Comes after the umpire's message, whether or not a celebration was started above.
    pointWinnerCelebration->ScreenWiped();
}

Task<> MatchView::Player1WonPoint_P2Fouled(Game::ScoreSummary score, Game::PointReason, bool isMatchPoint, int server,
                                           Game::ShotPtr) {
    return AnnouncePoint({.Winner = 1, .Score = score, .IsMatchPoint = isMatchPoint, .Server = server});
}

Task<> MatchView::Player1WonPoint_P2FailedToServeInTime(Game::ScoreSummary score, bool isMatchPoint, int server) {
    return AnnouncePoint({.Winner = 1, .Score = score, .IsMatchPoint = isMatchPoint, .Server = server, .ServeTimedOut = true});
}

Task<> MatchView::Player2WonPoint_P2HitWinner(Game::ScoreSummary score, Game::PointReason reason, bool isMatchPoint, int server) {
    // With the ball gone there is nothing left to watch, so the message gets a delay of 0. Any
    // other reason keeps UmpireDelay, 0.7 seconds.
    const bool isBallGone = reason == Game::PointReason::BallBehindPlayer || reason == Game::PointReason::BallOutOfBounds;
    return AnnouncePoint(
        {.Winner = 2, .Score = score, .IsMatchPoint = isMatchPoint, .Server = server, .AnnounceAtOnce = isBallGone});
}

Task<> MatchView::Player2WonPoint_P1Fouled(Game::ScoreSummary score, Game::PointReason, bool isMatchPoint, int server,
                                           Game::ShotPtr) {
    return AnnouncePoint({.Winner = 2, .Score = score, .IsMatchPoint = isMatchPoint, .Server = server});
}

Task<> MatchView::Player2WonPoint_P1FailedToServeInTime(Game::ScoreSummary score, bool isMatchPoint, int server) {
    return AnnouncePoint({.Winner = 2, .Score = score, .IsMatchPoint = isMatchPoint, .Server = server, .ServeTimedOut = true});
}

// Callers that return this task directly have ended by the time it resumes, so the outcome is
// taken by value; a reference would point to their dead temporaries.
Task<> MatchView::AnnouncePoint(PointOutcome outcome) {
    if (outcome.Winner == 1) {
        scorer->UpdateScoreP1(outcome.Score.Player1Score, outcome.IsMatchPoint);
    } else {
        scorer->UpdateScoreP2(outcome.Score.Player2Score, outcome.IsMatchPoint);
    }

    // The score has changed already, but the server's mark waits for the message, so it doesn't
    // move while the end of the rally is still in view.
    co_await DisplayUmpireMessage(PointMessage(outcome), outcome.AnnounceAtOnce ? 0 : UmpireDelay);
    scorer->UpdateServer(outcome.Server);
}

UmpireMessageModel MatchView::PointMessage(const PointOutcome& outcome) {
    UmpireMessageModel message{
        .DisplayScore = true,
        .Message1 = Texts().Get(outcome.Winner == 1 ? "match.pointOutcome.p1Scored" : "match.pointOutcome.p2Scored"),
        .P1Score = outcome.Score.Player1Score,
        .P2Score = outcome.Score.Player2Score,
        .PointWinner = outcome.Winner,
        .Server = outcome.Server,
        .Wipe = true};
    // A serve that timed out takes precedence: even at match point it shows its own line and
    // leaves Message2 unset. Otherwise match point moves the usual line down: if player 1 won,
    // exchange puts the matchPoint text in Message1 and hands the p1Scored text that was there to
    // Message2.
    if (outcome.ServeTimedOut) {
        message.Message1 = Texts().Get("match.pointOutcome.failedToServeInTime");
    } else if (outcome.IsMatchPoint) {
        message.Message2 = std::exchange(message.Message1, Texts().Get("match.matchPoint"));
    }
    return message;
}

Task<> MatchView::Player1WonMatch(Game::Player winner, Game::ScoreSummary score) {
    Celebrate();
    // The last point doesn't pass through AnnouncePoint, so the score is set here. Match point is
    // false, as the match is now decided.
    scorer->UpdateScoreP1(score.Player1Score, false);
    return MatchComplete(winner, Texts().Get("match.matchOutcome.p1Won"));
}

Task<> MatchView::Player2WonMatch(Game::Player winner, Game::ScoreSummary score) {
    scorer->UpdateScoreP2(score.Player2Score, false);
    return MatchComplete(winner, Texts().Get("match.matchOutcome.p2Won"));
}

// Not a coroutine: it reads the winner's name before it returns the umpire's task. Made into one,
// it could resume with a reference to the parameter of a caller that has already returned.
Task<> MatchView::MatchComplete(const Game::Player& winner, Text titleText) {
    constexpr float MusicFadeTime = 5;

    matchAudio->MatchComplete();
    HideRallySigns();
    // The arena's music is stopped before the results' music is asked for, and both calls get the
    // same 5 seconds, so that one gives way to the other.
    BackgroundAudioPlayer().Stop(MusicFadeTime);
    BackgroundAudioPlayer().Play_MatchResults(MusicFadeTime);
    return DisplayUmpireMessage({.PlayerName = winner.Name, .Title = std::move(titleText)}, UmpireDelay);
}

Task<> MatchView::DisplayUmpireMessage(UmpireMessageModel message, std::optional<float> delay) {
    // Filled in by both overloads, so callers leave WipeColor unset. The message is a copy, free
    // to be changed and then moved on.
    message.WipeColor = VtxColors::Arena_Wipe(model->ArenaId);
    return umpireMessageFactory->Create(this, std::move(message), delay);
}

Task<> MatchView::DisplayUmpireMessage(UmpireMessageModel message, Task<> before) {
    message.WipeColor = VtxColors::Arena_Wipe(model->ArenaId);
    return umpireMessageFactory->CreateAfter(this, std::move(message), std::move(before));
}

void MatchView::Celebrate() {
    // Reads the ball as it is at this instant, so a caller must celebrate before ToServe resets
    // and moves it.
    pointWinnerCelebration->Animate(scene.Ball->WorldPos(), scene.Ball->Velocity());
}

// Hits

void MatchView::Player1ServedBall(const Game::ServeShot& p1Shot) {
    ShotRemarks::ShowServe(*p1MatchCommentary, MatchCommentaryCalculator::GetForServeP1(p1Shot), p1Shot, 1,
                           scene.Ball->WorldPos());
    ShowPlayer1Shot("Player1ServedBall", p1Shot, ShotIndicatorCalculator::CalculateForServe(p1Shot));
}

void MatchView::Player1ReturnedBall(const Game::GuidedReturnShot& p1Shot) {
    const Game::ReturnShot& shot = *p1Shot.Shot;
    const Commentary commentary =
        MatchCommentaryCalculator::GetForReturnP1(shot, model->GuidanceEnabled, model->Player1.Character, p1Pickup->IsVisible());
    ShotRemarks::ShowReturn(*p1MatchCommentary, commentary, shot, 1, scene.Ball->WorldPos());
    // Player 2's remark belongs to the ball that player 1 has now answered, so it goes; the near
    // sign and the guidance below go for the same reason.
    p2MatchCommentary->Hide();

    ShowPlayer1Shot("Player1ReturnedBall", shot, ShotIndicatorCalculator::CalculateForReturn(p1Shot));
    scene.NearShortBallIndicator->Hide();
    p1Vignette->HideGuidance();
}

// Player 2's shots arrive with guidance for player 1, since the ball and the vignette show how to
// answer them. Of that guidance only the mode is used.
void MatchView::Player2ServedBall(const Game::ServeShot& p2Shot, const Game::ReturnShotGuidance& p1Guidance) {
    ShotRemarks::ShowServe(*p2MatchCommentary, MatchCommentaryCalculator::GetForServeP2(p2Shot), p2Shot, 2,
                           scene.Ball->WorldPos());
    ShowPlayer2Shot("Player2ServedBall", p2Shot, ShotIndicatorCalculator::CalculateForServe(p2Shot), p1Guidance.Mode);
}

void MatchView::Player2ReturnedBall(const Game::GuidedReturnShot& p2Shot, const Game::ReturnShotGuidance& p1Guidance) {
    const Game::ReturnShot& shot = *p2Shot.Shot;
    const Commentary commentary = MatchCommentaryCalculator::GetForReturnP2(shot, model->GuidanceEnabled);
    ShotRemarks::ShowReturn(*p2MatchCommentary, commentary, shot, 2, scene.Ball->WorldPos());
    p1MatchCommentary->Hide();

    ShowPlayer2Shot("Player2ReturnedBall", shot, ShotIndicatorCalculator::CalculateForReturn(p2Shot), p1Guidance.Mode);
    scene.FarShortBallIndicator->Hide();
}

void MatchView::ShowPlayer1Shot(std::string_view event, const Game::Shot& shot, ShotIndication indication) {
    matchAudio->BallHit_Player1(shot);
    logger->Info(event, [&shot] { return Args{Arg::Explode("shot", PropertiesOf(shot))}; });
    // The response is None because player 2 gets no guidance. The indicator passed is the
    // receiver's, so player 1's shot goes with the far one and player 2's with the near one.
    ShowBallStruck(shot, Game::ShotMode::None, *scene.FarShortBallIndicator);
    scene.P1ShotIndicator->Show(shot.StartPos, indication);
}

void MatchView::ShowPlayer2Shot(std::string_view event, const Game::Shot& shot, ShotIndication indication,
                                Game::ShotMode p1Response) {
    matchAudio->BallHit_Player2(shot);
    logger->Info(event, [&shot] { return Args{Arg::Explode("shot", PropertiesOf(shot))}; });
    ShowBallStruck(shot, p1Response, *scene.NearShortBallIndicator);
    scene.P2ShotIndicator->Show(shot.StartPos, indication);
    // A mishit leaves no shot for player 1 to answer, so no guidance is shown.
    if (!shot.IsMishit()) {
        p1Vignette->ShowGuidance(p1Response);
    }
}

// The part of a stroke that both players share. The markers' mode is set first, ready for the
// bounces that MarkBounce reports later. Then comes one of three cases: a good stroke passes the
// required response to the ball and the shot to the receiver's indicator, a stroke in the wrong
// mode has its own display, and any other mishit takes the last branch.
void MatchView::ShowBallStruck(const Game::Shot& shot, Game::ShotMode requiredResponse, ShortBallIndicator& receiversIndicator) {
    if (shot.Type.IsServe()) {
        scene.Ball->Served();
        scene.ContactMarkers->ServingMode();
    } else {
        scene.ContactMarkers->RallyingMode();
    }

    if (!shot.IsMishit()) {
        scene.Ball->HitWell(shot, requiredResponse);
        receiversIndicator.Show(shot);
    } else if (shot.Mishit.IsWrongMode()) {
        scene.Ball->HitWithWrongMode(shot);
    } else {
        scene.Ball->Mishit();
    }
}

void MatchView::UpdatePlayer1Tiredness(Game::HealthStatus status, float tiredness) {
    p1Vignette->UpdateTiredness(status, tiredness);
}

// The ball

void MatchView::UpdateBallServePos(QdVector3 position, float progress) {
    // The ball is placed in the engine's coordinates, so the game's position is converted here.
    // The audio and the net are handed the game's own values.
    scene.Ball->SetWorldPos(ToEngine(position));
    scene.Ball->UpdateServeTossProgress(progress);
}

void MatchView::BallHitFloor(QdVector3 position, QdVector3 velocity) {
    scene.Ball->StopTrail();
    matchAudio->BallHitFloor(position, velocity);
}

void MatchView::BallHitNet(QdVector3 position, QdVector3 velocity) {
    matchAudio->BallHitNet(position);
    scene.Arena->Net()->HitByBall(position, velocity);
    scene.Ball->HitNet();
}

void MatchView::BallHitTable(QdVector3 position, QdVector3 velocity, int bounceNum) {
    // Deals with the sound and the ball only; the mark on the table is left to MarkBounce, a call
    // of its own.
    matchAudio->BallHitTable(position, velocity);
    scene.Ball->HitTable(bounceNum);
}

void MatchView::MarkBounce(QdVector3 position, int bounceNum) {
    scene.ContactMarkers->ShowMarker(bounceNum, ToEngine(position));
}

// Events and challenges

void MatchView::ShowP1Pickup(QdVector3 target) {
    // Enabled first, so that Show acts on an active pickup. Its visibility matters elsewhere too:
    // Player1ReturnedBall passes it on when choosing the remark.
    p1Pickup->Enable();
    p1Pickup->Show(target);
}

void MatchView::HideP1Pickup() {
    p1Pickup->Hide();
}

void MatchView::P1HitPickup(int progress, int target) {
    // The hit is animated whatever the count; whether the count completes the event is settled in
    // the notifications.
    p1Pickup->AnimateHit();
    notifications->PickupCollected(progress, target);
}

void MatchView::P1CollectedWelcomePartyHat(int progress, int target) {
    notifications->HatCollected(progress, target);
}

void MatchView::Player1ChallengeCompleted(const Game::ChallengeProgressUpdate& update) {
    // The notifications object is made even when mission notifications are turned off, so the
    // handlers here forward without a test.
    notifications->ChallengeCompleted(update);
}

void MatchView::Player1ChallengeProgressed(const Game::ChallengeProgressUpdate& update) {
    notifications->ChallengeProgressed(update);
}

void MatchView::Player1ChallengeReset(const Game::ChallengeProgressUpdate& update) {
    notifications->ChallengeReset(update);
}

} // namespace Quandrel::Games::Vtx
