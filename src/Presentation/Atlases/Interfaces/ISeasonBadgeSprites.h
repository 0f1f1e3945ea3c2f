/*
 * Gives each season's badge a getter of its own, with a default for atlases that lack it. There is
 * no lookup by number here, so a caller that holds a season number has to choose the getter
 * itself.
 */
#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The badge of each season from the second on.
class ISeasonBadgeSprites {
public:
    virtual ~ISeasonBadgeSprites() = default;

    // Since none of these is pure, a badge can be added to the list without touching the atlases
    // that do not draw it; they answer Sprite::None.
    virtual Sprite SeasonBadge_02() const { return Sprite::None; }
    virtual Sprite SeasonBadge_03() const { return Sprite::None; }
    virtual Sprite SeasonBadge_04() const { return Sprite::None; }
    virtual Sprite SeasonBadge_05() const { return Sprite::None; }
    virtual Sprite SeasonBadge_06() const { return Sprite::None; }
    virtual Sprite SeasonBadge_07() const { return Sprite::None; }
    virtual Sprite SeasonBadge_08() const { return Sprite::None; }
    virtual Sprite SeasonBadge_09() const { return Sprite::None; }
    virtual Sprite SeasonBadge_10() const { return Sprite::None; }
    virtual Sprite SeasonBadge_11() const { return Sprite::None; }
    virtual Sprite SeasonBadge_12() const { return Sprite::None; }
    virtual Sprite SeasonBadge_13() const { return Sprite::None; }
    virtual Sprite SeasonBadge_14() const { return Sprite::None; }
    virtual Sprite SeasonBadge_15() const { return Sprite::None; }
};

} // namespace Quandrel::Games::Vtx
