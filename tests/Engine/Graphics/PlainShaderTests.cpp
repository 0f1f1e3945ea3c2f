#include "Engine/Graphics/Bitmap.h"
#include "Engine/Support/EngineTest.h"
#include "Engine/Support/Pictures.h"
#include "Engine/Support/TemporaryResources.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {
namespace {

/// Each shader's cell as it was drawn when each had a program of its own, and the tiled one, the ball and the shot's signs
/// files of their own.
const std::filesystem::path DrawnBefore = "tests/Engine/Graphics/PlainShaders.png";

constexpr int CellSize = 24;
constexpr int Columns = 6;
constexpr int Rows = 4;

const char* const Shaders[] = {"AlphaSelfIllum",
                               "AlphaSelfIllum_LerpRF3F3",
                               "AlphaSelfIllum_Monochrome",
                               "AlphaSelfIllum_Monochrome_MultFAlpha",
                               "AlphaSelfIllum_MultF_MultFAlpha",
                               "AlphaSelfIllum_MultF3_MultFAlpha",
                               "AlphaSelfIllum_MultF4",
                               "AlphaSelfIllum_MultFAlpha",
                               "ColorConstant",
                               "ColorConstant_MultFAlpha",
                               "ColorConstant_MultTexAlpha",
                               "ColorConstant_MultTexAlpha_MultFAlpha",
                               "SelfIllum",
                               "SelfIllum_Desaturate",
                               "SelfIllum_MultF",
                               "SelfIllum_MultF4_MultF",
                               "VertexColored_MultFAlpha",
                               "Custom/Tiled",
                               "Custom/Ball",
                               "Custom/ShotIndicator"};

/// Drawn untinted, as in the game: their own files left out the tint, and draw as their plain variants only while it is white.
const std::string_view Untinted[] = {"Custom/Ball", "Custom/ShotIndicator"};

class PlainShaderTest : public EngineTest {
protected:
    Ref<Graphic> AddQuad(const Rect& area, const Ref<Material>& material) {
        return AddObject(area)->AddComponent<QuadGraphic>(material);
    }

    /// How many programs the graphics device holds once the shaders are drawn, each in a quad of its own.
    std::size_t ProgramsAfterDrawing(std::initializer_list<const char*> shaders) {
        for (const char* const shader : shaders) {
            AddQuad({0, 0, 10, 10}, Make<Material>(Shader::Find(shader)));
        }
        Capture();
        return runtime.ShaderPrograms();
    }
};

Bitmap CellOf(const Bitmap& picture, int index) {
    const int left = index % Columns * CellSize;
    const int top = index / Columns * CellSize;
    Bitmap cell{CellSize, CellSize, {}};
    for (int y = top; y < top + CellSize; ++y) {
        const auto row = picture.Bytes.begin() + (static_cast<std::ptrdiff_t>(y) * picture.Width + left) * 4;
        cell.Bytes.insert(cell.Bytes.end(), row, row + CellSize * 4);
    }
    return cell;
}

// Every step of every plain shader shows: a picture of colours and alphas stretched over each cell, over a grey ground, with
// values for every step and a tint; and so do the tiled shader's repeating edges. Each cell must come out as it did, to the
// bit, drawn in one frame with the others, with which it may share a program.
TEST_F(PlainShaderTest, EachPlainShaderDrawsTheSameBitsAsWithAProgramOfItsOwn) {
    const TemporaryResources resources;
    resources.AddPicture("Swatches", {4, 4, {255, 128, 0,   255, 30,  200, 90,  128, 0,  0,   255, 64,  255, 255, 255, 0,
                                             200, 10,  140, 200, 90,  90,  90,  255, 10, 250, 250, 32,  128, 64,  32,  96,
                                             0,   0,   0,   255, 255, 0,   0,   16,  70, 130, 190, 230, 250, 240, 10,  160,
                                             40,  80,  120, 144, 160, 20,  220, 255, 5,  5,   5,   8,   255, 255, 255, 255}});
    const Ref<Texture> swatches = Texture::Load("Swatches");
    AddQuad({0, 0, Columns * CellSize, Rows * CellSize}, ColorMaterial({0.4f, 0.45f, 0.5f}, "ColorConstant"));

    for (int index = 0; index < std::ssize(Shaders); ++index) {
        const auto material = Make<Material>(Shader::Find(Shaders[index]));
        material->SetMainTexture(swatches);
        material->SetColor("_Color", {0.9f, 0.55f, 0.35f, 0.7f});
        material->SetColor("_Color1", {0.1f, 0.7f, 0.2f});
        material->SetColor("_Color2", {0.95f, 0.25f, 0.6f});
        material->SetFloat("_Alpha", 0.6f);
        material->SetFloat("_Multiplier", 0.7f);
        material->SetFloat("_Darken", 1.5f);
        material->SetFloat("_Desaturation", 0.4f);
        const Rect cell{static_cast<float>(index % Columns * CellSize), static_cast<float>(index / Columns * CellSize), CellSize,
                        CellSize};
        const bool isTinted = std::ranges::find(Untinted, Shaders[index]) == std::end(Untinted);
        AddQuad(cell, material)->SetTint(isTinted ? Color{0.85f, 1, 0.75f, 0.9f} : Color::White);
    }

    const Bitmap picture = Capture();
    const std::optional<Bitmap> before = Bitmap::LoadPng(DrawnBefore);
    ASSERT_TRUE(before) << DrawnBefore;
    for (int index = 0; index < std::ssize(Shaders); ++index) {
        EXPECT_EQ(CellOf(picture, index).Bytes, CellOf(*before, index).Bytes) << Shaders[index];
    }
}

// Shaders of the same source and blending link one program between them, whatever their names and other state; each other
// source or blending links one of its own.
TEST_F(PlainShaderTest, ShadersThatDifferOnlyInTheirStateLinkOneProgram) {
    const TemporaryResources resources;
    const std::string text = "vec4 Shade() { return vec4(0.0, 1.0, 0.0, 1.0); }\n";
    resources.Add("Shaders/Custom/One.glsl", "\n\n" + text);
    resources.Add("Shaders/Custom/Other.glsl", "#pragma wrap repeat\n#pragma depth off\n" + text);
    resources.Add("Shaders/Custom/Opaque.glsl", "#pragma blend opaque\n\n" + text);
    Capture();
    std::size_t programs = runtime.ShaderPrograms();

    const std::initializer_list<const char*> groups[] = {
        {"AlphaSelfIllum", "Custom/Tiled"},
        {"AlphaSelfIllum_MultFAlpha", "Custom/ShotIndicator"},
        {"AlphaSelfIllum_MultF3_MultFAlpha", "Custom/Ball"},
        {"SelfIllum"},
        {"Custom/One", "Custom/Other"},
        {"Custom/Opaque"},
    };
    for (const auto& group : groups) {
        EXPECT_EQ(ProgramsAfterDrawing(group), ++programs) << *group.begin();
    }
}

} // namespace
} // namespace Quandrel::Engine
