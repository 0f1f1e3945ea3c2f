#pragma once

#include "Game/Health.h"
#include "Game/Shots/ShotType.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/GraphicControl.h"

namespace Quandrel::Games::Vtx {

/// Tints the side edges of the screen: in the colour of the shot to answer with, or in a pulsing red when player 1 is spent.
/// Its origin is the bottom left of the screen.
class Vignette final : public GraphicControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        bool GuidanceEnabled = false;
    };

    /// It starts disabled.
    static Ref<Vignette> Create(const CreateArgs& args);

    /// Guidance yields to the red of exhaustion.
    void ShowGuidance(Game::ShotMode requiredResponseMode);
    void HideGuidance();

    void UpdateTiredness(Game::HealthStatus status, float tiredness);
    void SetPulse(float value) { pulse = value; }

    /// From now on only `Hide` has an effect.
    void EnterBoostMode();
    void Hide();

private:
    class Strips;

    static constexpr float GuidanceWidth = 12;

    void OnFrame(float deltaTime) override;

    Ref<Strips> strips;
    float width = GuidanceWidth; ///< Of a red strip, before the pulse.
    float pulse = 1;
    bool guidanceEnabled = false;
    bool inHealthMode = false;
    bool inBoostMode = false;
};

} // namespace Quandrel::Games::Vtx
