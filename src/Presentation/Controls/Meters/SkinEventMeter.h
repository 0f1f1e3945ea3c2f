#pragma once

#include "Presentation/Atlases/Interfaces/ISkinEventMeterSprites.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Models/EventProgress.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

namespace Quandrel::Games::Vtx {

/// The points gathered in an event: a bar with the collected item at its left end, which glows once it is full.
class SkinEventMeter final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        float CompleteTilt = 5.5f; ///< Degrees, of the count.
        Engine::Vector2 Item_Offset{};
        Engine::Vector2 ItemGlow_Offset{};
        Ref<QdMaterial> Material;
        const ISkinEventMeterSprites* Sprites = nullptr;
    };

    static Ref<SkinEventMeter> Create(const CreateArgs& args, const EventProgress& model);

private:
    void Build(const CreateArgs& args, const EventProgress& model);
};

} // namespace Quandrel::Games::Vtx
