/*
 * Draws a vertical bar of four timing bands as a single mesh and moves a pointer image along it.
 * `UpdateTiming` hands a changed status to the renderer, which swaps its sprites and invalidates
 * its mesh, and then asks the renderer's `HeightAt` where the pointer belongs. Bands and pointer
 * share that one scale, so they stay aligned at different bar heights.
 */
#include "Presentation/Game/Hud/ServeTimingMeter.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Game/Hud/SpriteMesh.h"
#include "Presentation/Gui.h"

#include <array>
#include <cmath>

namespace Quandrel::Games::Vtx {

using Status = Game::ServeShotTimingStatus;

namespace {

/// The sprites of the bar from bottom to top while one band, or none, is lit.
struct BarSprites {
    Sprite BottomCap;
    // Join `i` lies between fill `i` and fill `i + 1`, and the fills stand in the order of the
    // renderer's `shares`.
    std::array<Sprite, 4> Fills;
    std::array<Sprite, 3> Joins;
    Sprite TopCap;
};

// Starts with everything off, then swaps in the lit fill and its two neighbours. A join has one
// lit sprite for the band below it and another for the band above; an end band lights its cap in
// place of a second join.
BarSprites SpritesFor(Status lit) {
    const auto& atlas = Atlases::Match::Instance;
    BarSprites bar{
        .BottomCap = atlas.ServeMeter_Cap_VL_Off(),
        .Fills = {atlas.ServeMeter_Fill_VL_Off(), atlas.ServeMeter_Fill_P_Off(), atlas.ServeMeter_Fill_EandL_Off(),
                  atlas.ServeMeter_Fill_VE_Off()},
        .Joins = {atlas.ServeMeter_Join_PtoVL_Off(), atlas.ServeMeter_Join_EtoP_Off(), atlas.ServeMeter_Join_VEtoE_Off()},
        .TopCap = atlas.ServeMeter_Cap_VE_Off()};

    switch (lit) {
    case Status::VeryLate:
        bar.BottomCap = atlas.ServeMeter_Cap_VL_On();
        bar.Fills[0] = atlas.ServeMeter_Fill_VL_On();
        bar.Joins[0] = atlas.ServeMeter_Join_PtoVL_VL_On();
        break;
    case Status::Perfect:
        bar.Joins[0] = atlas.ServeMeter_Join_PtoVL_P_On();
        bar.Fills[1] = atlas.ServeMeter_Fill_P_On();
        bar.Joins[1] = atlas.ServeMeter_Join_EtoP_P_On();
        break;
    case Status::Early:
        bar.Joins[1] = atlas.ServeMeter_Join_EtoP_E_On();
        bar.Fills[2] = atlas.ServeMeter_Fill_EandL_On();
        bar.Joins[2] = atlas.ServeMeter_Join_VEtoE_E_On();
        break;
    case Status::VeryEarly:
        bar.Joins[2] = atlas.ServeMeter_Join_VEtoE_VE_On();
        bar.Fills[3] = atlas.ServeMeter_Fill_VE_On();
        bar.TopCap = atlas.ServeMeter_Cap_VE_On();
        break;
    case Status::None: break;
    }
    return bar;
}

} // namespace

/// Stacks the bands between two caps, each as tall as its share. A join straddles the border of two bands.
class ServeTimingMeter::Renderer final : public QdGraphic {
public:
    Renderer(const Game::ServeTimings& timings, float width)
        : shares{timings.VeryLate, timings.Perfect, timings.Early, timings.VeryEarly}, width(width) {}

    void Light(Status status) {
        sprites = SpritesFor(status);
        InvalidateMesh();
    }

    /// Where a share of the toss's height lies, from the bottom of the bar.
    float HeightAt(float share) const {
        // The caps take no share: with caps 10 high on a bar of 200, share 0 lies at 10, 0.5 at
        // 100 and 1 at 190.
        return std::lerp(sprites.BottomCap.Rect.height, Transform().Size().y - sprites.TopCap.Rect.height, share);
    }

private:
    void FillMesh(Engine::Mesh& mesh) override {
        const Engine::Rect area = Transform().Rectangle();
        float top = 0;
        // `top` is the height reached so far. Each call fills the gap from there to `y`, so the
        // pieces must come from bottom to top.
        const auto stackUpTo = [&](float y, const Sprite& sprite) {
            AddSpriteQuad(mesh, {area.x, area.y + top, area.width, y - top}, sprite, TextureBaseSize(), Tint());
            top = y;
        };

        stackUpTo(HeightAt(0), sprites.BottomCap);
        float share = 0;
        for (std::size_t band = 0; band < sprites.Joins.size(); ++band) {
            share += shares[band];
            const float halfJoin = sprites.Joins[band].Rect.height / 2;
            // With a border at 100 and a join 8 high, the fill ends at 96 and the join runs to
            // 104, where the next fill begins.
            stackUpTo(HeightAt(share) - halfJoin, sprites.Fills[band]);
            stackUpTo(HeightAt(share) + halfJoin, sprites.Joins[band]);
        }
        // Shares that add up to 1 bring this to the underside of the top cap, which then ends at
        // the bar's upper edge.
        stackUpTo(HeightAt(share + shares.back()), sprites.Fills.back());
        stackUpTo(top + sprites.TopCap.Rect.height, sprites.TopCap);
    }

    void OnRectangleChanged() override {
        QdGraphic::OnRectangleChanged();
        // Holds the width given at creation while the height may change. Once the width is right
        // nothing is set, so the call cannot keep setting itself off.
        if (const Engine::Vector2 size = Transform().SizeDelta(); size.x != width) {
            Transform().SetSizeDelta({width, size.y});
        }
    }

    std::array<float, 4> shares; ///< From bottom to top.
    float width;
    BarSprites sprites = SpritesFor(Status::None);
};

Ref<ServeTimingMeter> ServeTimingMeter::Create(const CreateArgs& args) {
    auto meter = Control::Create<ServeTimingMeter>(args.Control);
    const auto material = meter->CreateMaterial(ShaderStore::AlphaSelfIllum(), args.Texture);

    meter->renderer = meter->AddGraphic<Renderer>(material, false, args.Timings, meter->Width());
    meter->pointer =
        Image::Create({.Control = {.Parent = meter, .Layout = BottomRight().Pivot_MiddleRight().Offset(2, 7), .Name = "pointer"},
                       .Material = material,
                       .Sprite = Atlases::Match::Instance.ServeMeter_Pointer()});
    return meter;
}

void ServeTimingMeter::UpdateTiming(const Game::ServeShotTiming& timing, float posYNorm) {
    // Lighting invalidates the mesh, so an unchanged status skips it.
    if (timing.Status != shownStatus) {
        shownStatus = timing.Status;
        renderer->Light(shownStatus);
    }

    pointer->SetAnchoredPosY(renderer->HeightAt(posYNorm));
    pointer->SetEnabled(!timing.IsNone());
}

// `shownStatus` keeps its value, so after `Perfect` and a clear, another `Perfect` lights nothing.
void ServeTimingMeter::Clear() {
    renderer->Light(Status::None);
}

void ServeTimingMeter::HidePointer() {
    pointer->Disable();
}

} // namespace Quandrel::Games::Vtx
