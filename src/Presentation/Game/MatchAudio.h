#pragma once

#include "Game/Health.h"
#include "Game/Shots/Shot.h"
#include "Presentation/Bases/VtxProp.h"

#include <cstdint>
#include <optional>

namespace Quandrel::Games {
class QdAudioEmitter3D;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// Every sound of a match but the music, with its pitch and volume chosen by what happened.
class MatchAudio final : public VtxProp {
public:
    static Ref<MatchAudio> Create(const CreateArgs& args);

    void BallHit_Player1(const Game::Shot& shot);
    void BallHit_Player2(const Game::Shot& shot);

    /// Only the barrier in view is heard.
    void BallHitBarrier(QdVector3 position, QdVector3 velocity);
    void BallHitFloor(QdVector3 position, QdVector3 velocity);
    void BallHitTable(QdVector3 position, QdVector3 velocity);
    void BallHitNet(QdVector3 position);

    void BoostEarned();
    void StartPoint(bool boostAvailable);
    void PointComplete();
    void MatchComplete();

    /// A heart that has begun to pound goes on, even when the health is back to normal.
    void P1HealthStatusUpdated(Game::Health health);

private:
    /// Keeps a rolling ball from rattling: a bounce is heard only after some frames without one.
    struct Debounce {
        std::int64_t LastFrame = 0;

        bool Admit();
    };

    void Build();
    void PlayerHitBall(const Game::Shot& shot, float pitchMult);
    void BoostReady(std::optional<float> fadeTime = {});
    void HeartBeat(float pitch, float volume);

    Ref<QdAudioEmitter3D> ballHitBat_Backspin;
    Ref<QdAudioEmitter3D> ballHitBat_Mishit;
    Ref<QdAudioEmitter3D> ballHitBat_Smash;
    Ref<QdAudioEmitter3D> ballHitBat_Topspin;
    Ref<QdAudioEmitter3D> ballHitFloor;
    Ref<QdAudioEmitter3D> ballHitNet;
    Ref<QdAudioEmitter3D> ballHitTable;
    Ref<QdAudioEmitter3D> shots_ChopLoop;
    Ref<QdAudioEmitter2D> boostEarned;
    Ref<QdAudioEmitter2D> boostReady;
    Ref<QdAudioEmitter2D> boostUsed;
    Ref<QdAudioEmitter2D> matchWon;
    Ref<QdAudioEmitter2D> p1HeartBeat;
    Debounce floorHits;
    Debounce tableHits;
};

} // namespace Quandrel::Games::Vtx
