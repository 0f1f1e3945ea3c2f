#pragma once

#include "Game/Config/ServingConfig.h"
#include "Game/Shots/Timings/ServeShotTiming.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/GraphicControl.h"

namespace Quandrel::Games {
class Image;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A tall bar of the serve's timing bands, with a pointer that follows the falling toss and lights the band it is in.
class ServeTimingMeter final : public GraphicControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdTexture> Texture;
        Game::ServeTimings Timings;
    };

    static Ref<ServeTimingMeter> Create(const CreateArgs& args);

    /// `posYNorm` is the ball's height, from 0 at the lowest point of the toss to 1 at its apex.
    void UpdateTiming(const Game::ServeShotTiming& timing, float posYNorm);

    /// Puts every band out, until the timing next changes.
    void Clear();
    void HidePointer();

private:
    class Renderer;

    Ref<Renderer> renderer;
    Ref<Image> pointer;
    Game::ServeShotTimingStatus shownStatus = Game::ServeShotTimingStatus::None;
};

} // namespace Quandrel::Games::Vtx
