#pragma once

#include "Engine/Math/Color.h"
#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Core/Async/Task.h"

namespace Quandrel::Games {
class Panel;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// Two panels that close over the screen along its diagonal and part up and down. It takes every touch while it exists.
class ScreenWipe final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Engine::Color Color;
    };

    static Ref<ScreenWipe> Create(CreateArgs args);

    Task<> AnimateIn();
    Task<> AnimateOut(float delay);

    /// Covers the screen at once.
    void Show();

    /// Of both panels.
    void SetColor(Engine::Color color);

    /// Takes it away as though it had never come in, its tweens and sounds ended, so that it can come in again as a new
    /// one would. Hidden, it takes no touch.
    void Hide();

    /// Hides the panels, tilted, beyond their corners.
    void ResetForAnimIn();

    /// Lays the panels over the upper and the lower half.
    void ResetForAnimOut();

private:
    void Build(Engine::Color color);
    void SetPanelsEnabled(bool enabled);

    /// Moves the first panel by `distance` and the second the opposite way.
    IPromise<> MovePanels(float time, Engine::Vector2 distance, TweenOptions options);

    Ref<Panel> panel1;
    Ref<Panel> panel2;
    Ref<QdAudioEmitter2D> sfxAnimateIn;
    Ref<QdAudioEmitter2D> sfxAnimateOut;
};

} // namespace Quandrel::Games::Vtx
