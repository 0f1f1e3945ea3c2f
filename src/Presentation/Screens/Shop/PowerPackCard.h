#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/Shop/ShopModel.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

namespace Quandrel::Games::Vtx::Screens::Shop {

/// The card of a power pack: its price in gems, or a padlock.
class PowerPackCard final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> CommonMaterial;
        bool IsLocked = false;
        Ref<QdMaterial> LockMaterial;
        bool Sparkle = false;
    };

    static Ref<PowerPackCard> Create(const CreateArgs& args, const PowerPackModel& model);

private:
    void Build(const CreateArgs& args, const PowerPackModel& model);
};

} // namespace Quandrel::Games::Vtx::Screens::Shop
