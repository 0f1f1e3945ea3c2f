#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <cstddef>
#include <cstdint>

namespace Quandrel::Games::Vtx {

/// A cloud of stars that rise, drift and twinkle, each on a new path every time. The stars themselves are made when they
/// first rise, since most clouds wait for a moment that may never come. The cloud draws them, all moving in every frame, as
/// one mesh of a quad each, placed as an image of the sprite would be on the cloud's bottom edge: a star is where it stands
/// and how it looks, and not an object of its own.
class Stars final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Games::Sprite Sprite;
        Ref<QdTexture> Texture;
    };

    static Ref<Stars> Create(const CreateArgs& args);

    /// Makes up to `count` more of the stars ahead of their first rise, in frames that have little else to do; gives whether
    /// all are made. Their first rise makes the rest.
    bool MakeStars(std::size_t count = SIZE_MAX);
    void Animate(int maxHeight);
    IPromise<> AnimateOut();

private:
    class Drawing;

    IPromise<> Animate_Star(int index, int maxHeight);

    Ref<Drawing> drawing;
    bool running = false;
};

} // namespace Quandrel::Games::Vtx
