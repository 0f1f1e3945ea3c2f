#pragma once

#include "Quandrel.Core/Lifetime/Object.h"

#include <span>

namespace Quandrel::Games::Vtx {

/// A read-only view of one design table, which can be walked in table order. The rows must outlive it.
template <class Row>
class Repo : public Object {
public:
    explicit Repo(std::span<const Row> rows) : rows(rows) {}

    std::span<const Row> All() const { return rows; }
    int Count() const { return static_cast<int>(rows.size()); }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    std::span<const Row> rows;
};

} // namespace Quandrel::Games::Vtx
