#pragma once

#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionView.h"

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

/// The star pack: credits, gems, an avatar and a power pack, among stars.
class StarPack_SpecialPackConversionView final : public SpecialPackConversionView {
public:
    StarPack_SpecialPackConversionView();

private:
    void Build() override;
    void BuildItems(const StarPackSpecialPackConversionModel& contents);
    void BuildPowerPack(PowerPackType type);
    void BuildStars();
};

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
