/*
 * Checks when two materials count as drawing alike, when a material's version and fingerprint
 * change, and when two property ids are equal. The material tests are tables: each case makes
 * fresh materials, lets a callback alter them and compares the outcome with the flag in its row,
 * so no case depends on what an earlier one set. Textures are shared by the rows and captured by
 * reference, so they are declared ahead of the table.
 */
#include "Engine/Graphics/Material.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace Quandrel::Engine {
namespace {

// Static, so each call gives the same address and two materials made from it share one shader. Its
// default of 0.5 for _Glow is what the cases below set again or move away from.
const Shader& Plain() {
    static const Shader shader{.Name = "Plain", .Defaults = {{PropertyId("_Glow"), Vector4(0.5f)}}};
    return shader;
}

const Shader& Other() {
    static const Shader shader{.Name = "Other"};
    return shader;
}

struct DrawsLikeCase {
    std::string Name;
    const Shader* OtherShader;
    std::function<void(Material&, Material&)> Set;
    bool DrawsLike;
};

TEST(MaterialTest, DrawsLikeAnotherOnlyWithTheSameShaderAndWhatItsValuesAndTexturesCome) {
    const Ref<Texture> texture = Texture::Solid("white", Color::White);
    const Ref<Texture> another = Texture::Solid("black", Color::Black);
    const std::vector<DrawsLikeCase> cases = {
        {"nothing set", &Plain(), [](Material&, Material&) {}, true},
        {"another shader", &Other(), [](Material&, Material&) {}, false},
        {"another shader, same values", &Other(),
         [](Material& one, Material& other) {
             // Both values agree here, so the shader alone must make the two differ.
             one.SetFloat("_Alpha", 0.5f);
             other.SetFloat("_Alpha", 0.5f);
         },
         false},
        {"same values", &Plain(),
         [](Material& one, Material& other) {
             one.SetFloat("_Alpha", 0.5f);
             other.SetFloat("_Alpha", 0.5f);
         },
         true},
        {"a value set to what it is anyway", &Plain(), [](Material& one, Material&) { one.SetFloat("_Glow", 0.5f); }, true},
        {"a value set away from what it is anyway", &Plain(), [](Material&, Material& other) { other.SetFloat("_Glow", 1); },
         false},
        {"the same values set in another order", &Plain(),
         [](Material& one, Material& other) {
             one.SetFloat("_Alpha", 0.5f);
             one.SetColor("_Color", Color{1, 0, 0, 1});
             other.SetColor("_Color", Color{1, 0, 0, 1});
             other.SetFloat("_Alpha", 0.5f);
         },
         true},
        {"the same texture", &Plain(),
         [&](Material& one, Material& other) {
             one.SetMainTexture(texture);
             other.SetMainTexture(texture);
         },
         true},
        {"another texture", &Plain(),
         [&](Material& one, Material& other) {
             one.SetMainTexture(texture);
             other.SetMainTexture(another);
         },
         false},
        {"a texture on one only", &Plain(), [&](Material& one, Material&) { one.SetMainTexture(texture); }, false},
        {"a slot emptied on one only", &Plain(), [](Material& one, Material&) { one.SetMainTexture(nullptr); }, true},
        {"the same texture moved", &Plain(),
         [&](Material& one, Material& other) {
             one.SetMainTexture(texture);
             other.SetMainTexture(texture);
             // Both hold the same texture, so only the offset can tell them apart.
             other.SetTextureOffset(PropertyId::MainTexture(), {0.5f, 0});
         },
         false},
    };
    for (const DrawsLikeCase& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        const Ref<Material> one = Make<Material>(&Plain());
        const Ref<Material> other = Make<Material>(testCase.OtherShader);
        testCase.Set(*one, *other);
        // Asked both ways, since many cases alter one material only: a difference must be noticed
        // from either side.
        EXPECT_EQ(one->DrawsLike(*other), testCase.DrawsLike);
        EXPECT_EQ(other->DrawsLike(*one), testCase.DrawsLike);
        EXPECT_TRUE(one->DrawsLike(*one));
    }
}

struct ChangeCase {
    std::string Name;
    std::function<void(Material&)> Change;
    // Whether the change must move the version and the fingerprint; the two are expected to agree
    // in each case.
    bool Moves;
};

TEST(MaterialTest, ItsVersionMovesWithEveryChangeToWhatItDrawsWithAndIsNeverAnotherMaterials) {
    const Ref<Texture> texture = Texture::Solid("white", Color::White);
    const Ref<Texture> black = Texture::Solid("black", Color::Black);
    const Ref<Material> source = Make<Material>(&Other());
    // The same value that the first case sets, and part of what CopyFrom brings over; in both
    // cases the material's version must still differ from this one's.
    source->SetFloat("_Alpha", 0.25f);
    const std::vector<ChangeCase> cases = {
        {"a value", [](Material& material) { material.SetFloat("_Alpha", 0.25f); }, true},
        {"a value set as it was", [](Material& material) { material.SetFloat("_Glow", 0.75f); }, false},
        {"another shader", [](Material& material) { material.SetShader(&Other()); }, true},
        {"the same shader", [](Material& material) { material.SetShader(&Plain()); }, false},
        {"a queue", [](Material& material) { material.SetRenderQueue(3000); }, true},
        {"the same queue", [](Material& material) { material.SetRenderQueue(2000); }, false},
        {"a texture", [&](Material& material) { material.SetMainTexture(texture); }, true},
        {"the same texture", [&](Material& material) { material.SetMainTexture(black); }, false},
        {"a texture's offset", [](Material& material) { material.SetTextureOffset(PropertyId::MainTexture(), {0.5f, 0}); }, true},
        {"the same offset", [](Material& material) { material.SetTextureOffset(PropertyId::MainTexture(), {0.5f, 1}); }, false},
        {"a texture's tiling", [](Material& material) { material.SetTextureTiling(PropertyId::MainTexture(), {2, 2}); }, true},
        {"no textures", [](Material& material) { material.ClearTextures(); }, true},
        {"another's all", [&](Material& material) { material.CopyFrom(*source); }, true},
        {"a name", [](Material& material) { material.SetName("renamed"); }, false},
    };
    for (const ChangeCase& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        const Ref<Material> material = Make<Material>(&Plain());
        // The state that the unchanged cases set again: 0.75, queue 2000, the black texture and
        // the offset {0.5, 1}. A new value here needs the same value in its case, or that case
        // becomes a real change. The texture also gives ClearTextures something to remove.
        material->SetFloat("_Glow", 0.75f);
        material->SetRenderQueue(2000);
        material->SetMainTexture(black);
        material->SetTextureOffset(PropertyId::MainTexture(), {0.5f, 1});
        // Read after the setup, so that only the case's own change is measured.
        const std::uint64_t before = material->Version();
        Fingerprint drawnBefore;
        material->AddTo(drawnBefore);

        testCase.Change(*material);
        // Begun afresh, so that its value compares with the first one's; adding to the same
        // fingerprint would mix both states.
        Fingerprint drawnAfter;
        material->AddTo(drawnAfter);
        EXPECT_EQ(material->Version() != before, testCase.Moves);
        EXPECT_EQ(drawnAfter.Value() != drawnBefore.Value(), testCase.Moves);
        // Holds even after CopyFrom has given this material the source's contents.
        EXPECT_NE(material->Version(), source->Version());
        EXPECT_LE(material->Version(), Material::LastVersion());
    }
}

TEST(PropertyIdTest, IsTheSameForTheSameNameHoweverItIsHeldAndOtherForAnyOtherName) {
    const std::string held = "_Tint";
    const std::string longer = "_Tint_Glow";
    EXPECT_EQ(PropertyId("_Tint"), PropertyId(held));
    // The view is the first 5 characters of _Tint_Glow with no terminator after them, so the id
    // must go by the view's length: reading on to the terminator would give _Tint_Glow.
    EXPECT_EQ(PropertyId("_Tint"), PropertyId(std::string_view(longer).substr(0, 5)));
    EXPECT_EQ(PropertyId("_Tint_Glow"), PropertyId(longer));
    EXPECT_EQ(PropertyId("_MainTex"), PropertyId::MainTexture());
    // Near misses: one character short, another case, a longer name, a trailing space and no
    // characters at all.
    for (const char* other : {"_Tin", "_tint", "_Tint_Glow", "_Tint ", ""}) {
        SCOPED_TRACE(other);
        EXPECT_NE(PropertyId("_Tint"), PropertyId(other));
    }
}

} // namespace
} // namespace Quandrel::Engine
