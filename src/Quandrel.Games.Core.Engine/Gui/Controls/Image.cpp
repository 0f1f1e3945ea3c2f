/*
 * Draws a sprite or a whole texture as one quad, of which a part can be hidden from the sides or
 * the top. `Image` sets up material, alpha and size, and passes sprites and fractions on to its
 * renderer. The renderer keeps the UVs of the whole picture beside those in use: a fraction moves
 * the latter between the former, and the mesh is filled from the result. The sprite must therefore
 * be shown before a fraction is applied.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/Image.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core.Engine/Geometry/TrianglesWinder.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/MeshBuilders.h"
#include "Quandrel.Games.Core.Engine/Rendering/UvBuilder.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace Quandrel::Games {

using Engine::Vector2;

class Image::ImageRenderer final : public QdMaskableGraphic {
public:
    explicit ImageRenderer(const CreateArgs& args)
        : conceal(args.Conceal), reveal(args.Reveal), isFlipped(args.Flip), isFlopped(args.Flop), uvs1(args.UVs1) {}

    Vector2 Revealed() const { return reveal; }

    void Show(const std::optional<Sprite>& sprite) {
        // Without a sprite the quad takes in the whole texture.
        originalUvs = sprite ? UvBuilder::Build(sprite->Rect, TextureBaseSize(), isFlipped, isFlopped)
                             : UvBuilder::Quad(isFlipped, isFlopped);
        // Starts from the whole picture, which undoes any cut made in the UVs so far.
        uvs0 = originalUvs;
        InvalidateMesh();
    }

    void RevealX(float fraction) {
        WarnIfFlipped("RevealX");
        // Mirroring puts the sprite's own right edge on the quad's left corners, so those are the
        // ones to move.
        MoveSide(isFlopped ? Left : Right, reveal.x, fraction);
    }

    void ConcealX(float fraction) {
        WarnIfFlipped("ConcealX");
        MoveSide(isFlopped ? Right : Left, conceal.x, fraction);
    }

    void RevealY(float fraction) {
        WarnIfFlipped("RevealY");
        // Runs from the bottom corner's v to the top's. Just the two top corners get the result,
        // so the picture is cut from above.
        const float v = std::lerp(originalUvs[Left].y, originalUvs[Top].y, fraction);
        Change({{reveal.y, fraction}, {uvs0[Top + Left].y, v}, {uvs0[Top + Right].y, v}});
    }

private:
    // A corner's index is the sum of these.
    static constexpr std::size_t Left = 0, Right = 1, Top = 2;

    void FillMesh(Engine::Mesh& mesh) override {
        static const auto triangles = TrianglesWinder::Clockwise(2, 2);
        // With a size of (200, 50), a quarter concealed and three quarters revealed in x, the quad
        // is 100 by 50.
        const auto corners = VerticesBuilder::BuildQuad((reveal - conceal) * Transform().Size(), -Transform().Pivot());
        QdGraphicRenderer::PopulateMesh(mesh, corners, triangles, uvs0, Tint(), uvs1);
    }

    bool RecolourMesh(Engine::Mesh& mesh) override { return RecolourInTint(mesh); }

    void WarnIfFlipped(std::string_view operation) const {
        // This warns and no more; the caller carries on with the operation.
        if (isFlipped) {
            QdLog::Warning(fmt::format("We have not yet implemented {} for isFlipped.", operation));
        }
    }

    /// The fraction counts from the sprite's own left edge, wherever mirroring has put it.
    void MoveSide(std::size_t side, float& kept, float fraction) {
        // For a sprite whose own edges lie at u 0.2 and 0.6, a fraction of 0.25 gives 0.3, whether
        // it is mirrored or not.
        const float u = std::lerp(originalUvs[isFlopped ? Right : Left].x, originalUvs[isFlopped ? Left : Right].x, fraction);
        Change({{kept, fraction}, {uvs0[side].x, u}, {uvs0[Top + side].x, u}});
    }

    /// Writes each value to its place, and has the mesh filled anew only if one of them differs, bit for bit, from what was
    /// there: a bar that is told its share in every frame is filled again only when the share moves.
    void Change(std::initializer_list<std::pair<float&, float>> writes) {
        bool changed = false;
        for (const auto& [place, value] : writes) {
            // Compared as bits, a NaN equals itself and does not cause a refill in every frame.
            // `|=` does not cut the loop short, so later places are still written after a change
            // is found.
            changed |= std::bit_cast<std::uint32_t>(std::exchange(place, value)) != std::bit_cast<std::uint32_t>(value);
        }
        if (changed) {
            InvalidateMesh();
        }
    }

    Vector2 conceal;
    Vector2 reveal;
    bool isFlipped;
    bool isFlopped;
    // The corners of the whole picture, which `Show` alone sets; `uvs0` holds the corners as cut.
    std::array<Vector2, 4> originalUvs{};
    std::array<Vector2, 4> uvs0{};
    std::vector<Vector2> uvs1;
};

void Image::BuildImage(const CreateArgs& args) {
    renderer = AddGraphic<ImageRenderer>(args.Material ? args.Material : CreateMaterial(args.Shader, args.Texture),
                                         args.Interactable, args);
    renderer->Show(args.Sprite);
    // Comes before `SetAlpha`, which would otherwise write to the material and fade the others
    // that share it.
    if (args.FadesAlone) {
        FadeAlone();
    }
    if (args.FadesAlone || !args.Material) {
        SetAlpha(args.Alpha);
    }
    ChooseSize(args);

    // The renderer has had these fractions since its construction, but `Show` gave it the UVs of
    // the whole picture. The calls below cut the UVs to match; a picture shown whole needs none of
    // them.
    if (args.Conceal != Vector2(0, 0)) {
        ConcealX(args.Conceal.x);
    }
    if (args.Reveal.x < 1) {
        RevealX(args.Reveal.x);
    }
    if (args.Reveal.y < 1) {
        RevealY(args.Reveal.y);
    }
}

void Image::ChooseSize(const CreateArgs& args) {
    const Layout layout = args.Control.LayoutOrDefault();
    const Ref<QdTexture> texture = Material()->MainTexture();
    const Vector2 pictureSize = args.Sprite ? args.Sprite->Rect.Size() : texture ? texture->BaseSize() : Vector2();
    const Vector2 size = args.Size.value_or(pictureSize);

    if (!layout.Anchor.IsStretched()) {
        // A layout's own size gives way to a given size or a sprite, but not to a bare texture.
        // With a layout of 100 by 20, a 64 by 64 texture is drawn at 100 by 20, while a 32 by 32
        // sprite makes the control 32 by 32.
        if (args.Size || args.Sprite || !layout.SizeDelta) {
            SetSizeDelta(size);
        }
    } else if (layout.Anchor.IsStretchedHorizontally() && !layout.Height()) {
        SetHeight(size.y);
    } else if (layout.Anchor.IsStretchedVertically() && !layout.Width()) {
        SetWidth(size.x);
    }
}

void Image::SetSprite(const Sprite& sprite) {
    renderer->Show(sprite);
}

Vector2 Image::Revealed() const {
    return renderer->Revealed();
}

void Image::RevealX(float fraction) {
    renderer->RevealX(fraction);
}

void Image::RevealY(float fraction) {
    renderer->RevealY(fraction);
}

void Image::ConcealX(float fraction) {
    renderer->ConcealX(fraction);
}

} // namespace Quandrel::Games
