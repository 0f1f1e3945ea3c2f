#pragma once

#include "Presentation/Controls/Trays/ProfileTray.h"
#include "Presentation/Frame/ServiceAccess.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::FreeGift {

struct FreeGiftModel {
    Ref<Vtx::ProfileTray> ProfileTray; ///< The hub's own, which the gift flies into.
};

class FreeGiftModelBuilder final : public ModelBuilder {
public:
    FreeGiftModel Build(Ref<ProfileTray> profileTray) const { return {std::move(profileTray)}; }
};

} // namespace Quandrel::Games::Vtx::Screens::FreeGift
