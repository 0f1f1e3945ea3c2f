#pragma once

#include "Presentation/Atlases/Interfaces/ILoadingSpinnerSprites.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"

#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

/// A picture that turns clockwise in eighths for as long as it is enabled.
class LoadingSpinner final : public Image {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        float RotationsPerSec = 2;
        const ILoadingSpinnerSprites* Sprites = nullptr;
    };

    static Ref<LoadingSpinner> Create(const CreateArgs& args);

private:
    void OnFrame(float deltaTime) override;

    float elapsed = 0;   // seconds since the last step
    int rotation = 0;    // degrees
    float timeDelta = 0; // seconds per step
};

/// Stops several spinners at once.
class LoadingSpinnerAggregate {
public:
    explicit LoadingSpinnerAggregate(std::vector<Ref<LoadingSpinner>> spinners = {}) : spinners(std::move(spinners)) {}

    void Disable() const;

private:
    std::vector<Ref<LoadingSpinner>> spinners;
};

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
