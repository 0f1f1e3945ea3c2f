#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// The strips that slide in to report on a challenge.
class IScreenNotificationSprites {
public:
    virtual ~IScreenNotificationSprites() = default;

    virtual Image3PatchSprites ScreenNotification_Complete() const = 0;
    virtual Image3PatchSprites ScreenNotification_InProgress() const = 0;

    virtual Sprite ScreenNotification_Icon_Video() const = 0;
};

} // namespace Quandrel::Games::Vtx
