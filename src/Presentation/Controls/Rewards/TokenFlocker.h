#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <vector>

namespace Quandrel::Games {
class Image;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// Tokens that fly one after another along a bow. It is enabled only during a flight. A token is made when it first flies:
/// most screens that hold a flocker are left without a flight.
class TokenFlocker final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        float LaunchScale = 1; ///< A token lands at its full size.
        Ref<QdMaterial> Material;
        int NumImages = 0;
        Games::Sprite Sprite;
    };

    static Ref<TokenFlocker> Create(const CreateArgs& args);

    /// Resolved when the last token has landed.
    IPromise<> Animate(Engine::Vector2 startPos, Engine::Vector2 targetPos);

private:
    void Build(const CreateArgs& args);
    /// The token at that place, made first if it has not flown yet.
    const Ref<Image>& ImageAt(int index);
    IPromise<> Fly(Ref<Image> token, Engine::Vector2 startPos, Engine::Vector2 targetPos);

    Ref<QdMaterial> material;
    int numImages = 0;
    Games::Sprite sprite;
    std::vector<Ref<Image>> images;
    float launchScale = 1;
};

} // namespace Quandrel::Games::Vtx
