#pragma once

#include "Domain/ModelBase.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

/// The products that may not be bought again before the next game day, by the name of their type.
class PurchaseGovenor : public ModelBase {
public:
    explicit PurchaseGovenor(std::vector<std::string> restricted) : restricted(std::move(restricted)) {}

    const std::vector<std::string>& Restricted() const { return restricted; }
    bool IsRestricted(std::string_view product) const { return std::ranges::count(restricted, product) > 0; }

    void Add(std::string_view product) {
        Dirty();
        restricted.emplace_back(product);
    }

    void Reset() {
        Dirty();
        restricted.clear();
    }

private:
    std::vector<std::string> restricted;
};

} // namespace Quandrel::Games::Vtx
