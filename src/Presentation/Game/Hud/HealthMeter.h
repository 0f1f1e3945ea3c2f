#pragma once

#include "Game/Config/HealthConfig.h"
#include "Game/Health.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Game/Hud/HeartBeat.h"
#include "Presentation/Game/Hud/ScorerSide.h"
#include "Presentation/Game/Hud/TextAhead.h"

#include <vector>

namespace Quandrel::Games {
class Image;
class Label;
class MessageBus;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A player's health: a bar with its two thresholds, and a heart that counts the healthy shots left and then starts to beat.
class HealthMeter final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Game::HealthThresholds HealthThresholds;
        int HealthyShotsRemaining = 0;
        Ref<QdMaterial> Material; ///< The scorer's common one.
        ScorerSide Side;
    };

    static Ref<HealthMeter> Create(const CreateArgs& args);

    void Prepare();
    void AnimateIn(float delay);

    /// Once it has reached 0 the count never shows again.
    void SetHealthyShotsRemaining(int count);
    /// The count that shows and every one below it, which each shot of the player's may bring.
    std::vector<TextAhead> CountsAhead() const;
    void SetStatus(Game::HealthStatus value);

    /// From 0 to 1. Ignored until the intro has finished.
    void SetValue(float value);

    void Beat_Slow(bool initialDelay) { Beat(Beating::Slow, initialDelay ? initialBeatDelay : 0); }
    void Beat_Medium() { Beat(Beating::Medium, 0); }
    void Beat_Fast() { Beat(Beating::Fast, 0); }

    /// Lets the present beat finish.
    void Beat_Stop() { beating = Beating::None; }

private:
    enum class Beating { None, Slow, Medium, Fast };

    void Build(const CreateArgs& args);
    void BuildBar(const CreateArgs& args);
    void BuildHeart(const CreateArgs& args);
    IPromise<> FadeInBar(float delay);
    IPromise<> PopInHeart(float delay);
    IPromise<> Beat(Beating kind, float delay);
    void OnFrame(float deltaTime) override;

    Game::HealthStatus status = Game::HealthStatus::Normal;
    Beating beating = Beating::None;
    float initialBeatDelay = 0;
    int healthyShotsRemaining = 0;
    bool ready = false;

    Ref<MessageBus> messageBus; ///< Player 1's meter alone has one.
    HeartBeat heartBeatMsg;

    Ref<QdMaterial> commonMaterial;
    Ref<QdMaterial> animatedMaterial;
    Ref<QdMaterial> progressMaterial;
    Ref<Image> imgBase;
    Ref<Image> imgProgress;
    std::vector<Ref<Image>> overlays; ///< The markers and the outline.
    Ref<Image> imgHeart;
    Ref<Label> lblHealthyShotsRemaining;
};

} // namespace Quandrel::Games::Vtx
