#pragma once

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Math/Vectors.h"

namespace Quandrel::Engine {

/// Whole pixels.
using PixelSize = glm::ivec2;

/// A picture on the graphics device that can be drawn into.
class RenderTarget {
public:
    struct Options {
        bool HasDepth = false;
        int Samples = 0; ///< With samples it is no texture, and can be copied only to a target of its own size.
    };

    RenderTarget(PixelSize size, Options options);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    PixelSize Size() const { return size; }
    unsigned TextureHandle() const { return texture; }
    bool HasDepth() const { return depth != 0; }

    /// Sends the following draw calls here.
    void Bind() const;
    /// Sends them to the window instead, onto a picture of this size in its bottom left.
    static void BindWindow(PixelSize size);

    // The copies scale the picture to fit, and leave the destination bound.
    void CopyTo(const RenderTarget& destination) const;
    /// Its colours, and its depths where both have them, into a target of its size; leaves the destination bound.
    void CopyWholeTo(const RenderTarget& destination) const;
    void CopyToTexture(unsigned textureHandle, PixelSize textureSize) const;
    void CopyToWindow(PixelSize corner) const;

    Bitmap Read() const;
    /// Likewise, into a picture whose memory serves again when its size is the same.
    void Read(Bitmap& picture) const;

private:
    void Blit(unsigned destination, PixelSize corner, PixelSize destinationSize) const;

    PixelSize size;
    unsigned framebuffer = 0;
    unsigned texture = 0;
    unsigned sampledColor = 0;
    unsigned depth = 0;
};

} // namespace Quandrel::Engine
