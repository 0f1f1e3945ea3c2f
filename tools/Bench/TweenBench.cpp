#include "Engine/Graphics/Canvas.h"
#include "Engine/Runtime.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Quandrel::Games {
namespace {

constexpr int ButtonCount = 100;

/// A row of buttons that swell under the finger, as a popup's are, and a tap's worth of tweens on each of them.
class SwellingButtons {
public:
    SwellingButtons() : runtime({.Headless = true}) {
        const auto camera = Engine::SceneObject::Create("camera")->AddComponent<Engine::Camera>();
        root = ControlContainer::Create({});
        root->AddComponent<Engine::Canvas>()->FitTo(*camera, 844);
    }

    void Build() {
        for (int i = 0; i < ButtonCount; ++i) {
            const auto button =
                Panel::Create({.Control = {.Parent = root, .Layout = TopLeft().Offset(i % 10 * 40, i / 10 * -40).Size(38, 38)},
                               .Interactable = true});
            ScaleOnTap(button);
            buttons.push_back(button);
        }
    }

    /// What a tap starts on every button: the swell that nobody awaits, and a move and a fade that are awaited.
    void Animate() {
        for (const Ref<Panel>& button : buttons) {
            button->MoveBy(0.2f, {.y = 2});
            button->FadeTo(0.2f, 0.9f);
            button->ScaleTo(0.1f, 1.03f);
        }
    }

    void Clear() {
        for (const Ref<Panel>& button : buttons) {
            button->Dispose();
        }
        buttons.clear();
    }

    void Step() { runtime.Step(); }

private:
    Engine::Runtime runtime;
    LocalScope scope;
    Ref<ControlContainer> root;
    std::vector<Ref<Panel>> buttons;
};

/// Building a hundred buttons that swell on tap, and throwing them away.
void SwellOnTapBuild(benchmark::State& state) {
    SwellingButtons screen;
    for (auto _ : state) {
        screen.Build();
        state.PauseTiming();
        screen.Clear();
        screen.Step();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ButtonCount);
}

/// Starting three tweens on each of a hundred controls, and the frame in which they start.
void TweenStart(benchmark::State& state) {
    SwellingButtons screen;
    screen.Build();
    for (auto _ : state) {
        screen.Animate();
        screen.Step();
    }
    state.SetItemsProcessed(state.iterations() * ButtonCount * 3);
}

BENCHMARK(SwellOnTapBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenStart)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quandrel::Games
