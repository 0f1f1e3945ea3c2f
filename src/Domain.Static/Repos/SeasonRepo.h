#pragma once

#include "Domain.Static/Models/Season.h"
#include "Quandrel.Core/Lifetime/Object.h"

#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx {

/// Holds the seasons, which are built at start-up because they depend on configuration and on the player.
class SeasonRepo : public Object {
public:
    explicit SeasonRepo(std::vector<Season> seasons) : seasons(std::move(seasons)) {}

    const Season& Item(int number) const;
    const Season* TryGet(int number) const;
    const Season& Last() const { return seasons.back(); }
    int Count() const { return static_cast<int>(seasons.size()); }
    auto begin() const { return seasons.begin(); }
    auto end() const { return seasons.end(); }

private:
    const std::vector<Season> seasons;
};

using ISeasonRepo = SeasonRepo;
using ISeasonStore = SeasonRepo;

} // namespace Quandrel::Games::Vtx
