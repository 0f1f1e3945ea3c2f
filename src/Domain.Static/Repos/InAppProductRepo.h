#pragma once

#include "Domain.Static/Models/InAppProduct.h"
#include "Quandrel.Core/Lifetime/Object.h"

#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx {

/// The catalogue of store products. It keeps its own copy of the rows, because the store fills in their prices.
class InAppProductRepo : public Object {
public:
    InAppProductRepo();

    /// Throws MissingProductException for an unknown id.
    const InAppProduct& Item(std::string_view id) const;
    const InAppProduct* TryGet(std::string_view id) const;
    InAppProduct* TryGet(std::string_view id);
    auto begin() const { return products.begin(); }
    auto end() const { return products.end(); }

private:
    std::vector<InAppProduct> products;
};

using IInAppProductRepo = InAppProductRepo;
using IInAppProductStore = InAppProductRepo;

} // namespace Quandrel::Games::Vtx
