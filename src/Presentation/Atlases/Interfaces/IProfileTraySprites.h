#pragma once

#include "Presentation/Atlases/Interfaces/IAvatarBadgeSprites.h"

namespace Quandrel::Games::Vtx {

/// The tray with the player's avatar and name.
class IProfileTraySprites : public IAvatarBadgeSprites {
public:
    virtual Sprite ProfileTray_Base() const = 0;

    virtual Sprite Badge_Important() const { return Sprite::None; }
    virtual Sprite ProfileTray_Edit() const { return Sprite::None; }
};

} // namespace Quandrel::Games::Vtx
