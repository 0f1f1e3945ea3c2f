/*
 * Draws one sprite on a quad whose corners and UVs are rewritten in place when the picture
 * changes. The sprite's scale goes into the corners, which leaves the transform's scale free for
 * tweens. The multi-step tweens are coroutines that take their lists by value, since they read
 * them again after each wait.
 */
#include "Presentation/Game/Scene/SpriteQuad.h"

#include "Engine/Graphics/Primitives.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"
#include "Quandrel.Games.Core.Engine/Rendering/UvBuilder.h"

#include <array>

namespace Quandrel::Games::Vtx {

void SpriteQuad::Build(const CreateArgs& args) {
    material =
        QdMaterial::Create(this, args.Shader != nullptr ? args.Shader : ShaderStore::AlphaSelfIllum_MultFAlpha(), args.Texture);
    pivot = args.Pivot;
    scale = args.Scale;
    isMirrored = args.Mirrored;
    graphic = AddComponent<Engine::MeshGraphic>(Engine::PrimitiveMesh(Engine::PrimitiveShape::Quad), material->Material());

    // Needs both the material, for the texture's size, and the graphic, for the UVs.
    SetSprite(args.Sprite, isMirrored);
    Resize(args.Size.value_or(args.Sprite.Size() * scale), {0, 0});
    Disable();
}

// The flag is not stored: the next SetKeyFrame goes back to the mirroring given at creation.
void SpriteQuad::SetSprite(const Sprite& sprite, bool mirrored) {
    graphic->EditShape().SetUvs(UvBuilder::Build(sprite.Rect, material->MainTexture()->BaseSize(), false, mirrored));
}

void SpriteQuad::SetKeyFrame(const KeyFrame& frame) {
    SetSprite(frame.Sprite, isMirrored);
    Resize(frame.Sprite.Size() * scale, frame.Offset * scale);
}

void SpriteQuad::Resize(Engine::Vector2 size, Engine::Vector2 offset) {
    // A pivot point of (-0.5, -0.5) centres the quad: a size of 2 by 1 then spans (-1, -0.5) to
    // (1, 0.5).
    const Engine::Vector2 low = pivot.Point * size + offset;
    const Engine::Vector2 high = low + size;
    const std::array<Engine::Vector3, 4> corners{
        {{low.x, low.y, 0}, {high.x, low.y, 0}, {low.x, high.y, 0}, {high.x, high.y, 0}}};
    graphic->EditShape().SetPositions(corners);
}

IPromise<> SpriteQuad::PlayFlipbook(std::vector<KeyFrame> frames) {
    Restart();
    for (const KeyFrame& frame : frames) {
        SetKeyFrame(frame);
        co_await Wait(frame.Length / 60.0f);
    }
    Disable();
}

// Needs at least one frame and does not finish by itself. Unlike PlayFlipbook it does not call
// Restart.
IPromise<> SpriteQuad::Cycle(std::vector<KeyFrame> frames) {
    for (std::size_t i = 0;; i = (i + 1) % frames.size()) {
        SetKeyFrame(frames[i]);
        co_await Wait(frames[i].Length / 60.0f);
    }
}

// A leg's delay counts from the end of the leg before it.
IPromise<> SpriteQuad::ScaleThrough(std::vector<Leg> legs) {
    for (const Leg& leg : legs) {
        co_await ScaleTo(leg.Time, leg.Value, {.Delay = leg.Delay});
    }
}

IPromise<> SpriteQuad::FadeThrough(std::vector<Leg> legs) {
    for (const Leg& leg : legs) {
        co_await FadeTo(leg.Time, leg.Value, {.Delay = leg.Delay});
    }
}

IPromise<> SpriteQuad::Bob(std::vector<Leg> legs) {
    for (const Leg& leg : legs) {
        co_await MoveBy(leg.Time, {.y = leg.Value}, {.Delay = leg.Delay});
    }
}

} // namespace Quandrel::Games::Vtx
