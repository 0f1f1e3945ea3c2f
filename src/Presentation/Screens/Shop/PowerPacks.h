#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/Shop/ShopModel.h"
#include "Presentation/Screens/Shop/ShopParts.h"

#include <vector>

namespace Quandrel::Games::Vtx::Screens::Shop {

/// The section that sells power packs, or says when it will.
class PowerPacks final : public VtxControl {
public:
    static Ref<PowerPacks> Create(const SectionArgs& args, const PowerPacksModel& model,
                                  const Callback<void(PowerPackType)>& requestPurchase);

    /// Dims all else and points out the title and each card in turn.
    IPromise<> HighlightPowerPacks();

private:
    void CreateHeading(const Ref<QdMaterial>& material, const PowerPacksModel& model);
    void CreateCards(const Ref<QdMaterial>& material, const PowerPacksModel& model,
                     const Callback<void(PowerPackType)>& requestPurchase);

    std::vector<Ref<Control>> highlights; ///< The title, then the cards.
    Ref<Label> subtitle;
};

} // namespace Quandrel::Games::Vtx::Screens::Shop
