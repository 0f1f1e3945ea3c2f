/*
 * Checks who keeps textures and materials alive, what happens when they end, and how sprites map
 * to texture coordinates. A texture lives while a scope or a material holds it, and its disposal
 * drops the pixels. The loader hands out the same texture for a name as long as it lives, and
 * loads afresh afterwards. The log is captured because misuse and missing resources are reported
 * there, so an empty log is part of several results.
 */
#include "Engine/Platform/Resources.h"
#include "Engine/Support/TemporaryResources.h"
#include "Quandrel.Core/Support/AllocatedBytes.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Games.Core.Engine/Rendering/DeconstructTextures.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"
#include "Quandrel.Games.Core.Engine/Rendering/TextureLoader.h"
#include "Quandrel.Games.Core.Engine/Rendering/UvBuilder.h"

#include <gmock/gmock.h>

namespace Quandrel::Games {
namespace {

using Engine::Vector2;
using testing::ElementsAre;

class MaterialAndTextureTest : public testing::Test {
protected:
    // Four by two pixels of four bytes each make the 32 bytes.
    MaterialAndTextureTest() { resources.AddPicture("Ball", {4, 2, std::vector<std::uint8_t>(32)}); }
    ~MaterialAndTextureTest() override {
        // Ends the holds first and then drains, so that objects released by the scope are gone
        // before the next test.
        scope->Dispose();
        Object::Drain();
    }

    static Ref<QdTexture> NewTexture() { return Make<QdTexture>(Engine::Texture::Solid("", Engine::Color::White), 1); }

    Engine::TemporaryResources resources;
    Testing::LogCapture log;
    LocalScope scope;
    Ref<TextureLoader> loader = Make<TextureLoader>(scope);
};

TEST_F(MaterialAndTextureTest, TextureIsSharedUntilItsLastHoldEnds) {
    const auto texture = loader->LoadEngineResource("Ball", 2);
    EXPECT_EQ(texture->BaseSize(), Vector2(2, 1));
    // The name alone decides: asking with density 1 still returns the texture loaded with density
    // 2, whose base size is (2, 1).
    EXPECT_EQ(loader->LoadEngineResource("Ball", 1), texture);

    const LocalScope first;
    const LocalScope second;
    texture->Retain(first);
    texture->Retain(second);

    first->Dispose();
    EXPECT_FALSE(texture->IsDisposed());
    second->Dispose();
    EXPECT_TRUE(texture->IsDisposed());
    EXPECT_FALSE(texture->Texture());
    // A disposed texture must not be handed out again.
    EXPECT_NE(loader->LoadEngineResource("Ball", 2), texture);

    // One release too many is logged and does not throw.
    texture->Release();
    EXPECT_THAT(log.Messages(), ElementsAre("Assertion failed: Attempting to Release a Disposed Resource: 'Ball'"));
}

TEST_F(MaterialAndTextureTest, TextureThatNothingRefersToGoesWithItsPixelsAndIsLoadedAnew) {
    Weak<QdTexture> unheld;
    Weak<Engine::Texture> pixels;
    {
        const Ref<QdTexture> texture = loader->LoadEngineResource("Ball", 2);
        unheld = texture;
        pixels = texture->Texture();
    }
    EXPECT_FALSE(unheld.Lock());
    EXPECT_FALSE(pixels.Lock());

    const auto again = loader->LoadEngineResource("Ball", 2);
    EXPECT_FALSE(again->IsDisposed());
    EXPECT_EQ(again->BaseSize(), Vector2(2, 1));
    EXPECT_EQ(loader->LoadEngineResource("Ball", 2), again);
}

TEST_F(MaterialAndTextureTest, MissingResourcesWarnAndFallBack) {
    // Each failed load gives a separate fallback texture, so the two differ and the warning
    // appears twice. A missing shader gives null instead.
    EXPECT_NE(loader->LoadEngineResource("Nothing", 1), loader->LoadEngineResource("Nothing", 1));
    EXPECT_EQ(ShaderStore::Item("Nothing"), nullptr);

    const std::string missingTexture = "Unable to find Engine Resource Texture at path: Nothing";
    EXPECT_THAT(log.Messages(),
                ElementsAre(missingTexture, missingTexture, "Unable to load Shader from Resource: 'Shaders/Nothing'"));
}

TEST_F(MaterialAndTextureTest, MaterialReleasesEveryTextureItWasGiven) {
    const std::vector textures{NewTexture(), NewTexture(), NewTexture()};
    // Takes the first two textures; the third becomes the mask below.
    const auto [replaced, current] = Deconstruct<2>(textures);
    const LocalScope owner;
    const auto material = QdMaterial::Create(owner, ShaderStore::AlphaSelfIllum(), replaced);
    material->SetMainTexture(current)->SetTexture(ShaderProps::MaskTex, textures[2])->Retain(scope);
    EXPECT_EQ(material->Material()->MainTexture(), current->Texture().Get());

    // The material ends with its owner even though the other scope still holds it. The texture
    // that was replaced has to go as well, not just the two in use.
    owner->Dispose();

    EXPECT_TRUE(material->IsDisposed());
    EXPECT_TRUE(std::ranges::all_of(textures, &QdTexture::IsDisposed));
    // Calls on a disposed material must pass quietly, and so must the end of the hold that is
    // left.
    material->SetFloat(ShaderProps::Alpha, 0)->SetMainTexture(NewTexture());
    scope->Dispose();
    EXPECT_THAT(log.Messages(), testing::IsEmpty());
}

TEST_F(MaterialAndTextureTest, AHoldOnATextureOrMaterialTakesNoRoomOfItsOwnAndEachOneIsLetGo) {
    const auto texture = NewTexture();
    texture->Retain(scope);
    const auto material = QdMaterial::Create(scope, ShaderStore::AlphaSelfIllum());
    const LocalScope user;
    // Without this the scope's own first allocation would be counted against the holds.
    user->Join([] {}); // the room for the scope's first members

    const std::size_t allocated = Testing::AllocatedBytes();
    texture->Retain(user);
    // A second hold by the same scope counts separately. If just one of the two were let go, the
    // texture would outlive both scopes and fail the check below.
    texture->Retain(user);
    material->Retain(user);
    EXPECT_EQ(Testing::AllocatedBytes(), allocated);

    user->Dispose();
    EXPECT_FALSE(texture->IsDisposed());
    EXPECT_FALSE(material->IsDisposed());
    scope->Dispose();
    EXPECT_TRUE(texture->IsDisposed());
    EXPECT_TRUE(material->IsDisposed());
    EXPECT_THAT(log.Messages(), testing::IsEmpty());
}

TEST_F(MaterialAndTextureTest, CloneStartsEqualAndThenGoesItsOwnWay) {
    const auto source = QdMaterial::Create(scope, ShaderStore::AlphaSelfIllum_MultFAlpha(), NewTexture(), "Panel");
    EXPECT_EQ(source->GetFloat(ShaderProps::Alpha), 1);
    EXPECT_EQ(source->GetColor(ShaderProps::Color), Engine::Color::White);
    source->SetFloat(ShaderProps::Alpha, 0.5f)->SetRenderQueue(2998);

    // Copies the values of this moment, so the later change to 0.25 does not reach the clone,
    // which keeps 0.5. Without a scope of its own the clone ends with that of its source.
    const auto clone = source->Clone();
    source->SetFloat(ShaderProps::Alpha, 0.25f);

    EXPECT_EQ(clone->Material()->Name(), "Panel.Clone");
    EXPECT_EQ(clone->GetFloat(ShaderProps::Alpha), 0.5f);
    EXPECT_EQ(clone->RenderQueue(), 2998);
    EXPECT_EQ(clone->MainTexture(), source->MainTexture());
    scope->Dispose();
    EXPECT_TRUE(clone->IsDisposed());
}

TEST_F(MaterialAndTextureTest, CloneHoldsTheTexturesItShowsUntilItsOwnDisposal) {
    const auto main = NewTexture();
    const auto mask = NewTexture();
    // Two scopes let the source end first, while the clone goes on showing the same textures.
    const LocalScope sourceScope;
    const LocalScope cloneScope;
    const auto source = QdMaterial::Create(sourceScope, ShaderStore::AlphaSelfIllum(), main);
    source->SetTexture(ShaderProps::MaskTex, mask)->SetTextureOffset(ShaderProps::MaskTex, {0.5f, 0});
    const auto clone = source->Clone(cloneScope);

    sourceScope->Dispose();
    // The clone has its own hold on both the main texture and the mask; a mere copy of the
    // references would leave it with disposed textures.
    EXPECT_FALSE(main->IsDisposed());
    EXPECT_FALSE(mask->IsDisposed());
    EXPECT_EQ(clone->Material()->MainTexture(), main->Texture().Get());
    EXPECT_EQ(clone->Material()->FindTexture(ShaderProps::MaskTex)->Offset, Vector2(0.5f, 0));

    cloneScope->Dispose();
    EXPECT_TRUE(main->IsDisposed());
    EXPECT_TRUE(mask->IsDisposed());
    EXPECT_THAT(log.Messages(), testing::IsEmpty());
}

TEST(UvBuilderTest, CountsSpritesFromTheTopAndMirrors) {
    // A sprite 25 high at the top of 100 covers 0.75 to 1, since texture coordinates count from
    // the bottom. In Quad the first flag mirrors top and bottom, the second left and right.
    EXPECT_THAT(UvBuilder::Build({0, 0, 50, 25}, {100, 100}),
                ElementsAre(Vector2(0, 0.75), Vector2(0.5, 0.75), Vector2(0, 1), Vector2(0.5, 1)));
    EXPECT_THAT(UvBuilder::Quad(true, false), ElementsAre(Vector2(0, 1), Vector2(1, 1), Vector2(0, 0), Vector2(1, 0)));
    EXPECT_THAT(UvBuilder::Quad(false, true), ElementsAre(Vector2(1, 0), Vector2(0, 0), Vector2(1, 1), Vector2(0, 1)));
}

} // namespace
} // namespace Quandrel::Games
