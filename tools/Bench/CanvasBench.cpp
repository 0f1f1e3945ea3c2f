#include "Engine/Graphics/Canvas.h"
#include "Engine/Runtime.h"
#include "Engine/Text/Font.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenBehaviour.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace Quandrel::Games {
namespace {

constexpr int ImageCount = 1000;
constexpr int LabelCount = 100;

struct PlainLabels final : IFontSelector, ITextFormatter {
    const Engine::Font* Select(const IFontType*, bool, const Text&) override {
        return Engine::Font::Load("Fonts/Saira-Black SDF");
    }
    Text Format(const Text& text) override { return text; }
};

/// A screen full of images, each with its own material, and outlined labels among them.
class CrowdedCanvas {
public:
    CrowdedCanvas(int tweenCount, bool draws) : runtime({.Headless = true, .DrawEveryFrame = draws}) {
        Label::Initialise(scope, Make<PlainLabels>(), Make<PlainLabels>());
        const auto camera = Engine::SceneObject::Create("camera")->AddComponent<Engine::Camera>();
        const auto root = ControlContainer::Create({});
        root->AddComponent<Engine::Canvas>()->FitTo(*camera, 844);

        const auto texture = Make<QdTexture>(Engine::Texture::Solid("tile", {0.2f, 0.5f, 1}), 1);
        for (int i = 0; i < ImageCount; ++i) {
            const int row = i / 20;
            const ControlArgs cell{.Parent = root, .Layout = TopLeft().Offset(i % 20 * 19, row * -16)};
            const auto image = Image::Create({.Control = cell, .Size = {{18, 15}}, .Texture = texture});
            if (i % (ImageCount / LabelCount) == 0) {
                Label::Create({.Control = {.Parent = image}, .Text = "Match point", .Outline = {.Thickness = 4}});
            }
            if (i < tweenCount) {
                Sway(*image);
            }
        }
        runtime.Step();
    }

    const Engine::FrameStats& Step() {
        runtime.Step();
        return runtime.LastFrame();
    }

private:
    static void Sway(Control& control) {
        const float x = control.AnchoredPosX();
        control.AddComponent<FloatTweenBehaviour>(
            0.5f,
            TweenTrack<float>{.GetStart = [x] { return x; },
                              .GetEnd = [x] { return x + 10; },
                              .OnUpdate = [&control](const TweenStep<float>& step) { control.SetAnchoredPosX(step.Value); }},
            TweenOptions{.Looper = BackAndForth()});
    }

    Engine::Runtime runtime;
    LocalScope scope;
};

/// Without `draw`, the time is what a frame costs outside the graphics device; the goal is 1 ms with 100 tweens.
void CanvasFrame(benchmark::State& state) {
    CrowdedCanvas canvas(static_cast<int>(state.range(0)), state.range(1) != 0);
    int meshesRebuilt = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        const Engine::FrameStats& frame = canvas.Step();
        meshesRebuilt += frame.MeshesRebuilt;
        drawCalls = std::max(drawCalls, frame.DrawCalls);
    }

    state.counters["meshesRebuilt"] = meshesRebuilt;
    state.counters["drawCalls"] = drawCalls;
}

BENCHMARK(CanvasFrame)
    ->ArgNames({"tweens", "draw"})
    ->Args({0, 0})
    ->Args({100, 0})
    ->Args({100, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quandrel::Games
