/*
 * Wraps a framebuffer whose colour is a texture, or a multisampled renderbuffer when samples are
 * asked for, with an optional depth buffer. The copies blit from this framebuffer and change the
 * bindings, so a target has to be bound again before drawing goes on. Clears and blits obey the
 * scissor test, which only CopyWholeTo turns off itself; the other copies rely on the caller for
 * that.
 */
#include "Engine/Renderer/RenderTarget.h"

#include <GLES3/gl3.h>

namespace Quandrel::Engine {

namespace {

// Attaches to whichever framebuffer is bound. Colour and depth need the same sample count for the
// framebuffer to be complete; a count of 0 gives a plain store.
GLuint AttachBuffer(GLenum attachment, GLenum format, PixelSize size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

GLuint BindNewFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

} // namespace

// The initialiser leaves the new framebuffer bound, which the attachments in the body rely on.
// With samples, the texture handle stays 0.
RenderTarget::RenderTarget(PixelSize size, Options options) : size(size), framebuffer(BindNewFramebuffer()) {
    if (options.Samples > 0) {
        sampledColor = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, options.Samples);
    } else {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }

    if (options.HasDepth) {
        depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, options.Samples);
    }
}

RenderTarget::~RenderTarget() {
    // GL ignores handles of 0, so the attachments that were not made need no test.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    glDeleteRenderbuffers(1, &sampledColor);
    glDeleteRenderbuffers(1, &depth);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::BindWindow(PixelSize size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(const RenderTarget& destination) const {
    Blit(destination.framebuffer, {0, 0}, destination.size);
}

void RenderTarget::CopyWholeTo(const RenderTarget& destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.framebuffer);
    // A scissor box would cut the blit. This setting and the depth mask stay changed for the
    // caller.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const GLbitfield depths = HasDepth() && destination.HasDepth() ? GL_DEPTH_BUFFER_BIT : 0;
    // Depths can be blitted only with nearest filtering.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | depths, GL_NEAREST);
}

void RenderTarget::CopyToTexture(unsigned textureHandle, PixelSize textureSize) const {
    const GLuint destination = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureHandle, 0);
    Blit(destination, {0, 0}, textureSize);
    // Deleting a bound framebuffer puts binding 0, the window, in its place for drawing.
    glDeleteFramebuffers(1, &destination);
}

void RenderTarget::CopyToWindow(PixelSize corner) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Blackens what the picture leaves uncovered: with corner (100, 50), an 800 by 600 picture
    // fills x from 100 to 900 and y from 50 to 650.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Blit(0, corner, size);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap;
    Read(bitmap);
    return bitmap;
}

void RenderTarget::Read(Bitmap& picture) const {
    picture.Width = size.x;
    picture.Height = size.y;
    // Starting from a size_t keeps the product from overflowing an int.
    picture.Bytes.resize(std::size_t{4} * size.x * size.y);
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes.data());
    // GL hands over the bottom row first.
    picture.FlipRows();
}

void RenderTarget::Blit(unsigned destination, PixelSize corner, PixelSize destinationSize) const {
    const PixelSize end = corner + destinationSize;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // A multisampled source can be blitted only between equal rectangles; at equal size, nearest
    // copies pixels exactly.
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      destinationSize == size ? GL_NEAREST : GL_LINEAR);
}

} // namespace Quandrel::Engine
