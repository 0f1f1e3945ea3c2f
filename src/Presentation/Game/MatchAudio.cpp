/*
 * Plays the sounds of a match, working out pitch and volume from the shot or the ball's velocity.
 * Build creates one emitter per sound, and the event methods then reuse them. Bounces on the floor
 * and table pass through separate debounces first. The boost loop spans several calls: earning a
 * boost or starting a point with one begins it, and player 1's boosted hit or the end of the point
 * ends it.
 */
#include "Presentation/Game/MatchAudio.h"

#include "Engine/Scene/Scene.h"
#include "Presentation/Audio/AudioClipLibrary.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioEmitter2D.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioEmitter3D.h"
#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quandrel::Games::Vtx {

namespace {

constexpr int QuietFramesBetweenBounces = 5;
constexpr float BoostFadeTime = 0.3f;

struct Tone {
    float Pitch = 1;
    float Volume = 1;
};

Tone BounceTone(QdVector3 velocity) {
    const float speed = glm::length(ToEngine(velocity));
    // Volume peaks at a speed of 5 but pitch goes on rising to 10: a speed of 2.5 gives pitch 1.05
    // and volume 0.5, and 20 gives 1.2 and 1. The floor of 0.03 keeps the slowest bounce faintly
    // audible.
    return {1 + 0.2f * std::min(speed, 10.0f) / 10, std::clamp(speed / 5, 0.03f, 1.0f)};
}

/// Quiet and low up to 5 m/s, at full volume from 10 and at the top pitch from 12.
Tone TopspinTone(QdVector3 velocity) {
    // Only the horizontal speed counts, so a high, slow ball stays quiet. At 8.5 m/s the excess is
    // 3.5, for a pitch of 1.225 and a volume of 0.73.
    const float excess = std::max(0.0f, std::hypot(velocity.x, velocity.z) - 5);
    return {std::min(1 + 0.45f * excess / 7, 1.45f), std::min(0.1f + 0.9f * excess / 5, 1.0f)};
}

} // namespace

bool MatchAudio::Debounce::Admit() {
    const std::int64_t frame = Engine::Scene::Current().FrameCount();
    // The frame is stored even when the bounce is refused, so each contact restarts the wait.
    // After a long silence, bounces at frames 100, 103, 107 and 112 give yes, no, no, yes: the
    // gaps are 3, 4 and 5. Storing admitted frames only would let a rolling ball sound at regular
    // intervals.
    return frame - std::exchange(LastFrame, frame) >= QuietFramesBetweenBounces;
}

Ref<MatchAudio> MatchAudio::Create(const CreateArgs& args) {
    const auto audio = Prop::Create<MatchAudio>(args);
    audio->Build();
    return audio;
}

void MatchAudio::Build() {
    const auto emitter = [this](const char* name, Ref<QdAudioClip> clip, float spatialBlend) {
        return QdAudioEmitter3D::Create(
            {.Prop = {.Name = name, .Parent = this}, .AudioClip = clip, .SpatialBlend = spatialBlend});
    };
    // The bats and the spin sound get a spatial blend of 0, while floor, net and table get 1 and
    // so are heard from where the ball struck.
    ballHitBat_Backspin = emitter("ballHitBat_Backspin", Clips().Match_BallHitBat_Backspin(), 0);
    ballHitBat_Mishit = emitter("ballHitBat_Mishit", Clips().Match_BallHitBat_Mishit(), 0);
    ballHitBat_Smash = emitter("ballHitBat_Smash", Clips().Match_BallHitBat_Smash(), 0);
    ballHitBat_Topspin = emitter("ballHitBat_Topspin", Clips().Match_BallHitBat_Topspin(), 0);
    ballHitFloor = emitter("ballHitFloor", Clips().Match_BallHitFloor(), 1);
    ballHitNet = emitter("ballHitNet", Clips().Match_BallHitNet(), 1);
    ballHitTable = emitter("ballHitTable", Clips().Match_BallHitTable(), 1);
    shots_ChopLoop = emitter("shots_Loop", Clips().Match_Shots_Loop(), 0);

    boostEarned = AddAudioEmitter(Clips().Match_Boost_Earned());
    boostReady = AddAudioEmitter(Clips().Match_Boost_Ready_Loop(), true);
    boostUsed = AddAudioEmitter(Clips().Match_Boost_Used());
    matchWon = AddAudioEmitter(Clips().Match_Won());
    p1HeartBeat = AddAudioEmitter(Clips().Match_HeartBeat(), true);
}

void MatchAudio::BallHit_Player1(const Game::Shot& shot) {
    PlayerHitBall(shot, 1);
    if (shot.IsBoosted) {
        // The ready loop speaks of player 1's boost alone, so a boosted hit by player 2 leaves it
        // running.
        boostReady->Stop();
    }
}

void MatchAudio::BallHit_Player2(const Game::Shot& shot) {
    // The higher pitch tells the opponent's bat from player 1's. It scales the tones made by
    // `play`, not the mishit or the spin sound.
    PlayerHitBall(shot, 1.1f);
}

void MatchAudio::PlayerHitBall(const Game::Shot& shot, float pitchMult) {
    if (shot.IsBoosted) {
        boostUsed->Play({.Volume = 0.25f});
    }

    const Engine::Vector3 position = ToEngine(shot.StartPos);
    const auto play = [&](const Ref<QdAudioEmitter3D>& bat, Tone tone) {
        bat->Play(position, pitchMult * tone.Pitch, tone.Volume);
    };
    const float q = shot.Quality;

    // The first match wins, so a mishit or a smashable ball gets its own sound whatever the type
    // of the shot.
    if (shot.IsMishit()) {
        ballHitBat_Mishit->Play(position, std::nullopt, 1);
    } else if (shot.IsSmashable) {
        play(ballHitBat_Topspin, {1, 0.4f});
    } else if (shot.Type == Game::ShotType::Chop || shot.Type == Game::ShotType::ChopServe) {
        // A better chop is lower and softer: quality 0 gives pitch 1 and volume 1, quality 1 gives
        // 0.88 and 0.4. The spin sound is then easier to hear.
        play(ballHitBat_Backspin, {1 - 0.12f * q, 1 - 0.6f * q});
        shots_ChopLoop->Play(position, 0.5f, 0.4f);
    } else if (shot.Type == Game::ShotType::Loop) {
        // Here quality raises both: from pitch 1.1 and volume 0.5 up to 1.45 and 1, which for
        // player 2 becomes a pitch of 1.595.
        play(ballHitBat_Topspin, {1.1f + 0.35f * q, 0.5f + 0.5f * q});
        shots_ChopLoop->Play(position, 1, 0.6f);
    } else if (shot.Type == Game::ShotType::Smash) {
        play(ballHitBat_Smash, {0.8f + 0.2f * q, 0.5f + 0.5f * q});
    } else if (shot.IsBackspin()) {
        play(ballHitBat_Backspin, {1 - 0.12f * q, 1 - 0.3f * q});
    } else {
        play(ballHitBat_Topspin, TopspinTone(shot.SimSummary.StartVel));
    }
}

void MatchAudio::BallHitBarrier(QdVector3 position, QdVector3 velocity) {
    // Barriers borrow the floor's sound and its debounce, so a barrier hit also mutes a floor
    // bounce that follows within a few frames.
    if (position.z >= 0) {
        BallHitFloor(position, velocity);
    }
}

void MatchAudio::BallHitFloor(QdVector3 position, QdVector3 velocity) {
    if (floorHits.Admit()) {
        const Tone tone = BounceTone(velocity);
        ballHitFloor->Play(ToEngine(position), tone.Pitch, tone.Volume);
    }
}

void MatchAudio::BallHitTable(QdVector3 position, QdVector3 velocity) {
    if (!tableHits.Admit()) {
        return;
    }

    Tone tone = BounceTone(velocity);
    const bool onlySkims = std::abs(velocity.y) < 1;
    if (onlySkims) {
        // A fast ball that hardly rises would be loud by its speed alone, so its vertical speed
        // caps the volume: at speed 8 with a y of 0.4 it drops from 1 to 0.4.
        tone.Volume = std::min(tone.Volume, std::max(velocity.y, 0.03f));
    }
    ballHitTable->Play(ToEngine(position), tone.Pitch, tone.Volume);
    // The spin sound of a chop or loop lasts until the ball lands. A bounce refused above does not
    // get this far.
    shots_ChopLoop->Stop();
}

void MatchAudio::BallHitNet(QdVector3 position) {
    ballHitNet->Play(ToEngine(position), std::nullopt, 0.25f);
}

void MatchAudio::BoostEarned() {
    boostEarned->Play({.Volume = 0.25f});
    BoostReady();
}

void MatchAudio::BoostReady(std::optional<float> fadeTime) {
    boostReady->Play({.Volume = 0.1f, .FadeTime = fadeTime});
}

void MatchAudio::StartPoint(bool boostAvailable) {
    if (boostAvailable) {
        // Fades in at the start of a point, to match the fade-out in PointComplete; after
        // BoostEarned the loop starts without a fade time.
        BoostReady(BoostFadeTime);
    }
}

void MatchAudio::PointComplete() {
    boostReady->FadeOut(BoostFadeTime);
}

void MatchAudio::MatchComplete() {
    matchWon->Play({.Volume = 0.3f});
}

void MatchAudio::P1HealthStatusUpdated(Game::Health health) {
    switch (health.Status) {
    case Game::HealthStatus::Normal: break;
    case Game::HealthStatus::Warning: HeartBeat(1, 0.3f); break;
    case Game::HealthStatus::Low: HeartBeat(1.15f, 0.6f); break;
    case Game::HealthStatus::Critical: HeartBeat(1.3f, 1); break;
    }
}

void MatchAudio::HeartBeat(float pitch, float volume) {
    // Set before Play, so that the beat starts with the pitch and volume of the new status.
    p1HeartBeat->SetPitch(pitch);
    p1HeartBeat->SetVolume(volume);
    p1HeartBeat->Play();
}

} // namespace Quandrel::Games::Vtx
