#pragma once

#include "Engine/Renderer/Blur.h"
#include "Engine/Renderer/Damage.h"
#include "Engine/Renderer/DrawList.h"
#include "Engine/Renderer/GpuMesh.h"
#include "Engine/Renderer/Program.h"
#include "Engine/Renderer/RenderTarget.h"
#include "Engine/Renderer/TextureCache.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Quandrel::Engine {

/// Carries out draw lists on the current OpenGL ES context, into a picture of its own.
class Renderer {
public:
    struct Frame {
        PixelSize Size;
        float PixelsPerUnit = 1;
        float Time = 0;
        const Texture* LeftOut = nullptr; ///< Whatever has this main texture is not drawn.
        bool LeavesOutUndecoded = false;  ///< Whatever needs a picture that is still being decoded waits for a later frame.
    };

    /// `smoothEdges` turns multisampling on. Throws when the engine's own shaders cannot be had.
    explicit Renderer(bool smoothEdges);

    /// Whether the context's pixels are computed by the processor.
    static bool IsSoftware();
    /// Waits until everything asked for has been drawn.
    static void Finish();

    /// Readies a shader for drawing, so that the frame that first shows it need not wait for the device to compile it:
    /// starts compiling it, and on a later call, once the device is done, draws nothing with it in either space.
    /// Returns whether it is ready; otherwise ask again in a later frame.
    bool Prepare(const Shader* shader);
    /// Lets the device free what it keeps for compiling shaders (several megabytes in a software device), once every
    /// shader is ready; one compiled later takes it up again.
    static void ReleaseCompiler();
    /// How many programs the shaders drawn or readied so far have been linked into; the engine's own are not counted.
    std::size_t LinkedPrograms() const;

    /// The picture is good until the next call.
    const RenderTarget& Render(const DrawList& list, const Frame& frame);
    /// Draws into the window, with the picture's bottom left at `corner`. Where nothing needs a picture of its own (no
    /// multisampling, the picture in the window's corner, and no start of the frame kept) it draws there straight, which
    /// spares copying every pixel.
    void RenderToWindow(const DrawList& list, const Frame& frame, PixelSize corner);
    /// Whether the last picture is all that its list will ever draw: nothing was left out for a picture still being
    /// decoded, and nothing waited for its mipmaps.
    bool IsComplete() const { return !leftOutUndecoded && !textures.AwaitsMipmaps(); }
    void RenderInto(Texture& target, const DrawList& list, Frame frame);
    /// Lets go of what only frames drawn soon would use, once the screen has come to rest.
    void Rest();

private:
    /// The picture after the first steps of an earlier frame's drawing, which a frame that begins with the same steps starts
    /// from rather than drawing them again.
    struct KeptStart {
        KeptStart(PixelSize size, bool withDepth) : Picture(size, {.HasDepth = withDepth}) {}

        std::size_t Steps = 0;   ///< None once it is forgotten.
        int FramesForgotten = 0; ///< Drawn since it was forgotten.
        std::uint64_t Print = 0;
        RenderTarget Picture;
    };

    /// What a shader draws with: one of the programs, which it may share with other shaders.
    struct ShaderProgram {
        std::optional<Program>* Linked = nullptr;
        bool IsTriedOut = false; ///< With this shader's state.
    };

    void Draw(const DrawList& list, const Frame& frame);
    /// The list's steps as this frame draws them, and each one's look and reach.
    void TakeSteps(const DrawList& list, const Frame& frame);
    /// The parts in which the last frame's picture differs from this one's, when they are few and small enough to be drawn
    /// over it; none for a frame that must be drawn whole.
    std::optional<std::vector<PixelRect>> ChangedParts(const DrawList& list, const Frame& frame) const;
    /// Takes the steps from `resumed` on, within `part` if there is one; keeps the picture after `keptAfter` steps.
    void DrawSteps(const DrawList& list, const Frame& frame, std::size_t resumed, std::size_t keptAfter);
    /// How many steps this frame can take from the kept start; 0 for none.
    std::size_t ResumableSteps() const;
    /// How many steps to keep the picture after, if any: those that it shares with the last frame, when they draw more
    /// than the copies that keeping them costs.
    std::size_t StepsToKeep(const DrawList& list, const Frame& frame, std::size_t resumed) const;
    /// Keeps the picture after the first `count` steps, with the depths where they are used.
    void Keep(std::size_t count, std::uint64_t print, bool withDepth);
    /// Lets go of what the kept start holds, but not of its picture, which the next start kept is drawn into: made anew, a
    /// picture as large as the frame is memory of its own, which the device's first writes fault in page by page.
    void Forget();
    void Resize(PixelSize size);
    /// Sends the following draw calls where the frame is being drawn.
    void BindTarget() const;
    /// What has been drawn so far, as a texture.
    const RenderTarget& Resolve() const;

    /// Clears what the pass clears.
    static void StartPass(const DrawList::Pass& pass);
    void DrawBatch(const DrawList::Batch& batch, const DrawList::Pass& pass, const Frame& frame);
    unsigned BlurBehind(const Material& material, const Frame& frame);
    void BindTextures(const Program& program, const DrawList::Batch& batch, DrawSpace space, unsigned behind);
    bool IsReady(const Program& program, const DrawList::Batch& batch) const;
    Program& ProgramOf(const Shader* shader);
    /// The program that the shader draws with, empty if it does not compile, and whether it has just been made room for.
    std::pair<std::optional<Program>&, bool> SlotOf(const Shader& shader);
    void TryOut(Program& program, const Shader& shader);

    int samples;
    TextureCache textures;
    GpuMesh geometry;
    std::optional<DrawList::Built> uploaded; ///< The list and build that `geometry` holds.
    GpuMesh point;                           ///< A triangle with no area.
    Blur blur;
    Program fallback;
    /// A program links once for all the shaders it is made of; each is empty if they do not compile.
    std::map<Program::Makings, std::optional<Program>> programs;
    std::map<const Shader*, ShaderProgram> shaderPrograms; ///< Spares finding a shader's makings at every draw.
    std::optional<RenderTarget> picture;
    std::optional<RenderTarget> sampled;
    std::optional<KeptStart> kept;
    std::vector<std::uint64_t> steps; ///< This frame's, while it is drawn.
    std::vector<std::uint64_t> lastSteps;
    std::vector<StepTrace> traces; ///< This frame's, while it is drawn.
    std::vector<StepTrace> lastTraces;
    bool holdsLast = false;        ///< Whether the picture holds the whole of the last frame, as its traces draw it.
    std::optional<PixelRect> part; ///< What the steps being taken are confined to.
    bool drawsToWindow = false;
    bool hasOpened = false; ///< Whether the window's first frame has been drawn.
    bool leftOutUndecoded = false;
    bool blurred = false; ///< Whether the frame being drawn has blurred what lies behind something.
};

} // namespace Quandrel::Engine
