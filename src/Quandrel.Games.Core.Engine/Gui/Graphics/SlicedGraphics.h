#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Graphics/QdGraphic.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/SpriteSets.h"

namespace Quandrel::Games {

/// Three sprites side by side, as wide as the rectangle. It holds the rectangle at the sprites' height.
class ThreeSliceGraphic final : public QdMaskableGraphic {
public:
    enum class Stretch { Center, Sides };

    explicit ThreeSliceGraphic(Stretch stretch) : stretch(stretch) {}

    void SetSprites(const Image3PatchSprites& value);

    /// A narrower rectangle is overdrawn.
    float MinWidth() const;
    float Height() const;

private:
    void FillMesh(Engine::Mesh& mesh) override;
    bool RecolourMesh(Engine::Mesh& mesh) override { return RecolourInTint(mesh); }
    void OnRectangleChanged() override;

    Stretch stretch;
    std::optional<Image3PatchSprites> sprites;
};

/// Nine sprites that fill the rectangle, the corners at their own size.
class NineSliceGraphic final : public QdGraphic {
public:
    void SetSprites(const Image9PatchSprites& value);

    Engine::Vector2 MinSize() const;

private:
    void FillMesh(Engine::Mesh& mesh) override;
    bool RecolourMesh(Engine::Mesh& mesh) override { return RecolourInTint(mesh); }

    Image9PatchSprites sprites;
};

} // namespace Quandrel::Games
