/*
 * Describes a rank meter of which only the shield is compulsory. An atlas overrides the other
 * getters as far as it has the pieces, and the two joining methods build the base and the fill
 * from whatever those getters return.
 */
#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The rank meter. A screen that shows the shield alone needs nothing else.
class IRankMeterSprites {
public:
    virtual ~IRankMeterSprites() = default;

    virtual Sprite RankMeter_Shield() const = 0;

    virtual Sprite RankMeter_Base_Left() const { return Sprite::None; }
    virtual Sprite RankMeter_Base_Mid() const { return Sprite::None; }
    virtual Sprite RankMeter_Base_Right() const { return Sprite::None; }
    virtual Sprite RankMeter_Fill_Left() const { return Sprite::None; }
    virtual Sprite RankMeter_Fill_Mid() const { return Sprite::None; }
    virtual Sprite RankMeter_Fill_Right() const { return Sprite::None; }
    virtual Sprite RankMeter_Glow() const { return Sprite::None; }
    virtual Sprite RankMeter_IconTrophy() const { return Sprite::None; }
    virtual Sprite RankMeter_RewardIcon() const { return Sprite::None; }

    // An atlas that overrides no slice gives a set of three Sprite::None here, not a failure.
    // Overriding only one or two gives a mixed set.
    Image3PatchSprites RankMeter_Base() const { return {RankMeter_Base_Left(), RankMeter_Base_Mid(), RankMeter_Base_Right()}; }
    Image3PatchSprites RankMeter_Fill() const { return {RankMeter_Fill_Left(), RankMeter_Fill_Mid(), RankMeter_Fill_Right()}; }
};

} // namespace Quandrel::Games::Vtx
