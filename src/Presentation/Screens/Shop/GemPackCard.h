#pragma once

#include "Presentation/Screens/Shop/CommonPackCard.h"
#include "Presentation/Screens/Shop/ShopModel.h"

namespace Quandrel::Games::Vtx::Screens::Shop {

/// The card of a pack of gems: its amount on a slanted band, and the store's price.
class GemPackCard final : public CommonPackCard {
public:
    static Ref<GemPackCard> Create(const CreateArgs& args, const GemPackModel& model);

private:
    void CreateAmount(const Ref<QdMaterial>& material, const GemPackModel& model);
    void CreatePrice(const GemPackModel& model);
};

} // namespace Quandrel::Games::Vtx::Screens::Shop
