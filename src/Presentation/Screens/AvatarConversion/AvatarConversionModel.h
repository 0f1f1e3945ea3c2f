#pragma once

#include "Core/Currency.h"
#include "Domain.Static/Generated/AvatarId.h"
#include "Presentation/Frame/ServiceAccess.h"

namespace Quandrel::Games::Vtx::Screens::AvatarConversion {

/// An avatar on offer, and the player's balances when the popup opens.
struct AvatarConversionModel {
    Vtx::AvatarId AvatarId{};
    Vtx::FirmCcy FirmCcy;
    Vtx::HardCcy HardCcy;
    Vtx::FirmCcy Price;
    Vtx::SoftCcy SoftCcy;
};

class AvatarConversionModelBuilder final : public ModelBuilder {
public:
    /// Throws for an avatar without a price.
    AvatarConversionModel Build(AvatarId avatarId) const;
};

} // namespace Quandrel::Games::Vtx::Screens::AvatarConversion
