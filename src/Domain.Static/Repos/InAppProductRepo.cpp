/*
 * Copies the generated product rows into the repo, then finds them by id in that copy.
 */
#include "Domain.Static/Repos/InAppProductRepo.h"

#include "Domain.Static/Exceptions.h"
#include "Domain.Static/Generated/Tables.h"
#include "Domain.Static/Repos/Lookup.h"

namespace Quandrel::Games::Vtx {

InAppProductRepo::InAppProductRepo() : products(InAppProductsData::All().begin(), InAppProductsData::All().end()) {}

const InAppProduct& InAppProductRepo::Item(std::string_view id) const {
    const InAppProduct* product = TryGet(id);
    if (!product) {
        throw MissingProductException(id);
    }
    return *product;
}

const InAppProduct* InAppProductRepo::TryGet(std::string_view id) const {
    return Lookup::Find(products, &InAppProduct::Id, id);
}

// Changes made through this pointer are seen by later lookups, since they share the one vector;
// the generated table is left as it was.
InAppProduct* InAppProductRepo::TryGet(std::string_view id) {
    return Lookup::Find(products, &InAppProduct::Id, id);
}

} // namespace Quandrel::Games::Vtx
