#pragma once

#include "Presentation/Atlases/StatType.h"

#include <string>

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

/// One statistic of a character, as fractions of a full meter.
struct StatMeterModel {
    float CurValNorm = 0;
    float NextValNorm = 0; ///< At the next power level.
    float MaxValNorm = 0;  ///< At the highest.
    std::string DescriptionT9NId;
    bool IsUpgradeAvailable = false;
    std::string Name;
    std::string NameT9NId;
    int Percentage = 0;
    StatType Type{};

    /// Values above 1 count as a full meter.
    static StatMeterModel Create(StatType type, float current, float next, float max, bool isUpgradeAvailable);
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
