#pragma once

#include "Presentation/Atlases/Interfaces/IInfoPanelSprites.h"

namespace Quandrel::Games::Vtx {

/// A speech bubble and the connector that points at the speaker.
class ISpeechBubbleSprites : public IInfoPanelSprites {
public:
    virtual Sprite SpeechBubble_Connector() const = 0;
};

} // namespace Quandrel::Games::Vtx
