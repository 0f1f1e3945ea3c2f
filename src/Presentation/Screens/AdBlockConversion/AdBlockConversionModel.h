#pragma once

#include "Presentation/Frame/ServiceAccess.h"
#include "Quandrel.Games.Core/Commerce/Money.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx::Screens::AdBlockConversion {

/// The two ad blocks on sale.
struct AdBlockConversionModel {
    struct AdBlock {
        std::string ProductId;
        std::optional<Money> Price; ///< Once the store has reported it.
    };

    AdBlock Infinity;
    AdBlock Weekly;
};

class AdBlockConversionModelBuilder final : public ModelBuilder {
public:
    AdBlockConversionModel Build() const;
};

} // namespace Quandrel::Games::Vtx::Screens::AdBlockConversion
