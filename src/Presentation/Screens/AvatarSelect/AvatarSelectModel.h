#pragma once

#include "Domain.Static/Generated/AvatarId.h"
#include "Presentation/Frame/ServiceAccess.h"

#include <vector>

namespace Quandrel::Games::Vtx::Screens::AvatarSelect {

/// Every avatar of the game, in the order of the grid.
struct AvatarSelectModel {
    struct StickerModel {
        Vtx::AvatarId AvatarId{};
        bool IsCollected = false;
        bool IsPurchasable = false;
        bool IsSelected = false;
    };

    std::vector<StickerModel> Stickers;
};

/// What the purchase popup closes with once it has sold its avatar.
struct AvatarPurchaseResult {
    bool PurchaseSuccessful = false;
};

class AvatarSelectModelBuilder final : public ModelBuilder {
public:
    AvatarSelectModel Build() const;
};

} // namespace Quandrel::Games::Vtx::Screens::AvatarSelect
