#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The picture of a loading spinner.
class ILoadingSpinnerSprites {
public:
    virtual ~ILoadingSpinnerSprites() = default;

    virtual Sprite LoadingSpinner() const = 0;
};

} // namespace Quandrel::Games::Vtx
