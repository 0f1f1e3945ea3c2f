/*
 * Carries what a profile tray shows, and counts any legend status above zero as a legend.
 */
#pragma once

#include "Domain.Static/Generated/AvatarId.h"

#include <string>

namespace Quandrel::Games::Vtx {

struct ProfileTrayModel {
    std::string Name;
    Vtx::AvatarId AvatarId{};
    int LegendStatus = 0;
    bool RequiresAttention = false;

    bool IsLegend() const { return LegendStatus > 0; }
};

} // namespace Quandrel::Games::Vtx
