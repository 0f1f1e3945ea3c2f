/*
 * Stands in for the screen in matches run by tests: nothing is drawn, but what the match reports
 * is recorded. The human view forwards scripted taps to its presenter and remembers whether a hit
 * is allowed and how high the toss is. The match view counts ball steps, hashes every position and
 * collects the names of notable calls. Its opening steps complete at once, whereas point and match
 * outcomes return a task that finishes only after enough calls to Frame, so a driver must keep
 * calling it or the match waits.
 */
#pragma once

#include "Game/Controllers/Human/IHumanPlayerMatchView.h"
#include "Game/Controllers/IMatchView.h"
#include "Quandrel.Core/Lifetime/QdBase.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx::Game {

/// A player's view that shows nothing.
template <typename Interface = IPlayerMatchView>
class QuietPlayerView : public Interface {
public:
    void LastStepOfEarlyWindow() override {}
    void PerfectWindowEntered() override {}
    void PerfectWindowExited() override {}
    void EnterBoostMode() override {}
    void UpdateBoostMeter(int, bool) override {}
    void UseBoost() override {}
    void UpdateHealthMeter(float) override {}
    void UpdateHealthStatus(HealthStatus) override {}
    void UpdateHealthyShotsRemaining(int) override {}
};

/// The shot buttons without a screen. It notes the calls that tests ask about.
class QuietHumanView final : public QuietPlayerView<IHumanPlayerMatchView> {
public:
    // Follows the match's own calls: EnableHitting sets it, and DisableHitting or the end of a
    // point clears it. A script should look here before it taps.
    bool CanHit = false;
    // The last normalised height reported for the toss. It starts at 1, the top of the range, so a
    // script that waits for the ball to fall does not tap before the first report.
    float TossHeight = 1;
    // Holds views and not strings, which is sound because the text of __func__ lives as long as
    // the program.
    std::vector<std::string_view> Reminders;

    // Needs Initialise to have run, since the presenter is set there. The weak reference is locked
    // for the length of the call.
    void Tap(ShotMode mode, QdVector3 ballPos) const { presenter.Lock()->RequestHitBall(mode, ballPos); }

    void Initialise(Ref<IHumanPlayerMatchPresenter> controller) override { presenter = controller; }
    void EnableHitting() override { CanHit = true; }
    void DisableHitting() override { CanHit = false; }
    void PointComplete() override { CanHit = false; }
    void UpdateServeTiming(const ServeShotTiming&, float posYNorm) override { TossHeight = posYNorm; }

    void Reminder_ChopServeAvailable() override { Reminders.push_back(__func__); }
    void Reminder_DontAttackBackspin() override { Reminders.push_back(__func__); }
    void Reminder_DontBackspinSmash() override { Reminders.push_back(__func__); }
    void Reminder_GuidanceRemoval() override { Reminders.push_back(__func__); }
    void Reminder_Hide() override {}

    void SetBoostAvailable(bool) override {}
    void BoostEarned() override {}
    void UpdateHeartBeatAudio(Health) override {}
    // Already complete, so the match goes on without waiting for an animation.
    Task<> PrepareToServe() override { return Task<>::CompletedTask(); }
    Task<> StartPoint_AsServer(bool) override { return Task<>::CompletedTask(); }
    void ServeWhenReady() override {}
    void ServeWhenReady_TutorialStage1() override {}
    void ServeWhenReady_TutorialStage2() override {}
    void ServeWhenReady_TutorialStage5() override {}
    void UpdateServeTimer(float) override {}
    void ServeComplete() override {}
    void FailedToServeInTime() override {}
    void StartPoint_AsReceiver(bool) override {}
    void OpponentHitTheBall(const ReturnShotGuidance&) override {}
    void BallHit(ShotType, bool, Mishit) override {}

private:
    // Weak, so that this view does not keep the presenter alive.
    Weak<IHumanPlayerMatchPresenter> presenter;
};

/// A match view without a screen. It follows the ball, notes the course of the match and takes a second over each outcome.
class QuietMatchView final : public QdBase, public IMatchView {
public:
    QdVector3 BallPos;
    int BallStep = 0;     ///< Of the flight being shown.
    int BallApexStep = 0; ///< Of the bot's last shot.
    int ShotsShown = 0;
    bool SawNonFinitePosition = false;
    std::uint64_t Course = 14695981039346656037u; ///< Every position of the ball and the players, bit for bit, hashed in order.
    std::set<ShotType::Value> ShotTypes;
    std::vector<std::string_view> Calls;

    void Frame() {
        // Counts down only while an outcome is waiting. Pause sets 60, so the sixtieth call
        // completes the task, one second at 60 frames a second.
        if (pause && --pauseFrames == 0) {
            // Empties the member before completing the task. Code that resumes inside SetResult
            // may then start another pause without destroying the source still in use.
            std::exchange(pause, std::nullopt)->SetResult();
        }
    }

    /// The match camera on a screen of 390 by 844.
    QdMatrix4x4 ProjectionMatrix() const override {
        constexpr float Near = 0.2f;
        constexpr float Far = 50;
        // The ratio of m11 to m00 is 1.0399 / 2.2504, about 0.462, the same as 390 / 844. The
        // camera looks along negative z, so m32 of -1 makes the divisor the distance in front of
        // it, and depths from 0.2 to 50 map to -1 to 1.
        return {.m00 = 2.2504f,
                .m11 = 1.0399f,
                .m12 = -0.5544f,
                .m22 = (Far + Near) / (Near - Far),
                .m23 = 2 * Far * Near / (Near - Far),
                .m32 = -1};
    }

    // __func__ is read here and not in the helper, where it would name the helper instead of this
    // call.
    Task<> AnimateToTable() override { return Instant(__func__); }
    Task<> StartTheMatch(Player, int) override { return Instant(__func__); }
    Task<> EnterBoostMode() override { return Instant(__func__); }
    Task<> Player1ToServe() override { return Instant(__func__); }
    Task<> Player2ToServe() override { return Instant(__func__); }
    void PointComplete(ShotPtr) override { Calls.push_back(__func__); }
    void ServeTimedOut() override { Calls.push_back(__func__); }

    Task<> Player1WonPoint_P1HitWinner(ScoreSummary, PointReason, bool, int, ShotPtr) override { return Pause(__func__); }
    Task<> Player1WonPoint_P2Fouled(ScoreSummary, PointReason, bool, int, ShotPtr) override { return Pause(__func__); }
    Task<> Player1WonPoint_P2FailedToServeInTime(ScoreSummary, bool, int) override { return Pause(__func__); }
    Task<> Player2WonPoint_P2HitWinner(ScoreSummary, PointReason, bool, int) override { return Pause(__func__); }
    Task<> Player2WonPoint_P1Fouled(ScoreSummary, PointReason, bool, int, ShotPtr) override { return Pause(__func__); }
    Task<> Player2WonPoint_P1FailedToServeInTime(ScoreSummary, bool, int) override { return Pause(__func__); }
    Task<> Player1WonMatch(Player, ScoreSummary) override { return Pause(__func__); }
    Task<> Player2WonMatch(Player, ScoreSummary) override { return Pause(__func__); }

    void Player1ServedBall(const ServeShot& shot) override { Show(shot); }
    void Player1ReturnedBall(const GuidedReturnShot& guided) override { Show(*guided.Shot); }
    void Player2ServedBall(const ServeShot& shot, const ReturnShotGuidance&) override { Show(shot); }
    void Player2ReturnedBall(const GuidedReturnShot& guided, const ReturnShotGuidance&) override { Show(*guided.Shot); }
    // Players go through Follow alone, so their moves enter the hash without counting as steps of
    // the ball.
    void PositionPlayer1(const PlayerTransform& transform) override { Follow(transform.Position); }
    void PositionPlayer2(const PlayerTransform& transform) override { Follow(transform.Position); }
    void UpdatePlayer1Tiredness(HealthStatus, float) override {}

    void UpdateBallServePos(QdVector3 position, float) override { MoveBall(position); }
    void UpdateBallPosition(QdVector3 position, QdVector3) override { MoveBall(position); }
    void BallToss_Starting() override {}
    void BallBehindPlayer2() override {}
    void BallHitBarrier(QdVector3, QdVector3) override {}
    void BallHitFloor(QdVector3, QdVector3) override {}
    void BallHitNet(QdVector3, QdVector3) override {}
    void BallHitTable(QdVector3, QdVector3, int) override {}
    void BallHitFarSideOfTable(QdVector3, int) override {}
    void BallHitNearSideOfTable(QdVector3, int) override {}
    void BallOutOfBounds() override {}

    void ShowP1Pickup(QdVector3) override { Calls.push_back(__func__); }
    void HideP1Pickup() override {}
    void P1HitPickup(int, int) override { Calls.push_back(__func__); }
    void P1CollectedWelcomePartyHat(int, int) override { Calls.push_back(__func__); }
    void Player1ChallengeCompleted(const ChallengeProgressUpdate&) override { Calls.push_back(__func__); }
    void Player1ChallengeProgressed(const ChallengeProgressUpdate&) override { Calls.push_back(__func__); }
    void Player1ChallengeReset(const ChallengeProgressUpdate&) override { Calls.push_back(__func__); }

private:
    Task<> Instant(std::string_view call) {
        Calls.push_back(call);
        return Task<>::CompletedTask();
    }

    Task<> Pause(std::string_view call) {
        Calls.push_back(call);
        pauseFrames = 60;
        // There is one slot, so a new outcome replaces whatever source is still in it.
        return pause.emplace(Ref<IScope>(this)).Task();
    }

    void Show(const Shot& shot) {
        // The first position after the shot raises this to 0, which lines the count up with the
        // step numbers of the simulation.
        BallStep = -1;
        // Set for either player's shot, since all four serve and return calls end here.
        BallApexStep = shot.SimSummary.Apex.StepNumber;
        ++ShotsShown;
        ShotTypes.insert(shot.Type);
    }

    void MoveBall(QdVector3 position) {
        Follow(position);
        BallPos = position;
        ++BallStep;
    }

    void Follow(QdVector3 position) {
        // The sum is not finite as soon as one coordinate is not, so a single test covers all
        // three. The flag stays set for the rest of the match.
        SawNonFinitePosition |= !std::isfinite(position.x + position.y + position.z);
        for (const float coordinate : {position.x, position.y, position.z}) {
            // Hashes the bits and not the value, so even 0 and -0 give different courses.
            // Multiplying after each exclusive or makes the order count, and the unsigned product
            // wraps round on overflow.
            Course = (Course ^ std::bit_cast<std::uint32_t>(coordinate)) * 1099511628211u;
        }
    }

    std::optional<TaskCompletionSource<>> pause;
    int pauseFrames = 0;
};

} // namespace Quandrel::Games::Vtx::Game
