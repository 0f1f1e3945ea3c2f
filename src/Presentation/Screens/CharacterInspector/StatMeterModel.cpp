/*
 * Turns the raw fractions of a statistic into what its meter shows, with text ids looked up by
 * type.
 */
#include "Presentation/Screens/CharacterInspector/StatMeterModel.h"

#include "Presentation/Texts/T.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Text/Enum.h"

#include <algorithm>

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

// Only the upper end is capped. The percentage is rounded from the raw value and capped
// afterwards: 0.456 gives 46, and 1.2 gives 100 beside a fraction of 1.
StatMeterModel StatMeterModel::Create(StatType type, float current, float next, float max, bool isUpgradeAvailable) {
    return {.CurValNorm = std::min(current, 1.0f),
            .NextValNorm = std::min(next, 1.0f),
            .MaxValNorm = std::min(max, 1.0f),
            .DescriptionT9NId = T::screens_characterInspector_stats_descriptions(type),
            .IsUpgradeAvailable = isUpgradeAvailable,
            .Name = std::string(EnumName(type)),
            .NameT9NId = T::meta_stats(type),
            .Percentage = std::min(RoundToInt(current * 100), 100),
            .Type = type};
}

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
