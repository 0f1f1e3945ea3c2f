/*
 * Turns the shot types named by the current stage into real shots through the game's factories.
 * The calculators copy a request into factory arguments, ask the script what to play and adjust
 * the arguments to suit; the coach's strategies decide at which simulation step the racket meets
 * the ball. Returns step down from smash to drive to lob when the ball is too low for the shot
 * asked for.
 */
#include "Presentation/Tutorial/Script/TutorialShots.h"

#include "Game/Consts.h"
#include "Game/Shots/Returns/ReturnShotFactories.h"
#include "Game/Shots/Serves/ServeShotFactory.h"

#include <limits>

namespace Quandrel::Games::Vtx {

namespace {

constexpr QdVector3 CoachServeTarget{-0.3f, Game::Consts::TableTop, -1.1f};
constexpr float MinSmashHeight = 1;

// Leaves the target and the mishit at their defaults, for the caller to fill in.
Game::ServeShotArgs ServeArgsFor(const Game::ServeShotRequest& request) {
    return {.Stats = request.Ability,
            .StartPos = request.HitPos,
            .RequestedMode = request.RequestedMode,
            .Timing = request.Timing,
            .Meta = {{.Health = request.Health}, {}}};
}

// Takes a copy so that it can clear the mishit: a lob is played without one even if the stage
// asked for it.
Game::ReturnShot CreateLob(Game::ReturnShotArgs args) {
    args.Mishit = Game::Mishit::None;
    return Game::LobReturnShotFactory::Create(args);
}

Game::ReturnShot CreatePush(const Game::ReturnShotArgs& args) {
    return args.IncomingShot.IsBallShort() ? Game::PushReturnShotFactory::Create(args)
                                           : Game::LongPushReturnShotFactory::Create(args);
}

// A ball exactly at table height is still driven; only one below it is lobbed.
Game::ReturnShot CreateDrive(const Game::ReturnShotArgs& args) {
    if (args.StartPos.y < Game::Consts::TableTop) {
        return CreateLob(args);
    }
    return args.IncomingShot.IsBallShort() ? Game::ShortDriveReturnShotFactory::Create(args)
                                           : Game::DriveReturnShotFactory::Create(args);
}

// At a height of 0.9 the shot goes to CreateDrive, which may pass it on to CreateLob; at exactly 1
// it is smashed. Timing short of perfect is replaced by None for the factory, while the copy in
// Meta keeps the real one.
Game::ReturnShot CreateSmash(Game::ReturnShotArgs args) {
    if (args.StartPos.y < MinSmashHeight) {
        return CreateDrive(args);
    }
    if (!args.Timing.IsPerfect()) {
        args.Timing = Game::ReturnShotTiming::None;
    }
    return Game::SmashReturnShotFactory::Create(args);
}

Game::ReturnShot CreateReturn(TutorialReturnShotType type, const Game::ReturnShotArgs& args) {
    switch (type) {
    case TutorialReturnShotType::Drive: return CreateDrive(args);
    case TutorialReturnShotType::Push: return CreatePush(args);
    case TutorialReturnShotType::Smash: return CreateSmash(args);
    // Leaves the switch for the shared lob below, which also gives the function a result for any
    // value without a case.
    case TutorialReturnShotType::Lob: break;
    }
    return CreateLob(args);
}

} // namespace

Game::ServeShot TutorialHumanServeShotCalculator::Create(const Game::ServeShotRequest& request) {
    // Any type other than FastServe is played as a backspin serve.
    const bool isFast = script->Current()->GetP1ServeShotType(request.RequestedMode) == TutorialServeShotType::FastServe;
    const Game::ServeShotArgs args = ServeArgsFor(request);
    return isFast ? Game::FastServeShotFactory::Create(args) : Game::BackspinServeShotFactory::Create(args);
}

Game::ServeShot TutorialCoachServeShotCalculator::Create(const Game::ServeShotRequest& request) {
    const TutorialServeShotType type = script->Current()->GetP2ServeShotType();

    Game::ServeShotArgs args = ServeArgsFor(request);
    // The request's own timing is dropped, so the coach's serve does not depend on when the ball
    // was struck.
    args.Timing = Game::ServeShotTiming::CreateForPerfect(false);
    // A serve into the net gets its outcome fixed in advance and no target, then goes through the
    // fast serve's factory like an ordinary one.
    if (type == TutorialServeShotType::ServeIntoNet) {
        args.Mishit.Outcome = Game::Outcome::Net;
    } else {
        args.Target = CoachServeTarget;
    }
    return type == TutorialServeShotType::SmashableServe ? Game::SmashableServeShotFactory::Create(args)
                                                         : Game::FastServeShotFactory::Create(args);
}

Game::ReturnShot TutorialReturnShotCalculator::Create(const Game::ReturnShotRequest& request) {
    const Ref<TutorialState> stage = script->Current();
    const TutorialReturnShotSpec spec =
        playerNum == 1 ? stage->GetP1ReturnShotType(request.Timing, request.IncomingShot, request.RequestedMode)
                       : stage->GetP2ReturnShotType();
    const Game::ReturnShotArgs args{.Ability = request.Ability,
                                    .StartPos = request.HitPos,
                                    .RequestedMode = request.RequestedMode,
                                    .IncomingShot = request.IncomingShot,
                                    .Meta = {{.Health = request.Health}, request.Timing, request.Timing, {}},
                                    .Timing = request.Timing,
                                    .Mishit = spec.Mishit};
    try {
        return CreateReturn(spec.Type, args);
    } catch (const Game::InvalidShotException&) {
        // As in a real match, a return that cannot clear the net from there becomes a lob.
        return CreateLob(args);
    }
}

Game::BotReturnPlan TutorialCoachReturnShotStrategy::OpponentHitBall(const Game::Shot& incomingShot, int,
                                                                     const Game::ReturnShotGuidance&) {
    // No simulation gets as far as the largest int, so that step number means the coach lets the
    // ball pass.
    const bool hits = script->Current()->GetP2ReturnTiming(incomingShot) == TutorialReturnTiming::HitOnApex;
    return {.HitStepNumber = hits ? incomingShot.SimSummary.Apex.StepNumber : std::numeric_limits<int>::max()};
}

std::optional<Game::BotServePlan> TutorialCoachServeShotStrategy::BallTossed(const Game::ServeTossSimulation& simulation) {
    const int apex = simulation.Apex.StepNumber;
    // Halfway is counted in steps, not in height, and rounds down: an apex at step 20 and a last
    // step of 45 give 20 + 12 = 32. The toss must have at least one step, as back() needs an
    // element.
    return Game::BotServePlan{.HitStepNumber = apex + (simulation.Steps.back().StepNumber - apex) / 2};
}

} // namespace Quandrel::Games::Vtx
