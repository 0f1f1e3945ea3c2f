/*
 * Builds a table, court barriers and a bat from scaled primitives. The factories hand Block
 * descriptions to Add, which makes one child prop with a material of its own for each and returns
 * the material for further changes, as the net needs.
 */
#include "Presentation/Game/Scene/BlockProps.h"

#include "Engine/Graphics/MeshGraphic.h"
#include "Engine/Graphics/Primitives.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"
#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

namespace Quandrel::Games::Vtx {

namespace {

using enum Engine::PrimitiveShape;

struct Block {
    std::string Name;
    Engine::PrimitiveShape Shape;
    Engine::Vector3 Position;
    Engine::Vector3 Scale;
    std::string_view Color;
    std::optional<float> Alpha{}; ///< Without one the block is opaque.
    float Pitch = 0;
};

Ref<QdMaterial> Add(const Ref<Prop>& parent, const Block& block) {
    const auto material =
        QdMaterial::Create(parent, block.Alpha ? ShaderStore::ColorConstant_MultFAlpha() : ShaderStore::ColorConstant());
    material->SetColor(ShaderProps::Color, QdColor::FromHex(block.Color))->SetFloat(ShaderProps::Alpha, block.Alpha.value_or(1));

    const auto part =
        Prop::Create<EmptyProp>({.Name = block.Name, .Parent = parent, .LocalScale = block.Scale, .LocalPos = block.Position});
    part->SetLocalRotEuler({block.Pitch, 0, 0});
    part->AddComponent<Engine::MeshGraphic>(Engine::PrimitiveMesh(block.Shape), material->Material());
    return material;
}

// Sits at the parent's origin, so blocks under a holder use the same coordinates as those added to
// the parent directly.
Ref<Prop> AddHolder(const Ref<Prop>& parent, std::string name) {
    return EmptyProp::Create({.Name = std::move(name), .Parent = parent, .LocalPos = {{0, 0, 0}}});
}

} // namespace

Ref<Table_Proto> Table_Proto::Create(const CreateArgs& args) {
    const auto table = Prop::Create<Table_Proto>(args);
    // Centred half its thickness down, which puts the upper face exactly at the origin's height.
    Add(table, {"top", Cube, {0, -0.005f, 0}, {1.525f, 0.01f, 2.74f}, "1C86BF"});

    const auto lines = AddHolder(table, "lines");
    // A plane of scale 1 is ten units across, so planes take a tenth of a cube's figures: 0.274
    // spans the 2.74 table. The east line is 0.03 wide and centred at 0.7475, so its outer edge
    // meets the table's at 0.7625. The 0.0001 lift keeps the lines from fighting with the top for
    // depth.
    Add(lines, {"centre", Plane, {0, 0.0001f, 0}, {0.001f, 1, 0.274f}, "FF"});
    Add(lines, {"north", Plane, {0, 0.0001f, 1.355f}, {0.1525f, 1, 0.003f}, "FF"});
    Add(lines, {"south", Plane, {0, 0.0001f, -1.355f}, {0.1525f, 1, 0.003f}, "FF"});
    Add(lines, {"east", Plane, {0.7475f, 0.0001f, 0}, {0.003f, 1, 0.274f}, "FF"});
    Add(lines, {"west", Plane, {-0.7475f, 0.0001f, 0}, {0.003f, 1, 0.274f}, "FF"});
    Add(table, {"sides", Cube, {0, -0.025f, 0}, {1.525f, 0.03f, 2.74f}, "104A69"});

    const auto legs = AddHolder(table, "legs");
    for (int i = 0; i < 4; ++i) {
        // The lowest bit of i picks the x side, and the halves of the range pick the z side. Legs
        // reach from -0.04, the underside of the sides, down to -0.76.
        const Engine::Vector3 position{i % 2 == 0 ? -0.6625f : 0.6625f, -0.4f, i < 2 ? -1.27f : 1.27f};
        Add(legs, {"leg" + std::to_string(i), Cube, position, {0.04f, 0.72f, 0.04f}, "191F22", 1});
    }

    Add(table, {"shadow", Plane, {0, -0.759f, 0}, {0.1525f, 0, 0.274f}, "24", 0.2f});
    // Queued just before the ball's 3000, so the ball is drawn after the translucent net.
    Add(table, {"net", Cube, {0, NetHeight / 2, 0.0025f}, {NetWidth, NetHeight, 0.005f}, "191F22", 0.7f})->SetRenderQueue(2999);
    return table;
}

Ref<Barriers> Barriers::Create(const CreateArgs& args) {
    const auto barriers = Prop::Create<Barriers>(args);
    // Inner faces lie at 7 along z and 3.5 along x. The walls stop 0.4 short of each corner, which
    // leaves the corners open.
    Add(barriers, {"north", Cube, {0, 0.25f, 7.05f}, {6.2f, 0.5f, 0.1f}, "662B6D"});
    Add(barriers, {"south", Cube, {0, 0.25f, -7.05f}, {6.2f, 0.5f, 0.1f}, "662B6D"});
    Add(barriers, {"east", Cube, {3.55f, 0.25f, 0}, {0.1f, 0.5f, 13.2f}, "662B6D"});
    Add(barriers, {"west", Cube, {-3.55f, 0.25f, 0}, {0.1f, 0.5f, 13.2f}, "662B6D"});
    return barriers;
}

Ref<Bat> Bat::Create(const CreateArgs& args) {
    // Serves as both the discs' height scale and their offset from the middle, so the two faces
    // stay mirrored when it changes.
    constexpr float Rubber = 0.25f * 0.0025f;

    const auto bat = Prop::Create<Bat>(args);
    // The pitch of 90 turns the cylinder's axis from y to z, so the disc faces forward.
    Add(bat, {"Back", Cylinder, {0, 0, -Rubber}, {0.16f, Rubber, 0.16f}, "15", std::nullopt, 90});
    Add(bat, {"Front", Cylinder, {0, 0, Rubber}, {0.16f, Rubber, 0.16f}, "BF0909", std::nullopt, 90});
    Add(bat, {"Handle", Cylinder, {0, -0.127f, 0}, {0.025f, 0.06f, 0.01f}, "813A01"});
    return bat;
}

QdVector3 Bat::Position() const {
    return ToQdVector3(LocalPos());
}

QdVector3 Bat::RotationEuler() const {
    return ToQdVector3(LocalRotEuler());
}

} // namespace Quandrel::Games::Vtx
