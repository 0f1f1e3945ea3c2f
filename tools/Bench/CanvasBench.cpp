#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Graphic.h"
#include "Engine/Renderer/DrawList.h"
#include "Engine/Runtime.h"
#include "Engine/Text/Font.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenBehaviour.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace Quandrel::Games {
namespace {

constexpr int ImageCount = 1000;
constexpr int LabelCount = 100;
constexpr int CardCount = 24;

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

/// Laid out as the shop is: a header over a clipped list of cards, each a frame of nested groups around a picture, a title
/// and a price, with most objects holding no graphic of their own.
class ShopLikeScreen {
public:
    ShopLikeScreen() : runtime({.Headless = true}) {
        Label::Initialise(scope, Make<PlainLabels>(), Make<PlainLabels>());
        const auto camera = Engine::SceneObject::Create("camera")->AddComponent<Engine::Camera>();
        root = ControlContainer::Create({});
        root->AddComponent<Engine::Canvas>()->FitTo(*camera, 844);

        const auto texture = Make<QdTexture>(Engine::Texture::Solid("tile", {0.2f, 0.5f, 1}), 1);
        const auto header =
            Image::Create({.Control = {.Parent = root, .Layout = TopLeft()}, .Size = {{390, 120}}, .Texture = texture});
        Label::Create({.Control = {.Parent = header}, .Text = "SHOP", .Outline = {.Thickness = 4}});
        const auto window = Image::Create(
            {.Control = {.Parent = root, .Layout = TopLeft().Offset(0, -120)}, .Size = {{390, 700}}, .Texture = texture});
        window->Owner().SetClips(true);
        list = ControlContainer::Create({.Parent = window, .Layout = TopLeft()});
        for (int i = 0; i < CardCount; ++i) {
            const ControlArgs cell{.Parent = list, .Layout = TopLeft().Offset(i % 3 * 125, i / 3 * -200)};
            const auto group = cards.emplace_back(ControlContainer::Create(cell));
            const auto frame = Image::Create({.Control = {.Parent = group}, .Size = {{120, 190}}, .Texture = texture});
            const auto inner = ControlContainer::Create({.Parent = frame});
            const auto padding = ControlContainer::Create({.Parent = inner});
            Image::Create({.Control = {.Parent = padding}, .Size = {{100, 100}}, .Texture = texture});
            Label::Create({.Control = {.Parent = ControlContainer::Create({.Parent = inner})}, .Text = "EXTRA x430"});
            prices.push_back(Label::Create({.Control = {.Parent = ControlContainer::Create({.Parent = inner})},
                                            .Text = "$14.99",
                                            .Outline = {.Thickness = 4}}));
        }
        runtime.Step();
        runtime.Step();
        drawList.Build();
    }

    /// As each frame changes the screen, then the list built again.
    void Frame(int change, int frame) {
        if (change == 4) {
            prices[prices.size() / 2]->SetText(frame % 2 == 0 ? "$9.99" : "$10.99");
        } else if (change == 3) {
            Refill(root->Owner());
        } else if (change == 1) {
            Engine::SceneObject& card = cards[static_cast<std::size_t>(frame) % cards.size()]->Owner();
            card.SetActive(!card.IsActive());
        } else if (change == 2) {
            list->SetAnchoredPosY(static_cast<float>(frame % 60));
        }
        drawList.Build();
    }

    const Engine::DrawList& List() const { return drawList; }

private:
    /// As when the screen is opened again: every mesh is filled anew, from texts already shaped and laid out.
    static void Refill(const Engine::SceneObject& object) {
        for (const Ref<Engine::Component>& component : object.Components()) {
            if (Engine::Graphic* const graphic = component->AsGraphic()) {
                graphic->InvalidateMesh();
            }
        }
        for (const Ref<Engine::SceneObject>& child : object.Children()) {
            Refill(*child);
        }
    }

    Engine::Runtime runtime;
    LocalScope scope;
    Ref<ControlContainer> root;
    Ref<ControlContainer> list;
    std::vector<Ref<ControlContainer>> cards;
    std::vector<Ref<Label>> prices;
    Engine::DrawList drawList;
};

/// Building the draw list of a screen kept from frame to frame: as it stands, with a card hidden or shown, scrolled, with
/// every mesh filled anew, and with one price among many changing its length.
void DrawListOfAScreen(benchmark::State& state) {
    ShopLikeScreen screen;
    int frame = 0;
    for (auto _ : state) {
        screen.Frame(static_cast<int>(state.range(0)), ++frame);
    }
    state.counters["vertices"] = static_cast<double>(screen.List().Geometry().Vertices.size());
    state.counters["drawCalls"] = screen.List().DrawCalls();
    state.counters["meshesRebuilt"] = screen.List().MeshesRebuilt();
}

BENCHMARK(DrawListOfAScreen)->ArgName("change")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quandrel::Games
