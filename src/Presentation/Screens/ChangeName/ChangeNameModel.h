#pragma once

#include "Presentation/Frame/ServiceAccess.h"

#include <string>

namespace Quandrel::Games::Vtx::Screens::ChangeName {

/// The player's name when the popup opens, and how long a new one may be.
struct ChangeNameModel {
    int MaxNameLength = 0;
    int MinNameLength = 0;
    std::string Name;
};

class ChangeNameModelBuilder final : public ModelBuilder {
public:
    ChangeNameModel Build() const;
};

} // namespace Quandrel::Games::Vtx::Screens::ChangeName
