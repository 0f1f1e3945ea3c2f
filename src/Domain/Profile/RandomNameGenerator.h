#pragma once

#include "Quandrel.Core/Lifetime/Object.h"

#include <string>

namespace Quandrel::Games::Vtx {

/// Makes up names such as "BRAVE WOMBAT 07" for new players and computer opponents.
class RandomNameGenerator : public virtual Object {
public:
    std::string Generate() const;
};

using INameGenerator = RandomNameGenerator;

} // namespace Quandrel::Games::Vtx
