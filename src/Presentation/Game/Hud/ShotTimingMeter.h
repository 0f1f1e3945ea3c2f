#pragma once

#include "Game/Shots/ShotType.h"
#include "Presentation/Game/Hud/MatchCommentaryMeter.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

namespace Quandrel::Games {
class Image;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A scale from very early to very late, on which the segment of a shot's timing lights up.
class ShotTimingMeter final : public MatchCommentaryMeter {
public:
    /// It starts disabled.
    static Ref<ShotTimingMeter> Create(const CreateArgs& args);

    void Show(Game::ShotTiming timing);

    void SetAlpha(float value) override;

private:
    void Focus(float x, const Sprite& sprite);
    IPromise<> CelebratePerfect();

    Ref<Image> background;
    Ref<Image> segment;
};

} // namespace Quandrel::Games::Vtx
