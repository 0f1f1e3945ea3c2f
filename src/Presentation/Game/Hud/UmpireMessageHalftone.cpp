/*
 * Draws the band as one mesh of three quads and animates it by scale alone. CreateBehind chooses
 * the size and sprites for a message and passes them to Create, which adds the renderer that fills
 * the mesh from the control's rectangle. Open and Collapse then change the horizontal scale and
 * leave that size as it is.
 */
#include "Presentation/Game/Hud/UmpireMessageHalftone.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Game/Hud/SpriteMesh.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

namespace {

class UmpireMessageHalftoneRenderer final : public QdGraphic {
public:
    explicit UmpireMessageHalftoneRenderer(const Image3PatchSprites& sprites) : sprites(sprites) {}

private:
    void FillMesh(Engine::Mesh& mesh) override {
        const Engine::Rect whole = sprites.Left.Rect;
        // The width is at least two caps, so the middle's width can't go negative, and the height
        // is at most the cap's. With caps 100 wide, a width of 550 leaves 350 for the middle,
        // while 150 is raised to 200 and leaves none.
        const Engine::Vector2 size{std::max(Transform().Size().x, 2 * whole.width), std::min(Transform().Size().y, whole.height)};
        const Engine::Vector2 origin = -Transform().Pivot() * size;
        const Sprite cap(whole.x, whole.y + whole.height - size.y, whole.width, size.y);

        const auto add = [&](float x, float width, const Sprite& sprite, bool flop) {
            AddSpriteQuad(mesh, {origin.x + x, origin.y, width, size.y}, sprite, TextureBaseSize(), Tint(), flop);
        };
        add(0, whole.width, cap, false);
        add(whole.width, size.x - 2 * whole.width, sprites.Center, false);
        add(size.x - whole.width, whole.width, cap, true);
    }

    Image3PatchSprites sprites;
};

} // namespace

Ref<UmpireMessageHalftone> UmpireMessageHalftone::Create(const CreateArgs& args) {
    auto halftone = Control::Create<UmpireMessageHalftone>(args.Control);
    halftone->SetSizeDelta({args.Width, args.Height});
    halftone->AddGraphic<UmpireMessageHalftoneRenderer>(args.Material, false, args.Sprites);
    return halftone;
}

Ref<UmpireMessageHalftone> UmpireMessageHalftone::CreateBehind(const Ref<Control>& message, float contentHeight,
                                                               Ref<QdMaterial> material) {
    const auto& atlas = Atlases::Match::Instance;
    return Create({.Control = {.Parent = message, .Name = "imgHalftone", .SiblingIndex = 0},
                   .Height = std::min(atlas.UmpireMessaging_Halftone_Large().Rect.height, contentHeight - 12),
                   .Material = std::move(material),
                   .Sprites = atlas.UmpireMessaging_Halftone(),
                   .Width = 550});
}

// Starts from whatever scale the control has, so the band must be folded beforehand to be seen
// opening. Full width comes 0.4 seconds after the call, and the drift follows from there: 550
// grows to 825 over ten seconds.
void UmpireMessageHalftone::Open(bool withDrift) {
    ScaleTo(0.2f, {.x = 1}, {.Delay = 0.2f, .Easing = Ease::OutQuad}).Then([this, withDrift] {
        if (withDrift) {
            ScaleTo(10, {.x = 1.5f});
        }
    });
}

IPromise<> UmpireMessageHalftone::Collapse() {
    return ScaleTo(0.13f, {.x = 0}, {.Easing = Ease::InSext});
}

} // namespace Quandrel::Games::Vtx
