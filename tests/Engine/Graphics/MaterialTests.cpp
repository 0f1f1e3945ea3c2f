#include "Engine/Graphics/Material.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Quandrel::Engine {
namespace {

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
             other.SetTextureOffset(PropertyId::MainTexture(), {0.5f, 0});
         },
         false},
    };
    for (const DrawsLikeCase& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        const Ref<Material> one = Make<Material>(&Plain());
        const Ref<Material> other = Make<Material>(testCase.OtherShader);
        testCase.Set(*one, *other);
        EXPECT_EQ(one->DrawsLike(*other), testCase.DrawsLike);
        EXPECT_EQ(other->DrawsLike(*one), testCase.DrawsLike);
        EXPECT_TRUE(one->DrawsLike(*one));
    }
}

} // namespace
} // namespace Quandrel::Engine
