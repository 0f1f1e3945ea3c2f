#pragma once

#include "Presentation/Screens/SpecialPackConversion/SpecialPackConversionView.h"

namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion {

/// The welcome pack: credits, coins, doublers and an avatar, with Brody's recommendation.
class Welcome_SpecialPackConversionView final : public SpecialPackConversionView {
public:
    Welcome_SpecialPackConversionView();

private:
    void Build() override;
    void BuildItems(const WelcomeSpecialPackConversionModel& contents);
};

} // namespace Quandrel::Games::Vtx::Screens::SpecialPackConversion
