/*
 * Requires the nine pieces of a stretchable bubble from an atlas and gathers them into a single
 * nine-patch image.
 */
#pragma once

#include "Presentation/Atlases/Sprites.h"

namespace Quandrel::Games::Vtx {

/// A speech bubble without its connector.
class IInfoPanelSprites {
public:
    virtual ~IInfoPanelSprites() = default;

    // All nine are pure, so an atlas cannot leave a corner or an edge undefined.
    virtual Sprite SpeechBubble_BottomLeft() const = 0;
    virtual Sprite SpeechBubble_BottomCenter() const = 0;
    virtual Sprite SpeechBubble_BottomRight() const = 0;
    virtual Sprite SpeechBubble_MiddleLeft() const = 0;
    virtual Sprite SpeechBubble_MiddleCenter() const = 0;
    virtual Sprite SpeechBubble_MiddleRight() const = 0;
    virtual Sprite SpeechBubble_TopLeft() const = 0;
    virtual Sprite SpeechBubble_TopCenter() const = 0;
    virtual Sprite SpeechBubble_TopRight() const = 0;

    Image9PatchSprites SpeechBubble_Bubble() const {
        // The fields are named because nine arguments of one type would be easy to mix up. Named
        // initialisers must follow the order in which the struct declares its fields, hence the
        // bottom row first.
        return {.BottomLeft = SpeechBubble_BottomLeft(),
                .BottomCenter = SpeechBubble_BottomCenter(),
                .BottomRight = SpeechBubble_BottomRight(),
                .MiddleLeft = SpeechBubble_MiddleLeft(),
                .MiddleCenter = SpeechBubble_MiddleCenter(),
                .MiddleRight = SpeechBubble_MiddleRight(),
                .TopLeft = SpeechBubble_TopLeft(),
                .TopCenter = SpeechBubble_TopCenter(),
                .TopRight = SpeechBubble_TopRight()};
    }
};

} // namespace Quandrel::Games::Vtx
