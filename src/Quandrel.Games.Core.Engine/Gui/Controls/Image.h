#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/GraphicControl.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <optional>
#include <vector>

namespace Quandrel::Games {

/// Shows a sprite, or a whole texture, and can show only a part of it. A part that is shown shrinks towards the pivot.
class Image : public GraphicControl, public IRevealableInstance {
public:
    struct CreateArgs {
        ControlArgs Control;
        float Alpha = 1;
        Engine::Vector2 Conceal{0, 0}; ///< The fraction hidden from the left.
        bool Flip = false;             ///< Upside down.
        bool Flop = false;             ///< Left for right.
        /// Fades by its own tint, at `Alpha`, rather than by its material's alpha: for one of many that share a material.
        bool FadesAlone = false;
        bool Interactable = false;
        Ref<QdMaterial> Material; ///< Used as it is, in place of `Shader` and `Texture`, and of `Alpha` unless it fades alone.
        Engine::Vector2 Reveal{1, 1};
        const Engine::Shader* Shader = nullptr;
        std::optional<Engine::Vector2> Size; ///< Else the sprite's size, else the layout's, else the texture's.
        std::optional<Games::Sprite> Sprite;
        Ref<QdTexture> Texture;
        std::vector<Engine::Vector2> UVs1; ///< None, or one for each corner.
    };

    template <std::derived_from<Image> T = Image, class... Args>
    static Ref<T> Create(const CreateArgs& args, Args&&... constructorArgs) {
        Ref<T> image = Control::Create<T>(args.Control, std::forward<Args>(constructorArgs)...);
        image->Image::BuildImage(args);
        return image;
    }

    /// Another sprite of the material's texture, at the present size.
    void SetSprite(const Sprite& sprite);

    Engine::Vector2 Revealed() const override;
    void RevealX(float fraction) override;
    void RevealY(float fraction);
    void ConcealX(float fraction);

private:
    class ImageRenderer;

    void BuildImage(const CreateArgs& args);
    void ChooseSize(const CreateArgs& args);

    Ref<ImageRenderer> renderer;
};

} // namespace Quandrel::Games
