/*
 * Checks which shaders the resources declare and that preparing them ahead of drawing leaves the
 * picture as it was. The fixture steps frames until a preparation component reports that it is
 * done; the tests then draw quads and read pixels and errors back. Shader files are added through
 * a TemporaryResources local before they are looked up, and whether that happens before or after
 * preparing decides if the preparation can meet them.
 */
#include "Engine/Graphics/ShaderPreparation.h"
#include "Engine/Support/EngineTest.h"
#include "Engine/Support/Pictures.h"
#include "Engine/Support/TemporaryResources.h"

namespace Quandrel::Engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr Color Magenta{1, 0, 1};

/// Draws every frame, as a window does, which is when shaders are prepared.
class ShaderPreparationTest : public EngineTest {
protected:
    ShaderPreparationTest() : EngineTest(1, true) {}

    /// Returns the frames it took. Preparing takes at most a share of the time since it began, and empty frames are quick,
    /// so a device that compiles slowly needs many of them.
    int PrepareAll() {
        const auto preparation = SceneObject::Create("preparation")->AddComponent<ShaderPreparation>();
        int frames = 0;
        // The bound turns a preparation that never finishes into a failed expectation instead of
        // an endless loop. One that is done at once gives 0 frames.
        for (; !preparation->IsDone() && frames < 100000; ++frames) {
            Step();
        }
        EXPECT_TRUE(preparation->IsDone());
        return frames;
    }

    Ref<Graphic> AddQuad(const Rect& area, const Ref<Material>& material) {
        return AddObject(area)->AddComponent<QuadGraphic>(material);
    }
};

TEST_F(ShaderPreparationTest, TheResourcesDeclareEachShaderFileAndThePlainVariantsButNotTheEnginesParts) {
    const TemporaryResources resources;
    resources.Add("Shaders/Listed.glsl", "vec4 Shade() { return vec4(1.0); }\n");
    resources.Add("Shaders/Custom/OnTwoLines.glsl", "vec4 Shade()\n{\n    return vec4(1.0);\n}\n");
    resources.Add("Shaders/Custom/Notes.txt", "vec4 Shade() {}");
    // Declares Shade without a body, which is not enough to be listed.
    resources.Add("Shaders/Declaration.glsl", "vec4 Shade();\n");
    resources.Add("Shaders/Spaced.glsl", "vec4\tShade ( )\n\n{ return vec4(1.0); }\n");
    // Both lines hold "vec4 Shade" only as part of longer words, Shaded and ivec4, so neither
    // makes this a shader to list.
    resources.Add("Shaders/LongerNames.glsl", "vec4 Shaded() { return vec4(1.0); }\nivec4 Shade() { return ivec4(1); }\n");

    const std::vector<std::string> names = Shader::Declared();
    // A superset, so that further shaders among the resources do not break the test.
    EXPECT_THAT(names, testing::IsSupersetOf({"Listed", "Custom/OnTwoLines", "Spaced", "Custom/Circle", "Engine/Text",
                                              "AlphaSelfIllum", "VertexColored_MultFAlpha"}));
    for (const char* part : {"Plain", "Engine/Prelude", "Engine/Vertex", "Declaration", "LongerNames", "Custom/Notes"}) {
        EXPECT_THAT(names, Not(Contains(part)));
    }
    EXPECT_TRUE(std::ranges::is_sorted(names));
    for (const std::string& name : names) {
        EXPECT_NE(Shader::Find(name), nullptr) << name;
    }
}

TEST_F(ShaderPreparationTest, PreparingSpreadsOverFramesAndLeavesThePictureAndTheDrawingAsTheyWere) {
    const auto veil = ColorMaterial(Blue, "ColorConstant_MultFAlpha");
    veil->SetFloat("_Alpha", 0.5f);
    AddQuad({0, 0, 100, 100}, ColorMaterial(Red, "ColorConstant"));
    AddQuad({50, 0, 100, 100}, veil);
    Step();
    const Bitmap before = Capture();

    // More than one frame shows that the work was spread.
    EXPECT_GT(PrepareAll(), 1);
    EXPECT_EQ(Capture().Bytes, before.Bytes);

    // A prepared shader draws with the values of the material, not the defaults it was tried with.
    AddQuad({200, 200, 100, 100}, ColorMaterial(Green, "Custom/Circle"));
    // Set after preparing. The quads overlap from x 50 to 100, so at 1 the veil hides the red at x
    // 75 and pure blue is expected; at 0.5 red would still show through.
    veil->SetFloat("_Alpha", 1);
    const Bitmap picture = Capture();
    EXPECT_THAT(picture.At(75, 50), IsColor(Blue));
    EXPECT_THAT(picture.At(250, 250), IsColor(Green));
}

TEST_F(ShaderPreparationTest, AShaderFirstDrawnAfterAllArePreparedStillCompiles) {
    const TemporaryResources resources;
    Step();
    PrepareAll(); // and the device has let go of its compiler

    // Added only now, so the preparation above cannot have compiled it.
    resources.Add("Shaders/Late.glsl", "vec4 Shade() { return vec4(0.0, 1.0, 0.0, 1.0); }\n");
    AddQuad({0, 0, 10, 10}, Make<Material>(Shader::Find("Late")));
    EXPECT_THAT(Capture().At(5, 5), IsColor(Green));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(ShaderPreparationTest, AShaderThatDoesNotCompileIsReportedOnceAndDrawsMagenta) {
    const TemporaryResources resources;
    // Has a Shade with a body, so it is listed and prepared, but returns a name that is declared
    // nowhere.
    resources.Add("Shaders/Unfinished.glsl", "vec4 Shade() { return nonsense; }");
    Step();

    PrepareAll();
    // Exactly one message, and it is taken out here, so the check after drawing sees only new
    // errors.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nonsense")));

    AddQuad({0, 0, 10, 10}, Make<Material>(Shader::Find("Unfinished")));
    EXPECT_THAT(Capture().At(5, 5), IsColor(Magenta));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace Quandrel::Engine
