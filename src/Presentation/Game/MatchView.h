#pragma once

#include "Game/Controllers/IMatchView.h"
#include "Presentation/Frame/VtxView.h"
#include "Presentation/Game/Hud/Commentary.h"
#include "Presentation/Game/Hud/IUmpireMessageFactory.h"
#include "Presentation/Game/Hud/TextAhead.h"
#include "Presentation/Game/MatchAudio.h"
#include "Presentation/Game/MatchModel.h"
#include "Presentation/Game/MatchScene.h"

#include <functional>
#include <optional>
#include <vector>

namespace Quandrel::Games {
class IGuiAudioListener;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class BoostModeMessage;
class HumanPlayerMatchView;
class IP1Pickup;
class IPointWinnerCelebration;
class MatchCommentary;
class MatchNotifications;
class MatchPresenter;
class Scorer;
class Vignette;

/// Shows what the match's controller reports: in the arena, on the display over it and in sound.
class MatchView final : public ViewOf<MatchModel, MatchPresenter>, public Game::IMatchView {
public:
    MatchView(Ref<IPropContainer> propContainer, Ref<IUmpireMessageFactory> umpireMessageFactory,
              Ref<IGuiAudioListener> guiAudioListener);

    /// Over seven frames: the match is too much to make in one.
    Task<> BuildOverFrames() override;
    Task<> OnOpen(bool animate) override;

    /// Adds the human's and the bot's views, once, and gives all three that a controller is built with.
    Game::MatchViews InitaliseForPlayers(const Game::RatedServingConfig& servingConfig);
    const Ref<HumanPlayerMatchView>& HumanView() const { return humanView; }

    /// A place in the match's scene for props that go when the view does.
    Ref<IPropContainer> CreatePropContainer(const std::string& name);

    /// Passes the game's steps and frames to the match for as long as the view lives.
    void Animate(const Ref<Game::MatchControllerBase>& match);
    Ref<Game::MatchControllerBase> Controller() const { return controller.Lock(); }
    /// As play begins, once the view is open. The match's steps start over from this frame, so that each of its frames
    /// moves it as far whatever frame of the run it began in, and the same touches play the same match.
    void BeginPlay() const;

    // The human's view takes touches by itself, so these shut out the whole tree.
    // NOLINTBEGIN(bugprone-parent-virtual-call)
    void DisableTouchInput() override { Control::DisableTouchInput(); }
    void EnableTouchInput() override { Control::EnableTouchInput(); }
    // NOLINTEND(bugprone-parent-virtual-call)

    Task<> ArenaLighting_Darken() { return scene.Arena->Lighting_Darken(0, 0.2f).ToTask(); }
    void ArenaLighting_Restore() { scene.Arena->Lighting_Restore(0, 0.2f); }

    QdMatrix4x4 ProjectionMatrix() const override { return scene.CameraRig->Camera()->ProjectionMatrix(); }

    Task<> AnimateToTable() override;
    Task<> StartTheMatch(Game::Player server, int firstTo) override;
    Task<> EnterBoostMode() override;
    Task<> Player1ToServe() override;
    Task<> Player2ToServe() override;
    void PointComplete(Game::ShotPtr shot) override;
    void ServeTimedOut() override { scene.Ball->FailedToServeInTime(); }

    Task<> Player1WonPoint_P1HitWinner(Game::ScoreSummary score, Game::PointReason reason, bool isMatchPoint, int server,
                                       Game::ShotPtr shot) override;
    Task<> Player1WonPoint_P2Fouled(Game::ScoreSummary score, Game::PointReason reason, bool isMatchPoint, int server,
                                    Game::ShotPtr shot) override;
    Task<> Player1WonPoint_P2FailedToServeInTime(Game::ScoreSummary score, bool isMatchPoint, int server) override;
    Task<> Player2WonPoint_P2HitWinner(Game::ScoreSummary score, Game::PointReason reason, bool isMatchPoint,
                                       int server) override;
    Task<> Player2WonPoint_P1Fouled(Game::ScoreSummary score, Game::PointReason reason, bool isMatchPoint, int server,
                                    Game::ShotPtr shot) override;
    Task<> Player2WonPoint_P1FailedToServeInTime(Game::ScoreSummary score, bool isMatchPoint, int server) override;
    Task<> Player1WonMatch(Game::Player winner, Game::ScoreSummary score) override;
    Task<> Player2WonMatch(Game::Player winner, Game::ScoreSummary score) override;

    void Player1ServedBall(const Game::ServeShot& p1Shot) override;
    void Player1ReturnedBall(const Game::GuidedReturnShot& p1Shot) override;
    void Player2ServedBall(const Game::ServeShot& p2Shot, const Game::ReturnShotGuidance& p1Guidance) override;
    void Player2ReturnedBall(const Game::GuidedReturnShot& p2Shot, const Game::ReturnShotGuidance& p1Guidance) override;
    void PositionPlayer1(const Game::PlayerTransform& transform) override { scene.Viewpoint->ExplicitPosition(transform); }
    void PositionPlayer2(const Game::PlayerTransform& transform) override { scene.Opponent->Position(transform); }
    void UpdatePlayer1Tiredness(Game::HealthStatus status, float tiredness) override;

    void BallToss_Starting() override { scene.Ball->Toss_Starting(); }
    void UpdateBallServePos(QdVector3 position, float progress) override;
    void UpdateBallPosition(QdVector3 position, QdVector3 velocity) override {
        scene.Ball->UpdateFromSimulation(position, velocity);
    }
    void BallBehindPlayer2() override { scene.Ball->BehindPlayer2(); }
    void BallHitBarrier(QdVector3 position, QdVector3 velocity) override { matchAudio->BallHitBarrier(position, velocity); }
    void BallHitFloor(QdVector3 position, QdVector3 velocity) override;
    void BallHitNet(QdVector3 position, QdVector3 velocity) override;
    void BallHitTable(QdVector3 position, QdVector3 velocity, int bounceNum) override;
    void BallHitFarSideOfTable(QdVector3 position, int bounceNum) override { MarkBounce(position, bounceNum); }
    void BallHitNearSideOfTable(QdVector3 position, int bounceNum) override { MarkBounce(position, bounceNum); }
    void BallOutOfBounds() override { scene.Ball->StopTrail(); }

    void ShowP1Pickup(QdVector3 target) override;
    void HideP1Pickup() override;
    void P1HitPickup(int progress, int target) override;
    void P1CollectedWelcomePartyHat(int progress, int target) override;
    void Player1ChallengeCompleted(const Game::ChallengeProgressUpdate& update) override;
    void Player1ChallengeProgressed(const Game::ChallengeProgressUpdate& update) override;
    void Player1ChallengeReset(const Game::ChallengeProgressUpdate& update) override;

private:
    /// A point after which play goes on.
    struct PointOutcome {
        int Winner = 1;
        Game::ScoreSummary Score;
        bool IsMatchPoint = false;
        int Server = 1;
        bool ServeTimedOut = false;
        bool AnnounceAtOnce = false; ///< The ball is out of sight already.
    };

    void BuildAudio();
    void BuildScorer();
    void BuildCommentary();
    void BuildPickup();
    void BuildVignette();
    void BuildCelebration();
    void BuildNotifications();

    IPromise<> ReadyAheadOfPlay();
    /// A few texts laid out or readied in each frame, from the next, through the view's readying over frames.
    IPromise<> LayOutOverFrames(std::vector<TextAhead> texts);
    std::vector<TextAhead> TextsAhead() const;
    /// The remarks on the figures of the human's runs of like returns, each worded in the frame that readies it.
    std::vector<std::function<Commentary()>> MiniBoostRemarksAhead() const;
    Task<> ToServe(QdVector3 ballPos);
    Task<> AnnouncePoint(PointOutcome outcome);
    static UmpireMessageModel PointMessage(const PointOutcome& outcome);
    Task<> MatchComplete(const Game::Player& winner, Text titleText);
    Task<> DisplayUmpireMessage(UmpireMessageModel message, std::optional<float> delay);
    /// As though asked for once `before` has ended, which the message is made ahead over.
    Task<> DisplayUmpireMessage(UmpireMessageModel message, Task<> before);
    void Celebrate();
    void HideRallySigns();

    void ShowPlayer1Shot(std::string_view event, const Game::Shot& shot, ShotIndication indication);
    void ShowPlayer2Shot(std::string_view event, const Game::Shot& shot, ShotIndication indication, Game::ShotMode p1Response);
    void ShowBallStruck(const Game::Shot& shot, Game::ShotMode requiredResponse, ShortBallIndicator& receiversIndicator);
    void MarkBounce(QdVector3 position, int bounceNum);

    Ref<IPropContainer> propContainer;
    Ref<IUmpireMessageFactory> umpireMessageFactory;
    Ref<IGuiAudioListener> guiAudioListener;
    Ref<IQdLogger> logger = QdLog::GetForType<MatchView>();
    Weak<Game::MatchControllerBase> controller;

    MatchScene scene;
    Ref<MatchAudio> matchAudio;
    Ref<IP1Pickup> p1Pickup;
    Ref<IPointWinnerCelebration> pointWinnerCelebration;

    Ref<Scorer> scorer;
    Ref<MatchCommentary> p1MatchCommentary;
    Ref<MatchCommentary> p2MatchCommentary;
    Ref<Vignette> p1Vignette;
    Ref<MatchNotifications> notifications;
    Ref<BoostModeMessage> boostModeMessage;
    Ref<HumanPlayerMatchView> humanView;
};

} // namespace Quandrel::Games::Vtx
