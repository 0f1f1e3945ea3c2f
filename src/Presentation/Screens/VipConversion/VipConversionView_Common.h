#pragma once

#include "Presentation/Screens/VipConversion/VipConversionView.h"

namespace Quandrel::Games::Vtx::Screens::VipConversion {

/// The layout that lists the perks of the pass, in the season's colours.
class VipConversionView_Common : public VipConversionView {
protected:
    /// Everything down to the buy button, over four frames: the frame, header and title, then the perks in two parts, as
    /// each perk's text is shaped to fit its box, then what moves from the moment it is made and the footer.
    Task<> BuildOffer(float height);
    /// Under the buy button, in the frame that ends the making.
    virtual void Create_Footer() = 0;

private:
    void Create_SeasonBackground();
    void Create_RewardsStrip();
    void Create_UpperPerks();
    void Create_LowerPerks();
    void Create_PerkText(int row);
    ControlArgs PerkIconArgs(int row, float nudge = 0, float scale = 1);
};

/// The regular offer, which ends on the season's countdown.
class VipConversionView_Standard final : public VipConversionView_Common {
    Task<> BuildOverFrames() override;
    void Create_Footer() override;
};

/// The offer to last season's VIP.
class VipConversionView_Reconversion final : public VipConversionView_Common {
    Task<> BuildOverFrames() override;
    void Create_Footer() override;
};

} // namespace Quandrel::Games::Vtx::Screens::VipConversion
