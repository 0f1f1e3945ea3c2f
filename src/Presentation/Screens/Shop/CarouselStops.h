#pragma once

#include "Presentation/Atlases/Interfaces/ICarouselStopSprites.h"
#include "Presentation/Bases/VtxControl.h"

#include <vector>

namespace Quandrel::Games {
class Image;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::Shop {

/// The dots under a carousel, one for each page.
class CarouselStops final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        int Count = 0;
        Ref<QdMaterial> Material;
        const ICarouselStopSprites* Sprites = nullptr;
    };

    static Ref<CarouselStops> Create(const CreateArgs& args);

    /// Lights the nearest dot there is.
    void SetSelectedIndex(int index);

    /// Leaves every dot unlit, and the control at its size.
    void Rebuild(int newCount);

private:
    void UnlightAll();

    Ref<QdMaterial> material;
    const ICarouselStopSprites* sprites = nullptr;
    std::vector<Ref<Image>> stops;
};

} // namespace Quandrel::Games::Vtx::Screens::Shop
