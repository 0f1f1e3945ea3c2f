#include "Engine/Renderer/Renderer.h"

#include "Engine/Math/Fingerprint.h"
#include "Engine/Platform/Console.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <utility>

namespace Quandrel::Engine {

namespace {

constexpr int SmoothSamples = 4;
/// Drawing a frame in parts over the last one's picture pays while the parts cover at most this share of it; each part takes
/// all the steps again.
constexpr double MostPartsShare = 0.5;
constexpr std::size_t MostParts = 4;
constexpr float SigmaPerKernelStep = 0.3f; // Units.
/// A start forgotten is kept for the next few frames: after a frame that changes what the start shows, the ones that show
/// the change alike mostly keep a start again within ten.
constexpr int FramesForgottenKept = 10;
const PropertyId KernelSizeId("_KernelSize");
const PropertyId BehindId("_BehindTex");

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

PixelRect PixelsOf(const Rect& clip, const Matrix4x4& viewProjection, PixelSize size) {
    const Rect projected = clip.Transformed(viewProjection);
    const auto toPixels = [&](Vector2 point) { return PixelSize(glm::round((point + 1.0f) / 2.0f * Vector2(size))); };
    return {toPixels(projected.Min()), toPixels(projected.Max())};
}

/// Confines drawing to a rectangle, if there is one.
void Confine(const std::optional<PixelRect>& rect) {
    Switch(GL_SCISSOR_TEST, rect.has_value());
    if (rect) {
        glScissor(rect->Min.x, rect->Min.y, rect->Max.x - rect->Min.x, rect->Max.y - rect->Min.y);
    }
}

/// Confines drawing to the clip and the part, where there are any; false where nothing is left.
bool ApplyClip(const std::optional<Rect>& clip, const Matrix4x4& viewProjection, PixelSize size,
               const std::optional<PixelRect>& part) {
    std::optional<PixelRect> rect = part;
    if (clip) {
        const PixelRect pixels = PixelsOf(*clip, viewProjection, size);
        rect = part ? pixels.Intersection(*part) : pixels;
    }
    // An empty scissor box draws nothing, as it would without one.
    if (rect && part && rect->IsEmpty()) {
        return false;
    }
    Confine(rect);
    return true;
}

/// The pixels that a batch can reach: those around its corners, within its clip and the picture.
PixelRect ReachOf(const DrawList& list, const DrawList::Batch& batch, const Matrix4x4& viewProjection, PixelSize size) {
    const PixelRect whole{{0, 0}, size};
    const PixelRect clipped = batch.Clip ? PixelsOf(*batch.Clip, viewProjection, size).Intersection(whole) : whole;
    const Mesh& geometry = list.Geometry();
    Vector2 low(std::numeric_limits<float>::infinity());
    Vector2 high(-std::numeric_limits<float>::infinity());
    for (std::size_t i = batch.FirstIndex; i < batch.FirstIndex + batch.IndexCount; ++i) {
        const Vector4 clip = viewProjection * Vector4(geometry.Vertices[geometry.Indices[i]].Position, 1);
        // What reaches behind the eye can reach anywhere.
        if (!(clip.w > 0)) {
            return clipped;
        }
        const Vector2 pixel = (Vector2(clip) / clip.w + 1.0f) / 2.0f * Vector2(size);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    if (batch.IndexCount == 0) {
        return {};
    }
    // A pixel and a half around the corners, clamped before it is made whole so that no far corner overflows.
    const auto toPixels = [&](Vector2 point) { return PixelSize(glm::clamp(point, Vector2(-2), Vector2(size) + 2.0f)); };
    const PixelRect around{toPixels(glm::floor(low) - 1.5f), toPixels(glm::ceil(high) + 1.5f)};
    return around.Intersection(clipped);
}

void ApplyState(const Shader* shader, DrawSpace space) {
    const bool isOpaque = !shader || shader->Blend == BlendMode::Opaque;
    Switch(GL_BLEND, !isOpaque);
    Switch(GL_DEPTH_TEST, space == DrawSpace::World && (!shader || shader->TestsDepth));
    glDepthMask(isOpaque ? GL_TRUE : GL_FALSE);
}

/// Pixels that a batch's triangles cover at most, counting one that reaches behind the eye as the whole target.
double AreaOf(const DrawList& list, const DrawList::Batch& batch, const Matrix4x4& viewProjection, PixelSize size) {
    const Mesh& geometry = list.Geometry();
    const double whole = static_cast<double>(size.x) * size.y;
    double area = 0;
    for (std::size_t i = batch.FirstIndex; i + 2 < batch.FirstIndex + batch.IndexCount; i += 3) {
        std::array<Vector2, 3> corners;
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            const Vector4 clip = viewProjection * Vector4(geometry.Vertices[geometry.Indices[i + corner]].Position, 1);
            if (clip.w <= 0) {
                return whole;
            }
            corners[corner] = (Vector2(clip) / clip.w + 1.0f) / 2.0f * Vector2(size);
        }
        const Vector2 along = corners[1] - corners[0];
        const Vector2 across = corners[2] - corners[0];
        const Vector2 low = glm::clamp(glm::min(corners[0], glm::min(corners[1], corners[2])), Vector2(0), Vector2(size));
        const Vector2 high = glm::clamp(glm::max(corners[0], glm::max(corners[1], corners[2])), Vector2(0), Vector2(size));
        const double triangle = std::abs(along.x * across.y - along.y * across.x) / 2.0;
        area += std::min(triangle, static_cast<double>(high.x - low.x) * (high.y - low.y));
    }
    return area;
}

/// Whether something in the list blurs what lies behind it.
bool ReadsBehind(const DrawList& list) {
    return std::ranges::any_of(list.Passes(), [](const DrawList::Pass& pass) {
        return std::ranges::any_of(pass.Batches, [](const DrawList::Batch& batch) {
            const Shader* const shader = batch.Material->Shader();
            return shader && shader->ReadsBehind;
        });
    });
}

/// Whether the first `steps` of drawing the list use the depths: those of a pass in the world that draws.
bool TouchesDepth(const DrawList& list, std::size_t steps) {
    std::size_t step = 0;
    for (const DrawList::Pass& pass : list.Passes()) {
        if (step >= steps) {
            return false;
        }
        if (pass.Space == DrawSpace::World && !pass.Batches.empty()) {
            return true;
        }
        step += 1 + pass.Batches.size();
    }
    return false;
}

} // namespace

Renderer::Renderer(bool smoothEdges) : samples(smoothEdges ? SmoothSamples : 0), fallback(Shader::Find("Engine/Missing")) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    point.Upload({.Vertices = {Vertex{}}, .Indices = {0, 0, 0}});
}

bool Renderer::IsSoftware() {
    const auto* const name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view device = name ? name : "";
    return device.contains("llvmpipe") || device.contains("softpipe");
}

void Renderer::Finish() {
    glFinish();
}

const RenderTarget& Renderer::Render(const DrawList& list, const Frame& frame) {
    Draw(list, frame);
    return Resolve();
}

void Renderer::RenderToWindow(const DrawList& list, const Frame& frame, PixelSize corner) {
    // A device prepares each kind of copy as it first makes one, which takes a software device tens of milliseconds. The
    // frame that the window opens with makes those that later frames make, so that no frame that follows pays for them: it
    // is drawn through the picture and copied into the window, which a frame that keeps a start or is drawn in parts does,
    // and it halves the picture as a blur does.
    drawsToWindow = samples == 0 && corner == PixelSize(0) && hasOpened;
    Draw(list, frame);
    if (!std::exchange(drawsToWindow, false)) {
        Resolve().CopyToWindow(corner);
    }
    if (!std::exchange(hasOpened, true)) {
        blur.Prepare(*picture, textures);
    }
}

void Renderer::Draw(const DrawList& list, const Frame& frame) {
    textures.Sweep(frame.PixelsPerUnit);
    leftOutUndecoded = false;
    blurred = false;
    Resize(frame.Size);
    // The device's buffers hold what the last list drawn held then, and need only what it has written since, if it knows.
    const std::optional<DrawList::Written> written = uploaded ? list.WrittenSince(*uploaded) : std::nullopt;
    geometry.Upload(list.Geometry(), written ? std::optional(GpuMesh::Parts{written->Vertices.First, written->Vertices.Count,
                                                                            written->Indices.First, written->Indices.Count})
                                             : std::nullopt);
    uploaded = list.LastBuilt();

    TakeSteps(list, frame);
    const std::optional<std::vector<PixelRect>> parts = ChangedParts(list, frame);
    const bool isInParts = parts && holdsLast;
    const std::size_t resumed = isInParts ? 0 : ResumableSteps();
    const std::size_t keptAfter = isInParts ? 0 : StepsToKeep(list, frame, resumed);
    if (!isInParts && resumed == 0 && keptAfter == 0) {
        Forget();
    }
    // The start is kept in a picture of the renderer's own, with its depths, and so is a frame that the next one may be
    // drawn over in parts; a blur reads the picture, which the window would have to be copied back into.
    drawsToWindow &= !parts && resumed == 0 && keptAfter == 0 && !ReadsBehind(list);

    if (isInParts) {
        for (const PixelRect& changed : *parts) {
            part = changed;
            DrawSteps(list, frame, 0, 0);
        }
        part.reset();
    } else {
        DrawSteps(list, frame, resumed, keptAfter);
    }
    glDisable(GL_SCISSOR_TEST);
    // The blur's pictures, as large as the frame's, are kept only while frames are blurred.
    if (!blurred) {
        blur.Reset();
    }
    if (kept && kept->Steps == 0 && ++kept->FramesForgotten >= FramesForgottenKept) {
        kept.reset();
    }
    holdsLast = !drawsToWindow && IsComplete();
    // The last frame's memory serves the next one's steps.
    std::swap(steps, lastSteps);
    std::swap(traces, lastTraces);
    textures.FreeUntaken();
}

void Renderer::DrawSteps(const DrawList& list, const Frame& frame, std::size_t resumed, std::size_t keptAfter) {
    BindTarget();
    Confine(part);
    if (resumed > 0) {
        kept->Picture.CopyWholeTo(*picture);
    } else if (list.Passes().empty() || !list.Passes().front().ClearColor) {
        // A pass that clears to its own colour covers the black.
        ClearTo(Color::Black);
    }
    std::size_t step = 0;
    const auto stepDrawn = [&] {
        if (++step == keptAfter) {
            Keep(step, steps[step - 1], TouchesDepth(list, step));
        }
    };
    for (const DrawList::Pass& pass : list.Passes()) {
        if (step >= resumed) {
            StartPass(pass);
        }
        stepDrawn();
        for (const DrawList::Batch& batch : pass.Batches) {
            const bool isSeen = !part || traces[step].Reach.Overlaps(*part);
            if (step >= resumed && isSeen && (!frame.LeftOut || batch.MainTexture != frame.LeftOut)) {
                DrawBatch(batch, pass, frame);
            }
            stepDrawn();
        }
        Confine(part);
    }
}

void Renderer::TakeSteps(const DrawList& list, const Frame& frame) {
    Fingerprint look;
    look.Add(frame.Size).Add(frame.PixelsPerUnit).Add(frame.LeavesOutUndecoded);
    look.Add(frame.LeftOut ? frame.LeftOut->Id() : 0);
    const Fingerprint ofFrame = look;

    // From the first batch that shows the time on, a step looks different at another time.
    steps.assign(list.Steps().begin(), list.Steps().end());
    traces.resize(steps.size());
    const std::vector<std::uint64_t>& looks = list.Looks();
    const PixelRect whole{{0, 0}, frame.Size};
    std::size_t step = 0;
    bool showsTime = false;
    for (const DrawList::Pass& pass : list.Passes()) {
        for (std::size_t i = 0; i <= pass.Batches.size(); ++i, ++step) {
            const DrawList::Batch* const batch = i > 0 ? &pass.Batches[i - 1] : nullptr;
            const bool batchShowsTime = batch && batch->Material->ShowsTime();
            showsTime |= batchShowsTime;
            steps[step] = Fingerprint(ofFrame).Add(steps[step]).Add(showsTime ? frame.Time : 0.0f).Value();

            // A step that looks as it did in the last frame reaches where it did.
            StepTrace& trace = traces[step];
            trace.Look = Fingerprint(ofFrame).Add(looks[step]).Add(batchShowsTime ? frame.Time : 0.0f).Value();
            const bool isAsBefore = step < lastTraces.size() && lastTraces[step].Look == trace.Look;
            const bool isLeftOut = batch && frame.LeftOut && batch->MainTexture == frame.LeftOut;
            trace.Reach = isAsBefore  ? lastTraces[step].Reach
                          : !batch    ? whole
                          : isLeftOut ? PixelRect{}
                                      : ReachOf(list, *batch, pass.ViewProjection, frame.Size);
        }
    }
}

std::optional<std::vector<PixelRect>> Renderer::ChangedParts(const DrawList& list, const Frame& frame) const {
    // A blur reads what lies around it, and multisampled pictures are drawn whole.
    if (samples > 0 || lastTraces.empty() || ReadsBehind(list)) {
        return std::nullopt;
    }
    std::vector<PixelRect> parts = Engine::ChangedParts(traces, lastTraces, frame.Size, MostParts);
    double area = 0;
    for (const PixelRect& changed : parts) {
        area += changed.Area();
    }
    if (area > MostPartsShare * frame.Size.x * frame.Size.y) {
        return std::nullopt;
    }
    return parts;
}

std::size_t Renderer::ResumableSteps() const {
    const bool isResumable = kept && kept->Steps > 0 && kept->Steps <= steps.size() && steps[kept->Steps - 1] == kept->Print;
    return isResumable ? kept->Steps : 0;
}

std::size_t Renderer::StepsToKeep(const DrawList& list, const Frame& frame, std::size_t resumed) const {
    // Multisampled pictures cannot be copied into.
    if (samples > 0) {
        return 0;
    }
    const auto [shared, ignored] = std::ranges::mismatch(steps, lastSteps);
    const auto sharedSteps = static_cast<std::size_t>(shared - steps.begin());
    if (sharedSteps <= resumed) {
        return 0;
    }

    // Worth it where the steps that it spares cover the picture at least once: the copies cost about one plain pass.
    const double whole = static_cast<double>(frame.Size.x) * frame.Size.y;
    double area = 0;
    std::size_t step = 0;
    for (const DrawList::Pass& pass : list.Passes()) {
        ++step;
        for (const DrawList::Batch& batch : pass.Batches) {
            if (++step > resumed && step <= sharedSteps) {
                area += AreaOf(list, batch, pass.ViewProjection, frame.Size);
                if (area >= whole) {
                    return sharedSteps;
                }
            }
        }
    }
    return 0;
}

void Renderer::Keep(std::size_t count, std::uint64_t print, bool withDepth) {
    // What is drawn without all its pictures is drawn again once they are there.
    if (leftOutUndecoded || textures.AwaitsMipmaps()) {
        Forget();
        return;
    }
    // The canvas neither reads nor writes depths.
    if (!kept || kept->Picture.HasDepth() != withDepth) {
        kept.emplace(picture->Size(), withDepth);
    }
    picture->CopyWholeTo(kept->Picture);
    kept->Steps = count;
    kept->Print = print;
    kept->FramesForgotten = 0;
    BindTarget();
}

void Renderer::Forget() {
    if (kept) {
        kept->Steps = 0;
    }
}

void Renderer::Rest() {
    if (kept && kept->Steps == 0) {
        kept.reset();
    }
}

void Renderer::RenderInto(Texture& target, const DrawList& list, Frame frame) {
    frame.LeftOut = &target;
    const unsigned handle = textures.HandleOf(target);
    Render(list, frame).CopyToTexture(handle, {target.Width(), target.Height()});
}

void Renderer::Resize(PixelSize size) {
    if (picture && picture->Size() == size) {
        return;
    }

    blur.Reset();
    kept.reset();
    lastSteps.clear();
    lastTraces.clear();
    holdsLast = false;
    picture.emplace(size, RenderTarget::Options{.HasDepth = samples == 0});
    if (samples > 0) {
        sampled.emplace(size, RenderTarget::Options{.HasDepth = true, .Samples = samples});
    }
}

void Renderer::BindTarget() const {
    if (drawsToWindow) {
        RenderTarget::BindWindow(picture->Size());
    } else {
        (sampled ? *sampled : *picture).Bind();
    }
}

const RenderTarget& Renderer::Resolve() const {
    if (sampled) {
        sampled->CopyTo(*picture);
    }
    return *picture;
}

void Renderer::StartPass(const DrawList::Pass& pass) {
    if (pass.ClearColor) {
        ClearTo(*pass.ClearColor);
    }
    if (pass.Space == DrawSpace::World && !pass.Batches.empty()) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

void Renderer::DrawBatch(const DrawList::Batch& batch, const DrawList::Pass& pass, const Frame& frame) {
    const Material& material = *batch.Material;
    const Shader* const shader = material.Shader();
    Program& program = ProgramOf(shader);
    if (frame.LeavesOutUndecoded && !IsReady(program, batch)) {
        leftOutUndecoded = true;
        return;
    }

    const unsigned behind = shader && shader->ReadsBehind ? BlurBehind(material, frame) : 0;
    BindTextures(program, batch, pass.Space, behind);
    program.Use(material, {.ViewProjection = pass.ViewProjection, .TargetSize = frame.Size, .Time = frame.Time});
    ApplyState(shader, pass.Space);
    if (ApplyClip(batch.Clip, pass.ViewProjection, frame.Size, part)) {
        geometry.Draw(batch.FirstIndex, batch.IndexCount);
    }
}

unsigned Renderer::BlurBehind(const Material& material, const Frame& frame) {
    glDisable(GL_SCISSOR_TEST);
    blurred = true;
    const float sigma = material.GetFloat(KernelSizeId) * SigmaPerKernelStep * frame.PixelsPerUnit;
    const unsigned handle = blur.Apply(Resolve(), sigma, textures).TextureHandle();
    BindTarget();
    return handle;
}

void Renderer::BindTextures(const Program& program, const DrawList::Batch& batch, DrawSpace space, unsigned behind) {
    const Shader* const shader = batch.Material->Shader();
    int unit = 0;
    for (const PropertyId id : program.Samplers()) {
        if (id == BehindId) {
            textures.BindHandle(unit++, behind);
            continue;
        }

        const Material::TextureSlot* const slot = batch.Material->FindTexture(id);
        const bool isPlaced = slot && (slot->Tiling != Vector2(1) || slot->Offset != Vector2(0));
        const Sampling sampling{.Repeats = isPlaced || batch.UvsOverrun || (shader && shader->RepeatsTextures),
                                .Minifies = space == DrawSpace::World};
        Texture* const own = slot ? slot->Texture.Get() : nullptr;
        textures.Bind(unit++, id == PropertyId::MainTexture() ? batch.MainTexture.Get() : own, sampling);
    }
}

bool Renderer::IsReady(const Program& program, const DrawList::Batch& batch) const {
    return std::ranges::all_of(program.Samplers(), [&](PropertyId id) {
        const Material::TextureSlot* const slot = batch.Material->FindTexture(id);
        return textures.IsReady(id == PropertyId::MainTexture() ? batch.MainTexture.Get() : slot ? slot->Texture.Get() : nullptr);
    });
}

bool Renderer::Prepare(const Shader* shader) {
    // The engine's own programs are made with the renderer.
    if (!shader || shader == &fallback.Shader() || shader == blur.Shader()) {
        return true;
    }

    const auto [program, isNew] = SlotOf(*shader);
    if (isNew) {
        Console::Guard([&] { program.emplace(shader, false); });
        return false;
    }
    if (!program) {
        return true;
    }
    if (!program->IsFinished()) {
        if (!program->IsCompiled()) {
            return false;
        }
        Console::Guard([&] { program->Finish(); });
        if (!program->IsFinished()) {
            program.reset();
            return true;
        }
    }
    // Shaders that share a program may differ in the state that it is drawn with.
    if (!std::exchange(shaderPrograms.at(shader).IsTriedOut, true)) {
        Console::Guard([&] { TryOut(*program, *shader); });
    }
    return true;
}

void Renderer::ReleaseCompiler() {
    glReleaseShaderCompiler();
}

std::size_t Renderer::LinkedPrograms() const {
    return std::ranges::count_if(programs, [](const auto& entry) { return entry.second.has_value(); });
}

Program& Renderer::ProgramOf(const Shader* shader) {
    if (!shader) {
        return fallback;
    }
    const auto [program, isNew] = SlotOf(*shader);
    if (isNew) {
        Console::Guard([&] { program.emplace(shader); });
    } else if (program && !program->IsFinished()) {
        Console::Guard([&] { program->Finish(); });
    }
    if (program && !program->IsFinished()) {
        program.reset();
    }
    return program ? *program : fallback;
}

std::pair<std::optional<Program>&, bool> Renderer::SlotOf(const Shader& shader) {
    const auto [known, isNewShader] = shaderPrograms.try_emplace(&shader);
    if (!isNewShader) {
        return {*known->second.Linked, false};
    }
    const auto [entry, isNew] = programs.try_emplace(Program::Makings(shader));
    known->second.Linked = &entry->second;
    return {entry->second, isNew};
}

void Renderer::TryOut(Program& program, const Shader& shader) {
    // A software device compiles again for each combination of state, at the first draw call that uses it.
    if (!picture) {
        return;
    }

    const Ref<Material> material = Make<Material>(&shader);
    BindTarget();
    for (const DrawSpace space : {DrawSpace::Canvas, DrawSpace::World}) {
        for (int unit = 0; unit < std::ssize(program.Samplers()); ++unit) {
            textures.BindSample(unit, {.Repeats = shader.RepeatsTextures});
        }
        program.Use(*material, {});
        ApplyState(&shader, space);
        glDisable(GL_SCISSOR_TEST);
        point.Draw(0, 3);
    }
}

} // namespace Quandrel::Engine
